#pragma once

#include "reference_counted.h"

// Holds the window that copies to the primary surface are clipped to.
class TDirectDrawClipper final
    : public TReferenceCounted<IDirectDrawClipper, IID_IDirectDrawClipper> {
public:
    static TDirectDrawClipper* Create();
    // The clipper behind clipper, or nullptr when it is none of ours.
    static TDirectDrawClipper* FromInterface(IDirectDrawClipper* clipper);

    THResult SetHWnd(std::uint32_t flags, TPresentationWindow* window) override;
    TPresentationWindow* Window() const { return ClipWindow; }

private:
    TDirectDrawClipper() = default;
    ~TDirectDrawClipper() override;

    TPresentationWindow* ClipWindow = nullptr;
};
