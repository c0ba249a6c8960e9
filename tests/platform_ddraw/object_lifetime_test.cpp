/*
 * Tests the reference counting and lifetimes of the DirectDraw object, its surfaces and clippers,
 * as the control's live object count sees them. It also checks which arguments DirectDrawCreateEx
 * refuses and what QueryInterface hands out. A surface keeps its DirectDraw object alive, and a
 * primary keeps its clipper alive.
 */
#include "service_fixture.h"

using TObjectLifetime = TServiceTest;

TEST_F(TObjectLifetime, CreateExRefusesBadArgumentsWithoutMakingAnObject) {
    TGuid someDevice{1, 2, 3, {}};
    // The out value starts non-null, so each refusal that has somewhere to write must be seen to
    // clear it.
    void* object = reinterpret_cast<void*>(1);
    TComPtr<IDirectDraw7> outer;
    // This object is only there to be passed as an outer object, and it is the one live object
    // during every case.
    ASSERT_EQ(CreateDirectDraw7(&DirectDrawCreateEx, outer), DD_OK);
    struct TCase {
        const char* Name;
        TGuid* Device;
        void** Out;
        const TGuid* Interface;
        IUnknown* Outer;
        THResult Expected;
    };
    const TCase cases[] = {
        {"no place for the object", nullptr, nullptr, &IID_IDirectDraw7, nullptr,
         DDERR_INVALIDPARAMS},
        {"no interface", nullptr, &object, nullptr, nullptr, DDERR_INVALIDPARAMS},
        {"another interface", nullptr, &object, &IID_IDirectDrawSurface7, nullptr,
         DDERR_INVALIDPARAMS},
        {"an outer object", nullptr, &object, &IID_IDirectDraw7, outer.Get(), DDERR_INVALIDPARAMS},
        {"a device", &someDevice, &object, &IID_IDirectDraw7, nullptr, DDERR_INVALIDDIRECTDRAWGUID},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(DirectDrawCreateEx(c.Device, c.Out, c.Interface, c.Outer), c.Expected) << c.Name;
        if (c.Out) {
            EXPECT_EQ(object, nullptr) << c.Name;
        }
        // A refused call creates nothing, so the only object alive is still outer.
        EXPECT_EQ(Control().LiveObjectCount(), 1) << c.Name;
    }
}

TEST_F(TObjectLifetime, AnEmptyEntryPointFailsInsteadOfBeingCalled) {
    EXPECT_EQ(CreateDirectDraw7(nullptr, DirectDraw), E_FAIL);
    EXPECT_FALSE(DirectDraw);
}

TEST_F(TObjectLifetime, ReferencesCountUpAndTheLastReleaseFrees) {
    CreateDirectDraw();
    IDirectDraw7* raw = DirectDraw.Get();
    // The fixture's pointer holds one reference, so AddRef answers 2.
    EXPECT_EQ(raw->AddRef(), 2u);
    EXPECT_EQ(raw->Release(), 1u);
    {
        const TComPtr<IDirectDraw7> copy = DirectDraw;
        // Fixture pointer plus copy plus this AddRef gives 3.
        EXPECT_EQ(raw->AddRef(), 3u);
        raw->Release();
    }
    EXPECT_EQ(Control().LiveObjectCount(), 1);
    // Detach gives up the pointer without releasing it, so this Release drops the only reference
    // to 0 and frees the object.
    EXPECT_EQ(DirectDraw.Detach()->Release(), 0u);
    EXPECT_EQ(Control().LiveObjectCount(), 0);
}

TEST_F(TObjectLifetime, SurfacesKeepTheirDirectDrawObjectAliveInEitherReleaseOrder) {
    for (const bool directDrawFirst : {true, false}) {
        CreateDirectDraw();
        TComPtr<IDirectDrawSurface7> surface = CreateOffscreen(8, 8);
        TComPtr<IDirectDrawSurface7> primary = CreateClippedPrimary();
        if (directDrawFirst) {
            DirectDraw.Reset();
            // Four objects are alive: surface, primary, the primary's clipper, and the DirectDraw
            // object that the surfaces still keep alive.
            EXPECT_EQ(Control().LiveObjectCount(), 4) << "the clipper lives in the primary";
            FillSurface(surface.Get(), 7);
            EXPECT_EQ(primary->Blt(nullptr, surface.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
        }
        surface.Reset();
        primary.Reset();
        DirectDraw.Reset();
        // Both release orders must end with nothing alive; the loop reuses the fixture's
        // DirectDraw pointer for its second round.
        EXPECT_EQ(Control().LiveObjectCount(), 0) << directDrawFirst;
    }
}

TEST_F(TObjectLifetime, QueryInterfaceHandsOutNewReferencesToKnownInterfacesOnly) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> surface = CreateOffscreen(4, 4);
    void* found = nullptr;
    ASSERT_EQ(surface->QueryInterface(IID_IDirectDrawSurface7, &found), S_OK);
    EXPECT_EQ(found, static_cast<void*>(surface.Get()));
    // QueryInterface added a reference; giving it back leaves the TComPtr's one.
    EXPECT_EQ(surface->Release(), 1u);
    ASSERT_EQ(DirectDraw->QueryInterface(IID_IUnknown, &found), S_OK);
    static_cast<IUnknown*>(found)->Release();
    EXPECT_EQ(surface->QueryInterface(IID_IDirectDraw7, &found), E_NOINTERFACE);
    // A refused QueryInterface clears the out pointer.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(surface->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST_F(TObjectLifetime, ReplacingTheClipperReleasesTheOldOne) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> primary = CreateClippedPrimary();
    // Three objects: DirectDraw, primary and clipper. CreateClippedPrimary gave up its own
    // reference to the clipper, so the primary holds the only one, and clearing it frees the
    // clipper.
    EXPECT_EQ(Control().LiveObjectCount(), 3);
    EXPECT_EQ(primary->SetClipper(nullptr), DD_OK);
    EXPECT_EQ(Control().LiveObjectCount(), 2);
}
