/*
 * Opens the first of several file names that dlopen accepts, once per object, and looks up symbols
 * in it. Each lookup goes through Load, so callers need no separate call to open the library.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

SharedLibrary::SharedLibrary(std::string what, std::vector<std::string> fileNames)
    : mWhat(std::move(what)), mFileNames(std::move(fileNames)) {}

bool SharedLibrary::Load() {
    std::call_once(mOnce, [this] {
        for (const std::string& name : mFileNames) {
            // RTLD_NOW makes a library with unresolved symbols fail here and not at a later call;
            // RTLD_LOCAL keeps its symbols from libraries opened afterwards.
            mHandle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (mHandle) return;
            const char* error = dlerror();
            if (!mError.empty()) mError += "; ";
            mError += error ? error : name + ": cannot be opened";
        }
        if (mFileNames.empty()) mError = "no file name to open";
        Log::Format(LogLevel::Warning, mWhat, " is not available (", mError, ")");
    });
    return mHandle != nullptr;
}

void* SharedLibrary::Symbol(const char* name) {
    if (!Load()) return nullptr;
    void* symbol = dlsym(mHandle, name);
    if (!symbol) Log::Format(LogLevel::Error, mWhat, " has no function ", name);
    return symbol;
}

bool SharedLibrary::IsMapped(std::string_view fragment) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        // Only the part after the last slash counts, so a directory name cannot match; lines
        // without a path are passed over.
        const size_t slash = line.rfind('/');
        if (slash != std::string::npos &&
            std::string_view(line).substr(slash + 1).find(fragment) != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace engine
