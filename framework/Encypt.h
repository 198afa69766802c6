#pragma once
// Masks the level-map bundle file with a repeating 4-byte XOR key: byte j is XORed with key byte j mod 4,
// from the first byte on, with no header or check value. Masking twice gives the bytes back, so one
// operation both masks (the bundle build tool) and unmasks (the loader).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class Encypt {
public:
    // The key table of the game, shared by the bundle build tool and the loader.
    static constexpr std::array<uint8_t, 4> XorKeyTable = {0x3C, 0xA7, 0x5E, 0x91};

    // Masks or unmasks the bytes in place.
    static void DealData(std::vector<uint8_t>& fileData) { DealData(std::span<uint8_t>(fileData)); }
    static void DealData(std::span<uint8_t> fileData);

private:
    // The key in use, copied from XorKeyTable when the class is first used.
    static inline const std::array<uint8_t, 4> s_XorKey = XorKeyTable;
};
