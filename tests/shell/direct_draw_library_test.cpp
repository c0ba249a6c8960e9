/*
 * Tests TDirectDrawLoader, which opens a library by name and looks up its entry points, and
 * CreateDirectDraw7, which creates an IDirectDraw7 through the DirectDrawCreateEx entry. The
 * default loader finds the service beside the test program. A missing library leaves every entry
 * null, and creation returns E_FAIL. A library lacking one export leaves only that entry null. The
 * library is unloaded when the loader is destroyed.
 */
#include "com_ptr.h"
#include "direct_draw_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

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
    // An empty name and names with a directory part must also fail, even those that end in the
    // library's name.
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
    const TProcAddress found[] = {loader.DirectDrawEnumerateA,   loader.DirectDrawEnumerateW,
                                  loader.DirectDrawEnumerateExA, loader.DirectDrawEnumerateExW,
                                  loader.DirectDrawCreate,       loader.DirectDrawCreateClipper};
    // Duplicates collapse in a set, so equal sizes show that the six entries are pairwise
    // different.
    const std::set<TProcAddress> distinct(std::begin(found), std::end(found));
    EXPECT_EQ(distinct.size(), std::size(found)) << "each name finds its own export";
    EXPECT_FALSE(distinct.contains(nullptr));
    // The unsuffixed entries must hold the same address as their A forms.
    EXPECT_EQ(loader.DirectDrawEnumerate, loader.DirectDrawEnumerateA);
    EXPECT_EQ(loader.DirectDrawEnumerateEx, loader.DirectDrawEnumerateExA);
    EXPECT_EQ(loader.DirectDrawCreateEx, nullptr);
    TComPtr<IDirectDraw7> directDraw;
    EXPECT_EQ(CreateDirectDraw7(loader.DirectDrawCreateEx, directDraw), E_FAIL);
}

TEST(DirectDrawLibrary, TheLibraryIsFreedWhenTheLoaderEnds) {
    std::string path;
    {
        const TDirectDrawLoader loader;
        Dl_info info{};
        // dladdr maps an entry's address back to the file it came from, giving the path to probe
        // after the loader is gone.
        ASSERT_NE(dladdr(reinterpret_cast<void*>(loader.DirectDrawCreateEx), &info), 0);
        path = info.dli_fname;
    }
    // Asking without loading takes a reference only when the library is there.
    void* left = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(left, nullptr) << path << " is still loaded";
    if (left)
        dlclose(left);
}
