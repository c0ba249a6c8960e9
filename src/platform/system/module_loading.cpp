#include "module_loading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <dlfcn.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

struct TLibraryName {
    std::string_view Requested;
    std::string_view File;
};

// Library names the program asks for, and the files that stand in for them.
constexpr std::array KnownLibraries{
    TLibraryName{"ddraw.dll", TUMBIKI_DDRAW_MODULE_FILE},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view FileFor(std::string_view requested) {
    for (const TLibraryName& known : KnownLibraries)
        if (SameIgnoringCase(known.Requested, requested))
            return known.File;
    return requested;
}

// The game's private folder of modules, found from where the program itself
// is, so the game works wherever it is installed, and only its own modules
// are ever loaded.
std::string ModuleFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + TUMBIKI_MODULE_DIR_FROM_PROGRAM + '/';
}

} // namespace

TModuleHandle LoadLibraryA(const char* fileName) {
    if (!fileName)
        return nullptr;
    const std::string_view file = FileFor(fileName);
    const std::string folder = ModuleFolder();
    if (file.empty() || file.find('/') != std::string_view::npos || folder.empty())
        return nullptr;
    const std::string path = folder + std::string(file);
    return static_cast<TModuleHandle>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

TProcAddress GetProcAddress(TModuleHandle module, const char* procName) {
    if (!module || !procName)
        return nullptr;
    return reinterpret_cast<TProcAddress>(dlsym(module, procName));
}

bool FreeLibrary(TModuleHandle module) {
    return module && dlclose(module) == 0;
}
