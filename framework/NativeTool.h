#pragma once
// Device services outside the engine: vibration through the SDK manager, and sharing and vibration
// through the game's Android native class. Both are reached through hooks that the SDK bridge and the
// Java interop install; without them the calls do nothing (sharing then reports failure).
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <string>
#include <string_view>

class NativeTool {
public:
    // What the Android side offers. `fetchInstance` calls a static accessor method (no arguments) of a
    // native class and keeps the object it returns, answering whether it has one; `callText` and
    // `callLong` call a method of that object with one text or 64-bit integer argument.
    // A call with one text argument that answers whether it went through; a callable that answers
    // nothing counts as gone through.
    class TextCall {
    public:
        TextCall() = default;
        TextCall(std::nullptr_t) {}
        template <typename F>
            requires std::invocable<F&, std::string_view, std::string_view>
        TextCall(F call) {
            if constexpr (std::is_convertible_v<std::invoke_result_t<F&, std::string_view, std::string_view>, bool>)
                mCall = std::move(call);
            else
                mCall = [call = std::move(call)](std::string_view method, std::string_view arg) mutable {
                    call(method, arg);
                    return true;
                };
        }
        bool operator()(std::string_view method, std::string_view arg) const { return mCall(method, arg); }
        explicit operator bool() const { return static_cast<bool>(mCall); }

    private:
        std::function<bool(std::string_view, std::string_view)> mCall;
    };

    struct NativeBridge {
        std::function<bool(std::string_view className, std::string_view accessor)> fetchInstance;
        TextCall callText;
        std::function<void(std::string_view method, int64_t arg)> callLong;
    };

    // The SDK manager's vibration (type, intensity); set by the SDK bridge.
    static inline std::function<void(int, float)> SdkShake;
    static void SetNativeBridge(NativeBridge bridge);

    // The SDK manager's vibration with the same arguments.
    static void Shake(int pType, float pIntensity);
    // Shares `pUrl` through the native class (the title is not passed on), then calls `pResultDel` with
    // true; with false when there is no native class to ask or the share did not go through.
    static void Share(std::string_view pTitle, std::string_view pUrl, std::function<void(bool)> pResultDel);

private:
    static bool EnsureNativeInstance();
    // The native class's own vibration, `milliseconds` long.
    static void Vibrate(int64_t milliseconds);

    static inline NativeBridge nativeClass;
    static inline bool nativeInstance = false;
    static inline std::function<void(bool)> shareResultCallback;
};
