/*
 * Fills a block of 624 words from the seed, hands them out one by one in scrambled form, and
 * twists the whole block whenever the index is at 0.
 */
#include "rules/game_pvp/mt_random.hpp"

#include <cmath>

namespace game_pvp {
namespace {

constexpr std::uint32_t kWordMask = 0x7FFFFFFF;

// For a positive divisor the result is never negative: -1 modulo 2147483648 gives 2147483647.
double FlooredModulo(double value, double divisor) { return value - std::floor(value / divisor) * divisor; }

std::uint32_t ToWord(double value) {
  return static_cast<std::uint32_t>(FlooredModulo(value, kWordMask + 1.0)) & kWordMask;
}

}  // namespace

void mersenne_twister::mt_randomseed(double seed) {
  mt_[0] = ToWord(seed);
  for (std::size_t i = 1; i < kWords; ++i) {
    // Both the product and the sum lose their low bits to rounding; an exact integer product gives another stream.
    const double product = 1812433253.0 * (mt_[i - 1] ^ (mt_[i - 1] >> 30));
    mt_[i] = ToWord(product + static_cast<double>(i));
  }
  index_ = 0;
}

void mersenne_twister::Regenerate() {
  constexpr std::size_t kOffset = 397;
  constexpr std::uint32_t kTwist = 0x9908B0DF & kWordMask;
  for (std::size_t i = 0; i < kWords; ++i) {
    const std::uint32_t next = mt_[(i + 1) % kWords];
    // Works in place, so later words build on ones already renewed; the order of the loop is part
    // of the stream.
    mt_[i] = mt_[(i + kOffset) % kWords] ^ (next >> 1) ^ (next % 2 == 1 ? kTwist : 0);
  }
}

double mersenne_twister::mt_random(double lo, double hi) {
  if (index_ == 0) Regenerate();
  std::uint32_t y = mt_[index_];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680 & kWordMask;
  y ^= (y << 15) & 0xEFC60000 & kWordMask;
  y ^= y >> 18;
  index_ = (index_ + 1) % kWords;
  // From 1 to 6, a y of 20 gives 1 + 2 = 3.
  return lo + FlooredModulo(y, hi - lo + 1);
}

}  // namespace game_pvp
