// Records that several operations' replies carry.
#pragma once

#include <optional>
#include <string>

#include "protocol/Values.hpp"
#include "rules/utils/Instances.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace protocol {

/// Another player as a list of friends, of friend requests or of helpers shows them. A friend who has left the game
/// comes with `unique_id` and `deleted` only.
struct AllyEntry {
  int unique_id = utils::kNone;
  std::optional<std::string> nickname;
  std::optional<int> level, pvp_rank;
  /// The lead hero's text, or "-1" when there is none.
  std::optional<std::string> leadpetinfo;
  std::optional<Flag> deleted;

  ORBFATE_FIELDS(unique_id, nickname, level, pvp_rank, leadpetinfo, deleted)

  utils::AllyRecord ToAlly() const {
    return {.uid = unique_id,
            .nickname = nickname.value_or(""),
            .level = level.value_or(utils::kNone),
            .pvp_rank = pvp_rank.value_or(1),
            .hero = utils::PetInstance::FromLeaderText(leadpetinfo.value_or(""))};
  }
};

/// The stamina as the server counts it, and the time from which it counts the next point.
struct Stamina {
  std::optional<utils::Amount> energy;
  std::optional<std::string> energyupdatetime;

  ORBFATE_FIELDS(energy, energyupdatetime)
};

/// The premium currency that is left after a purchase.
struct Charged {
  std::optional<utils::Amount> newbc;

  ORBFATE_FIELDS(newbc)
};

/// An amount of a kind of fragment, or of one of the four counters.
struct FragmentEntry {
  std::string type;
  utils::Amount amount = 0;

  ORBFATE_FIELDS(type, amount)
};

}  // namespace protocol
