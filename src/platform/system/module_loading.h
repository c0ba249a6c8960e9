#pragma once

// Loading libraries at run time, as the platform's module calls do. Libraries
// are only ever taken from the game's private module folder, found relative
// to the executable and opened by absolute path; the name "DDraw.dll" (in any
// letter case) names the surface service's module.

struct TModule; // what a handle points to is known only to the loader
using TModuleHandle = TModule*;
using TProcAddress = void (*)();

// nullptr when the library is missing or cannot be loaded, or when the name
// is empty or has a folder in it.
TModuleHandle LoadLibraryA(const char* fileName);
// nullptr when the library has no export of that name.
TProcAddress GetProcAddress(TModuleHandle module, const char* procName);
bool FreeLibrary(TModuleHandle module);
