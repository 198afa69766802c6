#pragma once
// The process's Java virtual machine. Start loads the pinned JDK's libjvm with dlopen (so no executable
// links it), creates the one VM of the process and keeps its JavaVM pointer; a JNIEnv is never cached:
// every use asks for the calling thread's own, attaching a native thread on its first use and detaching it
// when the thread ends. Shutdown destroys the VM from the thread that started it.
#include <string>
#include <string_view>
#include <vector>

struct JNIEnv_;
struct JavaVM_;

namespace engine::java {

struct JavaRuntimeOptions {
    std::string classPath;               // empty: DefaultClassPath()
    std::vector<std::string> vmOptions;  // e.g. "-Xcheck:jni"
};

class JavaRuntime {
public:
    // Creates the VM; false with `error` set when libjvm cannot be loaded or the VM not created. A VM
    // runs at most once per process: a second Start while one runs answers true; after Shutdown, false.
    static bool Start(const JavaRuntimeOptions& options, std::string* error = nullptr);
    static bool IsRunning();
    static void Shutdown();

    // The jar that the build makes from java/ (the SDK stand-in and the proxy handler).
    static std::string_view DefaultClassPath();
    // The JDK's libjvm that Start loads.
    static std::string_view LibraryPath();

    // The calling thread's environment, attaching the thread when needed; null when no VM runs.
    static JNIEnv_* Env();
    static JavaVM_* VM();
};

}  // namespace engine::java
