/*
 * Carries text and exceptions between JNI and C++. Strings cross as UTF-16 units and are converted
 * by the two codecs at the end, which replace ill-formed input instead of failing. TakeException
 * turns a pending Java exception into text and leaves none pending, so callers can go on making
 * JNI calls; it uses ToText for the message, and ToText clears its own failures for the same
 * reason.
 */
#include "engine/java/JniSupport.h"

#include <vector>

namespace engine::java {

JniSupport::LocalFrame::LocalFrame(JNIEnv* env, jint capacity)
    : mEnv(env), mOk(env->PushLocalFrame(capacity) == JNI_OK) {
    // A failed push leaves an OutOfMemoryError pending; it is cleared, and mOk keeps the
    // destructor from popping a frame that belongs to someone else.
    if (!mOk) env->ExceptionClear();
}

JniSupport::LocalFrame::~LocalFrame() {
    if (mOk) mEnv->PopLocalFrame(nullptr);
}

std::optional<std::string> JniSupport::TakeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the lookups below, because JNI forbids most calls while an exception is
    // pending; `thrown` still holds the object.
    env->ExceptionClear();
    std::string text = "unknown Java exception";
    if (thrown) {
        jclass throwable = env->FindClass("java/lang/Throwable");
        jmethodID toString =
            throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
        if (toString) {
            auto str = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            // toString is Java code and may throw too; the fallback text then stands.
            if (env->ExceptionCheck()) env->ExceptionClear();
            else if (auto t = ToText(env, str)) text = *t;
            if (str) env->DeleteLocalRef(str);
        } else {
            env->ExceptionClear();
        }
        if (throwable) env->DeleteLocalRef(throwable);
        env->DeleteLocalRef(thrown);
    }
    return text;
}

jstring JniSupport::NewString(JNIEnv* env, const std::optional<std::string>& text) {
    if (!text) return nullptr;
    std::u16string units = Utf8ToUtf16(*text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> JniSupport::ToText(JNIEnv* env, jstring value) {
    if (!value) return std::nullopt;
    jsize length = env->GetStringLength(value);
    std::u16string units(static_cast<size_t>(length), u'\0');
    if (length > 0) env->GetStringRegion(value, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return std::nullopt;
    }
    return Utf16ToUtf8(units);
}

std::string JniSupport::SlashName(std::string_view className) {
    std::string out(className);
    for (char& c : out)
        if (c == '.') c = '/';
    return out;
}

namespace {
// Expects a scalar value up to 0x10FFFF, which Utf16ToUtf8 ensures by replacing lone surrogates
// first. For example, U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
}  // namespace

// Ill-formed UTF-8 and lone surrogates become U+FFFD.
std::u16string JniSupport::Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b0 = static_cast<unsigned char>(text[i]);
        // These defaults are the error case: one byte is consumed and one U+FFFD written, then
        // decoding resumes at the next byte. E2 82 followed by 'A' gives two U+FFFD and then 'A'.
        char32_t c = 0xFFFD;
        size_t len = 1;
        auto cont = [&](size_t k) {
            return i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        };
        auto at = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k]) & 0x3F); };
        if (b0 < 0x80) {
            c = b0;
        } else if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
            c = ((b0 & 0x1Fu) << 6) | at(1);
            len = 2;
        } else if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
            char32_t v = ((b0 & 0x0Fu) << 12) | (at(1) << 6) | at(2);
            // Refuses overlong forms and encoded surrogates: ED A0 80 decodes to 0xD800 and so
            // ends up as three U+FFFD, one per byte.
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                c = v;
                len = 3;
            }
        } else if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
            char32_t v = ((b0 & 0x07u) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
            if (v >= 0x10000 && v <= 0x10FFFF) {
                c = v;
                len = 4;
            }
        }
        i += len;
        if (c >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D
            // and lower ten bits 0x200 give DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string JniSupport::Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the end
        // falls through to U+FFFD.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace engine::java
