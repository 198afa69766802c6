// Fuzzes the small parsers of remote or stored text: the remote level order, the date-time and integer
// parsers, colours from HTML text and the two UTF-8 decoders, each checked against what it promises.
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/TextEncoding.h"
#include "data/UserInfo.h"
#include "engine/core/Math.h"
#include "engine/ui/Utf8.h"
#include "rewards/MMOInnerSDKManager.h"
#include "sdk/ORXUtils.h"

namespace {

void Check(bool promise) {
    if (!promise) __builtin_trap();
}

void Utf8Decoders(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        const size_t before = pos;
        const char32_t cp = engine::Utf8::Decode(text, pos);
        Check(pos > before && pos <= text.size());
        Check(cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF));
    }
    Check(engine::Utf8::Length(text) == count);

    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const std::string decoded = TextEncoding::DecodeUtf8(bytes);
    Check(TextEncoding::IsValidUtf8(decoded));
    const std::string sanitized = TextEncoding::SanitizeUtf8(text);
    Check(TextEncoding::IsValidUtf8(sanitized));
    Check(TextEncoding::IsValidUtf8(text) == (sanitized == text));
    Check(TextEncoding::Utf16ToUtf8(TextEncoding::Utf8ToUtf16(sanitized)) == sanitized);
    (void)TextEncoding::Utf8ToAscii(text);
}

void Numbers(const std::string& text) {
    int value = 0;
    if (ORXUtils::TryParseInt32(text, value)) {
        // The same number as the C library reads from the trimmed text.
        errno = 0;
        const long long reference = std::strtoll(text.c_str(), nullptr, 10);
        Check(errno == 0 && reference == value);
    }
    (void)MMOInnerSDKManager::ParseInt(text);
    Check(!UserInfo::ParseLevelOrder(text).empty());

    std::chrono::local_seconds time;
    if (ORXUtils::TryParseDateTime(text, time)) {
        std::chrono::local_seconds again;
        Check(ORXUtils::TryParseDateTime(ORXUtils::FormatDateTime(time), again) && again == time);
    }
    engine::Color colour;
    (void)engine::Color::TryParseHtml(text.c_str(), colour);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Utf8Decoders(text);
    Numbers(text);
    return 0;
}
