// The generator behind every random choice of a PvP fight. Its stream must equal the server's draw for draw, and it is
// not the standard Mersenne Twister: its words have 31 bits, and its seeding rounds in double precision.
#pragma once

#include <array>
#include <cstdint>

namespace game_pvp {

class mersenne_twister {
 public:
  explicit mersenne_twister(double seed) { mt_randomseed(seed); }

  void mt_randomseed(double seed);
  /// From lo to hi, both included. The slight bias of the modulo belongs to the stream.
  double mt_random(double lo, double hi);

 private:
  static constexpr std::size_t kWords = 624;

  void Regenerate();

  std::array<std::uint32_t, kWords> mt_{};
  std::size_t index_ = 0;
};

}  // namespace game_pvp
