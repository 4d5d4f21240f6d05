// The rolls of growth: the luck of a feed or an enhancement, a skill's rise, and a transfer's outcome.
#pragma once

#include "server/World.hpp"

namespace server {

struct GrowthDice {
  static constexpr std::string_view kName = "growthDice";
  /// A roll below these, out of 100, doubles the experience or adds half to it.
  static constexpr double kSuperBelow = 3, kBigBelow = 13;

  /// When set, every roll is this one; the lower, the luckier.
  std::optional<int> fixed;

  static double Roll(World& world) {
    const std::optional<int> fixed = world.store.Shared<GrowthDice>().fixed;
    return fixed ? *fixed : world.random.Fraction() * 100;
  }

  ORBFATE_FIELDS(fixed)
};

}  // namespace server
