/*
 * A clipper object registered in the display state's set of live clippers, so that an interface
 * pointer can be checked before it is cast back; SetHWnd only records the window.
 */
#include "direct_draw_clipper.h"

#include <new>

TDirectDrawClipper* TDirectDrawClipper::Create() {
    auto* clipper = new (std::nothrow) TDirectDrawClipper();
    if (!clipper)
        return nullptr;
    try {
        TDisplayState::Instance().LiveClippers.insert(static_cast<IDirectDrawClipper*>(clipper));
    } catch (const std::bad_alloc&) {
        // If registration throws, the new object is released and creation reports failure with
        // null.
        clipper->Release();
        return nullptr;
    }
    return clipper;
}

TDirectDrawClipper::~TDirectDrawClipper() {
    TDisplayState::Instance().LiveClippers.erase(static_cast<IDirectDrawClipper*>(this));
}

TDirectDrawClipper* TDirectDrawClipper::FromInterface(IDirectDrawClipper* clipper) {
    // Any pointer not in the live set gives null, including one whose object has already been
    // destroyed.
    return TDisplayState::Instance().LiveClippers.contains(clipper)
               ? static_cast<TDirectDrawClipper*>(clipper)
               : nullptr;
}

THResult TDirectDrawClipper::SetHWnd(std::uint32_t flags, TPresentationWindow* window) {
    // An injected fault for this operation is returned before any argument check.
    if (const auto fault = InjectedFault(TDirectDrawOperation::SetHWnd))
        return *fault;
    if (flags != 0)
        return DDERR_INVALIDPARAMS;
    ClipWindow = window;
    return DD_OK;
}
