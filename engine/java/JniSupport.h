#pragma once
// Helpers of the Java interop's own units (the only includers of jni.h): a local frame per call, the
// exception check after every lookup and call, and strings built from UTF-16.
#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine::java {

class JniSupport {
public:
    // Pops the local frame it pushed, on every way out.
    class LocalFrame {
    public:
        LocalFrame(JNIEnv* env, jint capacity);
        ~LocalFrame();
        LocalFrame(const LocalFrame&) = delete;
        LocalFrame& operator=(const LocalFrame&) = delete;
        bool ok() const { return mOk; }

    private:
        JNIEnv* mEnv;
        bool mOk;
    };

    // When a Java exception is pending: clears it and returns its text (Throwable.toString()).
    static std::optional<std::string> TakeException(JNIEnv* env);
    // A Java string from UTF-8 (through UTF-16, so every scalar survives); null for a missing text.
    static jstring NewString(JNIEnv* env, const std::optional<std::string>& text);
    // A Java string's text in UTF-8; a null string is a missing text.
    static std::optional<std::string> ToText(JNIEnv* env, jstring value);
    // "a.b.C" -> "a/b/C".
    static std::string SlashName(std::string_view className);

    static std::u16string Utf8ToUtf16(std::string_view text);
    static std::string Utf16ToUtf8(std::u16string_view units);
};

}  // namespace engine::java
