/*
 * Loads libjvm at run time, creates the one VM and gives each thread its JNIEnv. Start and
 * Shutdown take turns under gStartLock, while Env reads the atomic VM pointer without it. A thread
 * that Env attaches carries a thread-local marker whose destructor detaches it again. Clearing the
 * VM pointer is what turns the rest of the Java layer off, since Env then answers null.
 */
#include "engine/java/JavaRuntime.h"

#include <dlfcn.h>
#include <jni.h>

#include <atomic>
#include <mutex>

#include "engine/core/Log.h"

#ifndef GAME_JVM_LIBRARY
#define GAME_JVM_LIBRARY "libjvm.so"
#endif
#ifndef GAME_SDK_JAR
#define GAME_SDK_JAR "elementlines-sdk.jar"
#endif

namespace engine::java {
namespace {

std::mutex gStartLock;
std::atomic<JavaVM*> gVm{nullptr};
bool gEverStarted = false;

// Detaches a thread that Env() attached, when the thread ends.
struct ThreadAttachment {
    bool attached = false;
    ~ThreadAttachment() {
        if (!attached) return;
        if (JavaVM* vm = gVm.load()) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment tAttachment;

using CreateVmFunction = jint (*)(JavaVM**, void**, void*);

}  // namespace

std::string_view JavaRuntime::DefaultClassPath() { return GAME_SDK_JAR; }
std::string_view JavaRuntime::LibraryPath() { return GAME_JVM_LIBRARY; }

bool JavaRuntime::Start(const JavaRuntimeOptions& options, std::string* error) {
    std::lock_guard lock(gStartLock);
    if (gVm.load()) return true;
    auto fail = [&](std::string why) {
        engine::Log::Format(engine::LogLevel::Error, "JavaRuntime: ", why);
        if (error) *error = std::move(why);
        return false;
    };
    if (gEverStarted) return fail("a Java VM runs at most once per process");

    void* library = ::dlopen(GAME_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        const char* why = ::dlerror();
        return fail(std::string("cannot load ") + GAME_JVM_LIBRARY + ": " + (why ? why : "?"));
    }
    auto create = reinterpret_cast<CreateVmFunction>(::dlsym(library, "JNI_CreateJavaVM"));
    if (!create) return fail("libjvm has no JNI_CreateJavaVM");

    std::vector<std::string> texts;
    texts.push_back("-Djava.class.path=" +
                    (options.classPath.empty() ? std::string(DefaultClassPath()) : options.classPath));
    for (const std::string& option : options.vmOptions) texts.push_back(option);
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        // The options point into the strings' own buffers, so `texts` must not grow after this and
        // must live until the VM is created.
        vmOptions[i].optionString = texts[i].data();
        vmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint rc = create(&vm, reinterpret_cast<void**>(&env), &args);
    // Set before the result is checked, so a failed creation also bars another try; a failed
    // dlopen or dlsym returns earlier and can be retried.
    gEverStarted = true;
    if (rc != JNI_OK || !vm) return fail("JNI_CreateJavaVM failed with " + std::to_string(rc));
    gVm.store(vm);
    return true;
}

bool JavaRuntime::IsRunning() { return gVm.load() != nullptr; }

void JavaRuntime::Shutdown() {
    std::lock_guard lock(gStartLock);
    // The pointer is cleared first, so Env already answers null to other threads while
    // DestroyJavaVM waits for non-daemon Java threads to end.
    JavaVM* vm = gVm.exchange(nullptr);
    if (vm) vm->DestroyJavaVM();
}

JNIEnv_* JavaRuntime::Env() {
    JavaVM* vm = gVm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    if (rc == JNI_OK) return env;
    if (rc != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    // Only threads attached here get the mark; Java's own threads and the starting thread get
    // JNI_OK above and must not be detached by us.
    tAttachment.attached = true;
    return env;
}

JavaVM_* JavaRuntime::VM() { return gVm.load(); }

}  // namespace engine::java
