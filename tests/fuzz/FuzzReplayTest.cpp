// Replays, through each fuzz target's entry point, the inputs kept under tests/fuzz/regressions/<target>/
// (inputs that once crashed or tripped a sanitizer) and a few trivial inputs. Built in every tree, so the
// kept inputs run in the normal and sanitizer test runs too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define FUZZ_TARGET(name) extern "C" int FuzzEntry_##name(const uint8_t* data, size_t size);
#include "FuzzTargets.inc"
#undef FUZZ_TARGET

namespace {

struct Target {
    const char* name;
    int (*entry)(const uint8_t*, size_t);
};

const std::vector<Target>& Targets() {
#define FUZZ_TARGET(name) Target{#name, FuzzEntry_##name},
    static const std::vector<Target> targets = {
#include "FuzzTargets.inc"
    };
#undef FUZZ_TARGET
    return targets;
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, KeptInputsAndTrivialInputsRunThrough) {
    const Target& target = GetParam();
    EXPECT_EQ(target.entry(nullptr, 0), 0);
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<uint8_t>(b);
        const uint8_t two[2] = {byte, byte};
        EXPECT_EQ(target.entry(&byte, 1), 0);
        EXPECT_EQ(target.entry(two, 2), 0);
    }
    const std::filesystem::path folder = std::filesystem::path(FUZZ_DIR) / "regressions" / target.name;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(file.string());
        EXPECT_EQ(target.entry(bytes.data(), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzReplay, ::testing::ValuesIn(Targets()),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
