#pragma once
// A shared library that the process opens only when a run first needs it (dlopen), so that runs which never
// play a sound, decode an image or send a request do not pay for loading it and its dependencies at start.
// The functions are looked up by name; a library that cannot be opened is reported once and then counts as
// absent (every lookup gives nullptr), so its users fall back as they do for a missing device.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SharedLibrary {
public:
    // `fileNames`: the names tried in order (the versioned name first); `what`: the library's name in the
    // log.
    SharedLibrary(std::string what, std::vector<std::string> fileNames);
    // The library stays loaded until the process ends: some register exit handlers and threads.
    ~SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library on the first call (later calls give the first call's answer). Thread-safe.
    bool Load();
    // The function or object of this name; nullptr when the library is absent or has no such name.
    void* Symbol(const char* name);
    template <typename Fn>
    Fn Function(const char* name) {
        return reinterpret_cast<Fn>(Symbol(name));
    }
    // Why the library could not be opened (empty while it is loaded or not yet asked for).
    const std::string& error() const { return mError; }
    const std::string& what() const { return mWhat; }

    // Whether a library whose file name contains `fragment` is mapped into this process now.
    static bool IsMapped(std::string_view fragment);

private:
    std::string mWhat;
    std::vector<std::string> mFileNames;
    std::once_flag mOnce;
    void* mHandle = nullptr;
    std::string mError;
};

}  // namespace engine
