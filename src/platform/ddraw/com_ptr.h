#pragma once

#include "direct_draw.h"

#include <cstddef>
#include <utility>

// Owns one reference to a reference-counted interface of the surface
// service: copying adds a reference, destruction and assignment release the
// one held. Receive() hands the pointer's slot to a call that returns a new
// reference through an out-parameter.
template <typename T>
class TComPtr {
public:
    TComPtr() = default;
    TComPtr(std::nullptr_t) {}
    // Shares object: adds a reference of its own.
    explicit TComPtr(T* object) : Object(object) {
        if (Object)
            Object->AddRef();
    }
    TComPtr(const TComPtr& other) : TComPtr(other.Object) {}
    TComPtr(TComPtr&& other) noexcept : Object(std::exchange(other.Object, nullptr)) {}
    ~TComPtr() { Reset(); }

    TComPtr& operator=(TComPtr other) noexcept {
        std::swap(Object, other.Object);
        return *this;
    }

    // Takes over a reference the caller already owns.
    static TComPtr Adopt(T* object) {
        TComPtr result;
        result.Object = object;
        return result;
    }

    T* Get() const { return Object; }
    T* operator->() const { return Object; }
    explicit operator bool() const { return Object != nullptr; }

    void Reset() {
        if (T* object = std::exchange(Object, nullptr))
            object->Release();
    }
    // Releases the reference held and gives the empty slot to an out-parameter.
    T** Receive() {
        Reset();
        return &Object;
    }
    // Gives up ownership: the caller releases the returned reference.
    T* Detach() { return std::exchange(Object, nullptr); }

    bool operator==(const TComPtr&) const = default;

private:
    T* Object = nullptr;
};

// Makes the DirectDraw 7 object through a looked-up entry point. A missing
// entry point (the module or its export was not found) fails with E_FAIL.
inline THResult CreateDirectDraw7(TDirectDrawCreateEx* createEx,
                                  TComPtr<IDirectDraw7>& directDraw) {
    directDraw.Reset();
    if (!createEx)
        return E_FAIL;
    void* object = nullptr;
    const THResult result = createEx(nullptr, &object, &IID_IDirectDraw7, nullptr);
    if (Succeeded(result))
        directDraw = TComPtr<IDirectDraw7>::Adopt(static_cast<IDirectDraw7*>(object));
    return result;
}
