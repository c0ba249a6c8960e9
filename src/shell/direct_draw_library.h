#pragma once

#include "direct_draw.h"
#include "module_loading.h"

// The surface service's library, loaded while the program starts and freed
// when it ends, with the entry points looked up in it. An entry point the
// library does not export, or every one when the library is missing, stays
// empty; nothing is reported while loading.
class TDirectDrawLoader {
public:
    explicit TDirectDrawLoader(const char* libraryName = "DDraw.dll");
    ~TDirectDrawLoader();
    TDirectDrawLoader(const TDirectDrawLoader&) = delete;
    TDirectDrawLoader& operator=(const TDirectDrawLoader&) = delete;

    TModuleHandle DirectDrawLibrary = nullptr;

    // Nothing of the program calls these; they are looked up all the same.
    TProcAddress DirectDrawEnumerateA = nullptr;
    TProcAddress DirectDrawEnumerateW = nullptr;
    TProcAddress DirectDrawEnumerate = nullptr; // the A variant
    TProcAddress DirectDrawEnumerateExA = nullptr;
    TProcAddress DirectDrawEnumerateExW = nullptr;
    TProcAddress DirectDrawEnumerateEx = nullptr; // the A variant
    TProcAddress DirectDrawCreate = nullptr;
    TProcAddress DirectDrawCreateClipper = nullptr;

    // What the display is created with.
    TDirectDrawCreateEx* DirectDrawCreateEx = nullptr;
};
