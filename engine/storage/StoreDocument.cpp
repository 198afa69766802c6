/*
 * Wraps a set of JSON values in a small envelope with a format name and a version, and unwraps it
 * again after checking it. Load reads the bytes and passes them to Parse; content that fails a
 * check leads to the file being set aside and an empty object being returned. Save and SaveLater
 * both build their text with Serialize and leave the writing to StorageFile. The functions share
 * no state, only the envelope layout and the constants of the class.
 */
#include "engine/storage/StoreDocument.h"

#include "engine/core/Log.h"
#include "engine/storage/StorageFile.h"

namespace engine {

// The checks run in order and the first that fails fills `why`; on success `why` is left as it
// was.
std::optional<nlohmann::json> StoreDocument::Parse(std::string_view bytes, std::string_view format,
                                                   std::string& why) {
    if (bytes.empty()) {
        why = "the file is empty";
        return std::nullopt;
    }
    // Measured on the raw text, before a tree is built from it. The envelope and its "values"
    // object take two of the 256 levels, which leaves 254 for what the values hold.
    if (NestingDepth(bytes, kMaxDepth) > kMaxDepth) {
        why = "the file nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) {
        why = "the file is not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        why = "the file is not a store document";
        return std::nullopt;
    }
    auto formatIt = doc.find("format");
    // The type is tested first because get_ref throws when the value is not a string.
    if (formatIt == doc.end() || !formatIt->is_string() ||
        formatIt->get_ref<const std::string&>() != format) {
        why = "the file belongs to another kind of store";
        return std::nullopt;
    }
    auto versionIt = doc.find("version");
    // An integer is required, so 1.0 is refused just like 0 or kVersion + 1.
    if (versionIt == doc.end() || !versionIt->is_number_integer() || versionIt->get<long long>() < 1 ||
        versionIt->get<long long>() > kVersion) {
        why = "the file has an unknown format version";
        return std::nullopt;
    }
    auto valuesIt = doc.find("values");
    if (valuesIt == doc.end() || !valuesIt->is_object()) {
        why = "the file holds no values";
        return std::nullopt;
    }
    // Moves the subtree out of the document, which is about to be destroyed, instead of copying
    // it.
    return std::move(*valuesIt);
}

std::string StoreDocument::Serialize(const nlohmann::json& values, std::string_view format) {
    // Written by hand around the values so that a large value set is not copied into an envelope.
    std::string text;
    text.reserve(64);
    text += "{\"format\":";
    // Dumping through a JSON value adds the quotes and escapes the name where needed.
    text += nlohmann::json(format).dump();
    text += ",\"version\":";
    text += std::to_string(kVersion);
    text += ",\"values\":";
    text += values.dump();
    text += "}\n";
    return text;
}

nlohmann::json StoreDocument::Load(const std::filesystem::path& path, std::string_view format) {
    std::string bytes;
    std::string why;
    switch (StorageFile::Read(path, bytes, &why)) {
        // A missing file is an ordinary start: nothing is logged or set aside.
        case StorageFile::ReadResult::Missing:
            return nlohmann::json::object();
        case StorageFile::ReadResult::Failed:
            break;
        case StorageFile::ReadResult::Ok:
            if (auto values = Parse(bytes, format, why)) return std::move(*values);
            break;
    }
    // Reached after a failed read as well as a failed parse. The file is moved away before the
    // caller gets its empty object, since a later Save to the same path would replace the content.
    std::filesystem::path aside = StorageFile::SetAside(path);
    Log::Format(LogLevel::Error, "Storage: ", path.string(), " is unusable (", why, "); ",
                aside.empty() ? std::string("starting from defaults")
                              : "set aside as " + aside.string() + ", starting from defaults");
    return nlohmann::json::object();
}

bool StoreDocument::Save(const std::filesystem::path& path, std::string_view format,
                         const nlohmann::json& values) {
    std::string text;
    try {
        // The whole text exists before Replace is called, so values that cannot be serialized
        // leave the present file untouched.
        text = Serialize(values, format);
    } catch (const std::exception& e) {
        Log::Format(LogLevel::Error, "Storage: cannot write ", path.string(), ": ", e.what());
        return false;
    }
    return StorageFile::Replace(path, text);
}

bool StoreDocument::SaveLater(const std::filesystem::path& path, std::string_view format,
                              std::shared_ptr<const nlohmann::json> values, StorageFile::Done done) {
    return StorageFile::ReplaceLater(
        path,
        // A serializer that throws is logged by the writer, naming the file.
        [format = std::string(format), values = std::move(values)]() -> std::optional<std::string> {
            return Serialize(*values, format);
        },
        std::move(done));
}

// Counts brackets without matching their kinds or validating the text; [{"a":"["}] gives 2.
int StoreDocument::NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The limit is tested only when a new maximum is reached, so the result is at most
            // limit + 1: with 256, the 257th open level returns 257.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Closers without an opener are ignored, so they cannot push the count below zero and
            // hide later nesting.
            --depth;
        }
    }
    return deepest;
}

bool StoreDocument::IsValidUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        char32_t point;
        // The high bits of the lead byte give the sequence length, the remaining bits the top of
        // the code point.
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            point = c & 0x07;
        } else {
            // A continuation byte without a lead, or a byte of 0xF8 and above.
            return false;
        }
        // Must come before the loop below, which reads length - 1 further bytes.
        if (i + length > n) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) |
            // 0x29 = 0xE9.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
        if ((length == 2 && point < 0x80) || (length == 3 && point < 0x800) ||
            (length == 4 && point < 0x10000) || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

}  // namespace engine
