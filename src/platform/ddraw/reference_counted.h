#pragma once

#include "direct_draw.h"
#include "display_state.h"

#include <cstdint>

// The reference counting and interface lookup every object of the service
// shares. An object starts with the one reference its creator hands out and
// frees itself when the last is released.
template <typename TInterface, const TGuid& InterfaceId>
class TReferenceCounted : public TInterface {
public:
    TReferenceCounted() { ++TDisplayState::Instance().LiveObjectCount; }
    TReferenceCounted(const TReferenceCounted&) = delete;
    TReferenceCounted& operator=(const TReferenceCounted&) = delete;

    THResult QueryInterface(const TGuid& interfaceId, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (const auto fault = InjectedFault(TDirectDrawOperation::QueryInterface))
            return *fault;
        if (interfaceId == IID_IUnknown)
            *object = static_cast<IUnknown*>(this);
        else if (interfaceId == InterfaceId)
            *object = static_cast<TInterface*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() override { return ++References; }
    std::uint32_t Release() override {
        const std::uint32_t left = --References;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~TReferenceCounted() { --TDisplayState::Instance().LiveObjectCount; }

private:
    std::uint32_t References = 1;
};
