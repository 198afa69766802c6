/*
 * Turns text into the service's two encoded forms and back. The overloads without keys fetch
 * CurrentKeys and hand on to those with keys, which check their arguments, call the engine's
 * cipher and apply or undo the text encoding. Failures go through Fail, which stores the reason
 * and returns no value, so callers test the optional first and then read LastError.
 */
#include "rewards/MMOEncrypt.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Hex.h"
#include "rewards/MMOConstConfig.h"

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Kept per thread, so the reason must be read on the thread that made the call. Success does not
// clear it: it means something only after an empty result.
thread_local std::string tLastError;

std::optional<std::string> Fail(std::string why) {
    tLastError = std::move(why);
    return std::nullopt;
}
std::optional<std::string> ArgumentError(std::string_view argument) {
    return Fail("MMOEncrypt: argument is empty: " + std::string(argument));
}
}  // namespace

MMOEncrypt::Keys MMOEncrypt::CurrentKeys() {
    if (const MMOConstConfig* config = MMOConstConfig::Instance())
        return {config->AESKeyText, config->AESIVText, config->DESKeyText};
    return {std::string(MMOConstConfig::DefaultAESKeyText), std::string(MMOConstConfig::DefaultAESIVText),
            std::string(MMOConstConfig::DefaultDESKeyText)};
}

std::optional<std::string> MMOEncrypt::AESEncrypt(std::string_view plainText) {
    return AESEncrypt(plainText, CurrentKeys());
}
std::optional<std::string> MMOEncrypt::AESDecrypt(std::string_view cipherStr) {
    return AESDecrypt(cipherStr, CurrentKeys());
}
std::optional<std::string> MMOEncrypt::MD5Encrypt(std::string_view text) { return MD5Encrypt(text, CurrentKeys()); }
std::optional<std::string> MMOEncrypt::MD5Decrypt(std::string_view text) { return MD5Decrypt(text, CurrentKeys()); }

std::optional<std::string> MMOEncrypt::AESEncrypt(std::string_view plainText, const Keys& keys) {
    if (plainText.empty()) return ArgumentError(PlainTextArgument);
    if (keys.aesKey.empty()) return ArgumentError(KeyArgument);
    if (keys.aesIV.empty()) return ArgumentError(IVArgument);
    // The mark adds three bytes: "{}" becomes 5 bytes, padded to one 16-byte block and so 24
    // Base64 characters.
    std::string plain(kBom);
    plain += plainText;
    auto bytes = engine::Cipher::AesCbcEncrypt(keys.aesKey, keys.aesIV, plain);
    if (!bytes) return Fail("MMOEncrypt: AES: " + engine::Cipher::LastError());
    return engine::Base64::Encode(*bytes);
}

std::optional<std::string> MMOEncrypt::AESDecrypt(std::string_view cipherStr, const Keys& keys) {
    auto bytes = engine::Base64::Decode(cipherStr);
    if (!bytes) return Fail("MMOEncrypt: answer is not Base64");
    if (bytes->empty()) return ArgumentError(CipherTextArgument);
    if (keys.aesKey.empty()) return ArgumentError(KeyArgument);
    if (keys.aesIV.empty()) return ArgumentError(IVArgument);
    auto plain = engine::Cipher::AesCbcDecrypt(keys.aesKey, keys.aesIV, *bytes);
    if (!plain) return Fail("MMOEncrypt: AES: " + engine::Cipher::LastError());
    // Text that came without a mark passes unchanged.
    if (plain->starts_with(kBom)) plain->erase(0, kBom.size());
    return plain;
}

std::optional<std::string> MMOEncrypt::MD5Encrypt(std::string_view text, const Keys& keys) {
    if (keys.desKey.empty()) return ArgumentError(KeyArgument);
    auto bytes = engine::Cipher::DesCbcEncrypt(keys.desKey, keys.desKey, text);
    if (!bytes) return Fail("MMOEncrypt: DES: " + engine::Cipher::LastError());
    return engine::Hex::Encode(*bytes, HexSeparator);
}

std::optional<std::string> MMOEncrypt::MD5Decrypt(std::string_view text, const Keys& keys) {
    std::string bytes;
    // Each byte takes three characters except the last, which has no dash: "4A-0F-FF" is 8
    // characters, and 8 / 3 + 1 reserves exactly 3.
    bytes.reserve(text.size() / 3 + 1);
    size_t start = 0;
    while (true) {
        // Each pass takes the piece up to the next dash; the last piece has none and ends the loop
        // once parsed. Moving on by end + 1 relies on a separator of one character.
        const size_t end = text.find_first_of(HexSeparator, start);
        const auto piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const auto byte = engine::Hex::ParseByte(piece);
        if (!byte) return Fail("MMOEncrypt: save text is not dash-separated hex");
        bytes += static_cast<char>(*byte);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Checked after parsing, so malformed text is reported ahead of a missing key.
    if (keys.desKey.empty()) return ArgumentError(KeyArgument);
    auto plain = engine::Cipher::DesCbcDecrypt(keys.desKey, keys.desKey, bytes);
    if (!plain) return Fail("MMOEncrypt: DES: " + engine::Cipher::LastError());
    return plain;
}

std::string MMOEncrypt::GenerateKey() {
    std::string key = engine::Cipher::RandomBytes(8);
    // The cast matters where char is signed: a byte of 200 would otherwise compare as -56 and
    // stay.
    for (char& c : key)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    return key;
}

const std::string& MMOEncrypt::LastError() { return tLastError; }
