/*
 * Packs a signed 64-bit value into the four-word decimal, checks a flags word and gives an
 * approximate double back.
 */
#include "data/Decimal.h"

#include <algorithm>

Decimal Decimal::FromScaled(int64_t unscaled, int scale) {
    Decimal d;
    const bool negative = unscaled < 0;
    // Magnitude of the most negative value still fits in 64 unsigned bits.
    const uint64_t magnitude =
        negative ? ~static_cast<uint64_t>(unscaled) + 1u : static_cast<uint64_t>(unscaled);
    d.Lo = static_cast<uint32_t>(magnitude);
    d.Mid = static_cast<uint32_t>(magnitude >> 32);
    // FromScaled(-12345, 2) stores 12345 in Lo and 0x80020000 in Flags once the sign is added.
    d.Flags = static_cast<uint32_t>(std::clamp(scale, 0, MaxScale)) << 16;
    if (negative) d.Flags |= SignBit;
    return d;
}

bool Decimal::HasValidFlags() const { return (Flags & 0x7F00FFFFu) == 0 && Scale() <= MaxScale; }

double Decimal::ToDouble() const {
    double value = (static_cast<double>(Hi) * 4294967296.0 + static_cast<double>(Mid)) * 4294967296.0 +
                   static_cast<double>(Lo);
    // One division per scale step, each of which may round, so compare Decimals rather than
    // doubles.
    for (int i = 0; i < Scale(); ++i) value /= 10.0;
    return IsNegative() ? -value : value;
}
