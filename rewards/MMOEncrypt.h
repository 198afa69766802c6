#pragma once
// The reward service's body and save transforms. AESEncrypt/AESDecrypt: AES-128-CBC with PKCS#7 over the
// UTF-8 text (a byte-order mark first when encrypting, dropped when decrypting), as Base64 text.
// MD5Encrypt/MD5Decrypt (DES despite the name): DES-CBC with PKCS#7, key = IV, as upper-case hex pairs
// joined by dashes. The key texts are settings shared with the service (MMOConstConfig); an operation that
// fails gives no result and leaves the reason in LastError(), which never holds key or payload bytes.
#include <optional>
#include <string>
#include <string_view>

class MMOEncrypt {
public:
    static constexpr std::string_view HexSeparator = "-";
    static constexpr std::string_view PlainTextArgument = "plainText";
    static constexpr std::string_view CipherTextArgument = "cipherStr";
    static constexpr std::string_view KeyArgument = "Key";
    static constexpr std::string_view IVArgument = "IV";

    struct Keys {
        std::string aesKey;
        std::string aesIV;
        std::string desKey;
    };
    // The key texts of the module settings, or their defaults when the settings asset is missing.
    static Keys CurrentKeys();

    static std::optional<std::string> AESEncrypt(std::string_view plainText);
    static std::optional<std::string> AESDecrypt(std::string_view cipherStr);
    static std::optional<std::string> MD5Encrypt(std::string_view text);
    static std::optional<std::string> MD5Decrypt(std::string_view text);
    // The same with explicit keys (the loopback service, tests, benchmarks).
    static std::optional<std::string> AESEncrypt(std::string_view plainText, const Keys& keys);
    static std::optional<std::string> AESDecrypt(std::string_view cipherStr, const Keys& keys);
    static std::optional<std::string> MD5Encrypt(std::string_view text, const Keys& keys);
    static std::optional<std::string> MD5Decrypt(std::string_view text, const Keys& keys);
    // A fresh random DES key as text, byte by byte (bytes above 127 become '?'). Nothing calls it.
    static std::string GenerateKey();

    static const std::string& LastError();
};
