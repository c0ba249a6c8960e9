/*
 * Loads one library by name and looks up its entry points by name as the object is constructed.
 * The destructor frees the library only when the load gave back a handle, and copying is deleted,
 * so only one owner ever frees that handle.
 */
#include "direct_draw_library.h"

TDirectDrawLoader::TDirectDrawLoader(const char* libraryName) {
    DirectDrawLibrary = LoadLibraryA(libraryName);
    DirectDrawEnumerateA = GetProcAddress(DirectDrawLibrary, "DirectDrawEnumerateA");
    DirectDrawEnumerateW = GetProcAddress(DirectDrawLibrary, "DirectDrawEnumerateW");
    // The plain names copy the A lookups, so each one is null exactly when its A variant is.
    DirectDrawEnumerate = DirectDrawEnumerateA;
    DirectDrawEnumerateExA = GetProcAddress(DirectDrawLibrary, "DirectDrawEnumerateExA");
    DirectDrawEnumerateExW = GetProcAddress(DirectDrawLibrary, "DirectDrawEnumerateExW");
    DirectDrawEnumerateEx = DirectDrawEnumerateExA;
    DirectDrawCreate = GetProcAddress(DirectDrawLibrary, "DirectDrawCreate");
    // Only this entry point is cast to a typed function pointer. The main window receives it and
    // creates the display through it.
    DirectDrawCreateEx = reinterpret_cast<TDirectDrawCreateEx*>(
        GetProcAddress(DirectDrawLibrary, "DirectDrawCreateEx"));
    DirectDrawCreateClipper = GetProcAddress(DirectDrawLibrary, "DirectDrawCreateClipper");
}

// A null handle means nothing was loaded, so there is nothing to free.
TDirectDrawLoader::~TDirectDrawLoader() {
    if (DirectDrawLibrary)
        FreeLibrary(DirectDrawLibrary);
}
