#include "JvmSdk.h"

#include <string>
#include <string_view>

#include "engine/java/JavaCall.h"
#include "engine/java/JavaRuntime.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeInterfaceAndroid.h"

namespace {
bool gWanted = false;
std::string gClassPath;
constexpr const char* kStandInClass = "com/elementlines/sdk/ElementSdk";
}  // namespace

int JvmSdk::ParseOption(int argc, char** argv, int& i) {
    std::string_view a = argv[i];
    if (a != "--sdk" && a != "--classpath") return 0;
    if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", argv[i]);
        return -1;
    }
    std::string_view v = argv[++i];
    if (a == "--classpath") {
        gClassPath = std::string(v);
        return 1;
    }
    if (v == "jvm") gWanted = true;
    else if (v == "none") gWanted = false;
    else {
        std::fprintf(stderr, "--sdk takes jvm or none, not %s\n", argv[i]);
        return -1;
    }
    return 1;
}

void JvmSdk::PrintUsage() {
    std::puts(
        "  --sdk jvm|none        run the SDK bridge's Android back-end in a Java VM (default: none, the\n"
        "                        no-device back-end)\n"
        "  --classpath PATH      class path of the Java SDK for --sdk jvm (default: the built stand-in jar)");
}

void JvmSdk::Start() {
    if (!gWanted) return;
    engine::java::JavaRuntimeOptions options;
    options.classPath = gClassPath;
    std::string error;
    if (!engine::java::JavaRuntime::Start(options, &error)) {
        std::fprintf(stderr, "no Java VM (%s): the no-device SDK back-end runs\n", error.c_str());
        return;
    }
    ORXNativeInterfaceAndroid::Install();
}

void JvmSdk::Finish(std::FILE* out) {
    bool android = dynamic_cast<ORXNativeInterfaceAndroid*>(&ORXNativeInterface::Instance()) != nullptr;
    std::fprintf(out, "sdk back-end: %s\n", android ? "Android (Java VM)" : "no-device");
    if (!engine::java::JavaRuntime::IsRunning()) return;
    if (engine::java::JavaCall::ClassExists(kStandInClass)) {
        auto journal = engine::java::JavaCall::CallStatic(kStandInClass, "journalText", "()Ljava/lang/String;");
        std::fprintf(out, "sdk stand-in journal:\n%s\n", journal.value.text.value_or("").c_str());
    }
    ORXNativeInterface::SetInstance(nullptr);
    ORXNativeInterfaceAndroid::Uninstall();
    engine::java::JavaRuntime::Shutdown();
}
