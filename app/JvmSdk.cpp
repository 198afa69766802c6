#include "app/JvmSdk.h"

#include <string>
#include <string_view>

#include "app/AssetLocation.h"
#include "engine/java/JavaCall.h"
#include "engine/java/JavaRuntime.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeInterfaceAndroid.h"

namespace {
constexpr const char* kStandInClass = "com/elementlines/sdk/ElementSdk";
std::string gClassPath;  // the class path the VM started with
}  // namespace

void JvmSdk::Start(bool wanted, const std::string& classPath) {
    if (!wanted) return;
    engine::java::JavaRuntimeOptions options;
    options.classPath = classPath;
    // An installed game reads the jar installed beside its assets, wherever its prefix was moved.
    if (options.classPath.empty())
        options.classPath = app::AssetLocation::InstalledSdkJarOf(app::AssetLocation::Executable(nullptr)).string();
    std::string error;
    if (!engine::java::JavaRuntime::Start(options, &error)) {
        std::fprintf(stderr, "no Java VM (%s): the no-device SDK back-end runs\n", error.c_str());
        return;
    }
    gClassPath = options.classPath.empty() ? std::string(engine::java::JavaRuntime::DefaultClassPath())
                                           : options.classPath;
    ORXNativeInterfaceAndroid::Install();
}

void JvmSdk::Finish(std::FILE* out) {
    bool android = dynamic_cast<ORXNativeInterfaceAndroid*>(&ORXNativeInterface::Instance()) != nullptr;
    std::fprintf(out, "sdk back-end: %s\n", android ? "Android (Java VM)" : "no-device");
    if (!engine::java::JavaRuntime::IsRunning()) return;
    std::fprintf(out, "sdk class path: %s\n", gClassPath.c_str());
    if (engine::java::JavaCall::ClassExists(kStandInClass)) {
        auto journal = engine::java::JavaCall::CallStatic(kStandInClass, "journalText", "()Ljava/lang/String;");
        std::fprintf(out, "sdk stand-in journal:\n%s\n", journal.value.text.value_or("").c_str());
    }
    ORXNativeInterface::SetInstance(nullptr);
    ORXNativeInterfaceAndroid::Uninstall();
    engine::java::JavaRuntime::Shutdown();
}
