// Fuzzes the reward service's answer decoding: the body text through AES decryption (first byte 0) or the
// decrypted JSON directly (otherwise), then the envelope and the typed answer records.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "rewards/MMOAPIRequestUnit.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOEncrypt.h"
#include "rewards/MMORespondInviteProgress.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMORespondQueryRank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string plain = input;
    if (data[0] == 0) {
        const MMOEncrypt::Keys keys{std::string(MMOConstConfig::DefaultAESKeyText),
                                    std::string(MMOConstConfig::DefaultAESIVText),
                                    std::string(MMOConstConfig::DefaultDESKeyText)};
        auto decrypted = MMOEncrypt::AESDecrypt(input, keys);
        if (!decrypted) return 0;
        plain = std::move(*decrypted);
    }
    int status = 0;
    nlohmann::json payload;
    if (!MMOAPIRequestUnit::ParseEnvelope(plain, status, payload)) return 0;
    MMORespondLogin login;
    login.Read(payload);
    MMORespondInviteProgress progress;
    progress.Read(payload);
    MMORespondQueryRank rank;
    rank.Read(payload);
    return 0;
}
