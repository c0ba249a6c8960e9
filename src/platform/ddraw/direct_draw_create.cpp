/*
 * Creates the service's DirectDraw object. It clears the output first, lets an injected fault win
 * over every check, and accepts only the IDirectDraw7 interface with no device GUID and no outer
 * object.
 */
#include "direct_draw_object.h"

extern "C" THResult DirectDrawCreateEx(TGuid* deviceGuid, void** directDraw,
                                       const TGuid* interfaceId, IUnknown* outer) {
    if (directDraw)
        *directDraw = nullptr;
    if (const auto fault = InjectedFault(TDirectDrawOperation::DirectDrawCreateEx))
        return *fault;
    if (!directDraw || !interfaceId || *interfaceId != IID_IDirectDraw7 || outer)
        return DDERR_INVALIDPARAMS;
    if (deviceGuid)
        return DDERR_INVALIDDIRECTDRAWGUID;
    TDirectDrawObject* created = TDirectDrawObject::Create();
    if (!created)
        return DDERR_OUTOFMEMORY;
    *directDraw = static_cast<IDirectDraw7*>(created);
    return DD_OK;
}
