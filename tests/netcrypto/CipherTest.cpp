// The ciphers against known answers computed with the openssl command line (kat_vectors.txt, made by
// make_vectors.sh), Base64 and hex text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Hex.h"
#include "BuildPaths.h"

namespace {

struct Vector {
    std::string cipher, key, iv, plain, encrypted;
};

std::string FromHex(const std::string& hex) {
    if (hex == "-") return {};
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::vector<Vector> LoadVectors() {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/../netcrypto/kat_vectors.txt");
    std::vector<Vector> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Vector v;
        std::string plain, encrypted;
        fields >> v.cipher >> v.key >> v.iv >> plain >> encrypted;
        v.plain = FromHex(plain);
        v.encrypted = FromHex(encrypted);
        out.push_back(v);
    }
    return out;
}

}  // namespace

TEST(CipherTest, KnownAnswersBothWays) {
    const auto vectors = LoadVectors();
    ASSERT_EQ(vectors.size(), 7u);
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.cipher + " " + engine::Hex::Encode(v.plain));
        const bool aes = v.cipher == "aes-128-cbc";
        auto enc = aes ? engine::Cipher::AesCbcEncrypt(v.key, v.iv, v.plain)
                       : engine::Cipher::DesCbcEncrypt(v.key, v.iv, v.plain);
        ASSERT_TRUE(enc) << engine::Cipher::LastError();
        EXPECT_EQ(engine::Hex::Encode(*enc), engine::Hex::Encode(v.encrypted));
        auto dec = aes ? engine::Cipher::AesCbcDecrypt(v.key, v.iv, v.encrypted)
                       : engine::Cipher::DesCbcDecrypt(v.key, v.iv, v.encrypted);
        ASSERT_TRUE(dec) << engine::Cipher::LastError();
        EXPECT_EQ(*dec, v.plain);
    }
}

TEST(CipherTest, WrongKeyBadPaddingAndSizesGiveNoResult) {
    const std::string key = "OrvikRewardsKeyA", iv = "1029384756473829";
    auto enc = engine::Cipher::AesCbcEncrypt(key, iv, "some plain text");
    ASSERT_TRUE(enc);
    EXPECT_FALSE(engine::Cipher::AesCbcDecrypt("OrvikRewardsKeyB", iv, *enc).has_value());
    EXPECT_FALSE(engine::Cipher::AesCbcDecrypt(key, iv, enc->substr(0, 15)).has_value());
    EXPECT_FALSE(engine::Cipher::AesCbcDecrypt(key, iv, "").has_value());
    EXPECT_FALSE(engine::Cipher::AesCbcEncrypt("short", iv, "x").has_value());
    EXPECT_FALSE(engine::Cipher::DesCbcEncrypt("SaveSyncX", "SaveSync", "x").has_value());
    EXPECT_FALSE(engine::Cipher::LastError().empty());
    EXPECT_EQ(engine::Cipher::RandomBytes(8).size(), 8u);
}

TEST(Base64Test, EncodesAndDecodesStandardText) {
    const struct {
        const char* plain;
        const char* text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Base64::Encode(c.plain), c.text);
        EXPECT_EQ(engine::Base64::Decode(c.text).value_or("<none>"), c.plain);
    }
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v\n", "Zm-v", "=Zm9"})
        EXPECT_FALSE(engine::Base64::Decode(bad).has_value()) << bad;
}

TEST(HexTest, PairsWithSeparatorAndLenientParse) {
    EXPECT_EQ(engine::Hex::Encode(std::string("\x0a\x1b\xff", 3), "-"), "0A-1B-FF");
    EXPECT_EQ(engine::Hex::Encode("ab"), "6162");
    EXPECT_EQ(engine::Hex::ParseByte(" ff ").value_or(0), 0xff);
    EXPECT_EQ(engine::Hex::ParseByte("a").value_or(0), 0x0a);
    for (const char* bad : {"", " ", "1g", "123", "0x1"}) EXPECT_FALSE(engine::Hex::ParseByte(bad)) << bad;
}
