// What a player owns or meets: heroes, fate cards, other players and loot, with their forms on the wire.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.hpp"

namespace utils {

/// An empty team slot, and no fate, hero or user.
constexpr int kNone = -1;
constexpr int kTeamSize = 5;
constexpr int kTeamCount = 5;

/// An owned hero, or with no uid any hero that is only shown or fought with.
struct PetInstance {
  int petid = kNone;
  int uid = kNone;
  /// Within the level.
  int exp = 0;
  int level = 1;
  bool locked = false;
  int fateid = kNone;
  int fateexp = 0;
  int skilllevel = 1;
  int atk_bo = 0, hp_bo = 0, reg_bo = 0;

  bool HaveFate() const { return fateid != kNone; }
  bool operator==(const PetInstance&) const = default;

  /// Nothing without a uid and a kind.
  static std::optional<PetInstance> FromText(std::string_view text);
  std::string ToText() const;
  /// Absent fields take their defaults; `petlevel` stands for `level`.
  static PetInstance FromRecord(const platform::Json& record);
  platform::Json ToRecord() const;
  /// From and to `leadpetinfo`.
  static PetInstance FromLeaderText(std::string_view text);
  std::string ToLeaderText() const;
};

struct FateInstance {
  int uid = kNone;
  int fateid = kNone;
  int exp = 0;
  bool locked = false;

  bool operator==(const FateInstance&) const = default;

  static std::optional<FateInstance> FromText(std::string_view text);
  std::string ToText() const;
  static FateInstance FromRecord(const platform::Json& record);
  platform::Json ToRecord() const;
};

/// A friend, a helper, a friend request or a search result.
struct AllyRecord {
  int uid = kNone;
  std::string nickname;
  int level = kNone;
  int pvp_rank = 1;
  /// Its `petid` is -1 when the player has no lead hero.
  PetInstance hero{.level = kNone};
  bool isfriend = false, used = false, deleted = false;

  bool HasHero() const { return hero.petid != kNone; }
};

struct FragmentAmount {
  /// "P" or "F" and a kind, or the name of one of the four counters.
  std::string name;
  int amount = 0;
};

/// The items and gains of a `loottable`; whatever is absent is empty or 0.
struct Loot {
  std::vector<PetInstance> pet, petplus;
  std::vector<FateInstance> fate;
  std::vector<FragmentAmount> fragment;
  int coin_gain = 0, gold_gain = 0, bc_gain = 0, fp_gain = 0, exp_gain = 0;

  static Loot FromRecord(const platform::Json& loottable);
  platform::Json ToRecord() const;
};

}  // namespace utils
