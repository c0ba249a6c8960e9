#include "com_ptr.h"
#include "direct_draw_library.h"

#include <gtest/gtest.h>

TEST(DirectDrawLibrary, LoadsTheServiceBesideTheProgramAndCreatesThroughIt) {
    const TDirectDrawLoader loader;
    ASSERT_NE(loader.DirectDrawLibrary, nullptr);
    ASSERT_NE(loader.DirectDrawCreateEx, nullptr);
    EXPECT_EQ(loader.DirectDrawCreate, nullptr) << "the service offers only what is called";
    EXPECT_EQ(loader.DirectDrawEnumerateA, nullptr);
    TComPtr<IDirectDraw7> directDraw;
    ASSERT_EQ(CreateDirectDraw7(loader.DirectDrawCreateEx, directDraw), DD_OK);
    EXPECT_EQ(directDraw->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
}

TEST(DirectDrawLibrary, TheLibraryNameIgnoresLetterCase) {
    const TDirectDrawLoader loader("ddraw.DLL");
    EXPECT_NE(loader.DirectDrawCreateEx, nullptr);
}

TEST(DirectDrawLibrary, AMissingLibraryLeavesEveryEntryEmptyAndCreationFails) {
    for (const char* name : {"NoSuchLibrary.dll", "", "../bin/DDraw.dll", "/lib/DDraw.dll"}) {
        const TDirectDrawLoader loader(name);
        EXPECT_EQ(loader.DirectDrawLibrary, nullptr) << name;
        EXPECT_EQ(loader.DirectDrawEnumerate, nullptr) << name;
        EXPECT_EQ(loader.DirectDrawCreateEx, nullptr) << name;
        TComPtr<IDirectDraw7> directDraw;
        EXPECT_EQ(CreateDirectDraw7(loader.DirectDrawCreateEx, directDraw), E_FAIL) << name;
    }
}

TEST(DirectDrawLibrary, AMissingExportLeavesOnlyItsEntryEmpty) {
    const TDirectDrawLoader loader(TUMBIKI_TEST_MODULE_WITHOUT_CREATE_EX);
    ASSERT_NE(loader.DirectDrawLibrary, nullptr);
    EXPECT_NE(loader.DirectDrawEnumerateA, nullptr);
    EXPECT_EQ(loader.DirectDrawEnumerate, loader.DirectDrawEnumerateA);
    EXPECT_EQ(loader.DirectDrawEnumerateEx, nullptr);
    EXPECT_NE(loader.DirectDrawCreate, nullptr);
    EXPECT_EQ(loader.DirectDrawCreateEx, nullptr);
    TComPtr<IDirectDraw7> directDraw;
    EXPECT_EQ(CreateDirectDraw7(loader.DirectDrawCreateEx, directDraw), E_FAIL);
}
