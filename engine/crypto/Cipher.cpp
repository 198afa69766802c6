/*
 * Runs AES-128 and DES in CBC mode through one shared routine. The public methods only pick the
 * cipher name and its sizes; Transform checks the sizes, makes sure the OpenSSL providers are
 * loaded, and does the work in a fresh context, so calls share no cipher state. Failures go
 * through Fail, which stores a message for the calling thread and hands back the empty result.
 */
#include "engine/crypto/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <memory>

namespace engine {

namespace {

// One message per thread, so threads do not overwrite each other's. Success does not clear it, so
// it means something only right after a failed call.
thread_local std::string tLastError;

// DES is only in the legacy provider; loading it drops the implicit default, so both are loaded, once,
// and unloaded when the process ends.
struct Providers {
    OSSL_PROVIDER* standard = OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
    ~Providers() {
        // Either pointer can be null when its load failed. Without the legacy provider only the
        // DES fetch fails; AES still works.
        if (legacy) OSSL_PROVIDER_unload(legacy);
        if (standard) OSSL_PROVIDER_unload(standard);
    }
};
// The function-local static makes the load happen once, even when several threads arrive here
// together.
void LoadProviders() { static Providers providers; }

struct CipherFree {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Appends OpenSSL's oldest queued error, if there is one, then empties the queue so that leftovers
// do not turn up in a later message. Returning nullopt lets callers write `return Fail(...)`.
std::optional<std::string> Fail(std::string what) {
    const unsigned long code = ERR_get_error();
    if (code != 0) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        what += ": ";
        what += text;
    }
    ERR_clear_error();
    tLastError = std::move(what);
    return std::nullopt;
}

std::optional<std::string> Transform(const char* name, size_t keySize, size_t ivSize, std::string_view key,
                                      std::string_view iv, std::string_view input, bool encrypt) {
    if (key.size() != keySize) return Fail(std::string(name) + ": wrong key size");
    if (iv.size() != ivSize) return Fail(std::string(name) + ": wrong IV size");
    // Padding always adds at least one byte, so even an empty plain text encrypts to a full block
    // and valid cipher text is never empty. The IV size doubles as the block size, which holds for
    // both ciphers used here.
    if (!encrypt && (input.empty() || input.size() % ivSize != 0))
        return Fail(std::string(name) + ": cipher text is not whole blocks");
    LoadProviders();
    std::unique_ptr<EVP_CIPHER, CipherFree> cipher(EVP_CIPHER_fetch(nullptr, name, nullptr));
    if (!cipher) return Fail(std::string(name) + ": cipher not available");
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return Fail(std::string(name) + ": no cipher context");
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex2(ctx.get(), cipher.get(), k, v, encrypt ? 1 : 0, nullptr) != 1)
        return Fail(std::string(name) + ": set-up failed");
    // Encryption can grow the data by up to one block. With AES, 20 bytes get a 36-byte buffer;
    // update writes 16, the final call 16 more, and the resize leaves 32.
    std::string out(input.size() + ivSize, '\0');
    int written = 0;
    int tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return Fail(std::string(name) + ": transform failed");
    // When decrypting, the last block is held back until its padding has been checked here. A
    // wrong key usually shows up as bad padding, but may pass by chance, so success does not prove
    // the key right.
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1)
        return Fail(std::string(name) + (encrypt ? ": final block failed" : ": bad padding"));
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

}  // namespace

std::optional<std::string> Cipher::AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return Transform("AES-128-CBC", 16, 16, key, iv, plain, true);
}
std::optional<std::string> Cipher::AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return Transform("AES-128-CBC", 16, 16, key, iv, cipher, false);
}
std::optional<std::string> Cipher::DesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return Transform("DES-CBC", 8, 8, key, iv, plain, true);
}
std::optional<std::string> Cipher::DesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return Transform("DES-CBC", 8, 8, key, iv, cipher, false);
}

std::string Cipher::RandomBytes(size_t count) {
    std::string out(count, '\0');
    // A count of zero also gives an empty string, without touching the last error. Fail is called
    // here only to record the message.
    if (count && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        Fail("random bytes failed");
        return {};
    }
    return out;
}

const std::string& Cipher::LastError() { return tLastError; }

}  // namespace engine
