// Fuzzes the cloud-save payload decoding: dash-separated hex through DES, then the check a restored copy
// must pass (also run on the raw input, as if it had decrypted to it).
#include <cstddef>
#include <cstdint>
#include <string>

#include "rewards/MMOConstConfig.h"
#include "rewards/MMOEncrypt.h"
#include "rewards/MMOSaveCopy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const MMOEncrypt::Keys keys{std::string(MMOConstConfig::DefaultAESKeyText),
                                std::string(MMOConstConfig::DefaultAESIVText),
                                std::string(MMOConstConfig::DefaultDESKeyText)};
    std::string why;
    MMOSaveCopy::Validate(input, why);
    if (auto plain = MMOEncrypt::MD5Decrypt(input, keys)) MMOSaveCopy::Validate(*plain, why);
    return 0;
}
