#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

// The platform's message box over Qt: a modal box owned by a window. Texts are
// UTF-8 and shown as written, never as markup; a carriage return on its own
// breaks the line.

inline constexpr std::uint32_t MB_OK = 0x0;
inline constexpr std::uint32_t MB_ICONERROR = 0x10;
inline constexpr int IDOK = 1;

// The button pressed (IDOK), or 0 when type asks for buttons or an icon this
// box does not offer.
int MessageBoxA(QWidget* owner, const char* text, const char* caption, std::uint32_t type);

struct TMessageBoxRecord {
    QWidget* Owner = nullptr;
    std::string Text;
    std::string Caption;
    std::uint32_t Type = 0;
};

// While a capture exists, message boxes are recorded in it instead of shown,
// and answered with OK: tests see every box without a window opening.
class TMessageBoxCapture {
public:
    TMessageBoxCapture();
    ~TMessageBoxCapture();
    TMessageBoxCapture(const TMessageBoxCapture&) = delete;
    TMessageBoxCapture& operator=(const TMessageBoxCapture&) = delete;

    std::vector<TMessageBoxRecord> Boxes;

private:
    TMessageBoxCapture* Previous;
};
