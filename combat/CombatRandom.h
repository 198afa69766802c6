#pragma once
// The combat mode's random source (idle and attack variants, enemy models); tests seed it so a level
// plays the same every run.
#include <cstdint>

class CombatRandom {
public:
    static void Seed(uint32_t seed);
    // A whole number from `lo` to `hi`, both included.
    static int Range(int lo, int hi);
};
