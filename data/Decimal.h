#pragma once
// A 128-bit decimal number as the packet carries it: a 96-bit magnitude in three 32-bit words and a flags
// word holding the scale (a power of ten, 0 to 28, bits 16 to 23) and the sign (bit 31).
#include <cstdint>

struct Decimal {
    uint32_t Lo = 0;
    uint32_t Mid = 0;
    uint32_t Hi = 0;
    uint32_t Flags = 0;

    static constexpr int MaxScale = 28;
    static constexpr uint32_t SignBit = 0x80000000u;

    // The value unscaled / 10^scale; a scale outside 0..28 is clamped into it.
    static Decimal FromScaled(int64_t unscaled, int scale);

    int Scale() const { return static_cast<int>((Flags >> 16) & 0xFFu); }
    bool IsNegative() const { return (Flags & SignBit) != 0; }
    // True when only the scale and sign bits are set and the scale is at most 28.
    bool HasValidFlags() const;
    double ToDouble() const;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};
