#pragma once
// Block ciphers in CBC mode with PKCS#7 padding over OpenSSL 3: AES-128 and DES (DES lives in OpenSSL's
// legacy provider, which is loaded on first use). Each call is one whole transform; a wrong key size,
// broken padding or a missing provider gives no result, and LastError() says why.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Cipher {
public:
    // Key 16 bytes, IV 16 bytes.
    static std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
    static std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);
    // Key 8 bytes, IV 8 bytes.
    static std::optional<std::string> DesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
    static std::optional<std::string> DesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);
    // `count` bytes from OpenSSL's random generator (empty on failure).
    static std::string RandomBytes(size_t count);
    // Why the last call on this thread failed.
    static const std::string& LastError();
};

}  // namespace engine
