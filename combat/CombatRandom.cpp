/*
 * Draws every number from one shared generator, randomly seeded on first use.
 */
#include "combat/CombatRandom.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void CombatRandom::Seed(uint32_t seed) { Generator().seed(seed); }

int CombatRandom::Range(int lo, int hi) {
    // uniform_int_distribution requires lo <= hi.
    if (hi < lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(Generator());
}
