// What a player owns or meets: heroes, fate cards, other players and loot, with their forms on the wire.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/utils/Amount.hpp"
#include "rules/utils/Fields.hpp"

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
  /// 1 or 0 in its JSON.
  Bit locked = false;
  int fateid = kNone;
  int fateexp = 0;
  int skilllevel = 1;
  int atk_bo = 0, hp_bo = 0, reg_bo = 0;

  bool HaveFate() const { return fateid != kNone; }
  bool operator==(const PetInstance&) const = default;

  /// Absent fields take their defaults.
  ORBFATE_FIELDS(petid, uid, exp, level, locked, fateid, fateexp, skilllevel, atk_bo, hp_bo, reg_bo)
  /// The text of the bags' synchronisation and of the server's files.
  ORBFATE_FORM(Text, uid, level, exp, locked, fateid, fateexp, petid, skilllevel, atk_bo, hp_bo, reg_bo)
  /// `leadpetinfo`, the last four of which may be missing.
  ORBFATE_FORM(Leader, petid, level, fateid, skilllevel, atk_bo, hp_bo, reg_bo)

  /// Nothing without a uid and a kind.
  static std::optional<PetInstance> FromText(std::string_view text);
  std::string ToText() const;
  /// From and to `leadpetinfo`.
  static PetInstance FromLeaderText(std::string_view text);
  std::string ToLeaderText() const;
};

/// A hero's fields without those that only its owner has (the leader's text, as an object): a hero in a saved battle's
/// team, or in a mismatch report.
struct LeaderFields {
  int petid = kNone, level = 1, fateid = kNone, skilllevel = 1, atk_bo = 0, hp_bo = 0, reg_bo = 0;

  ORBFATE_FIELDS(petid, level, fateid, skilllevel, atk_bo, hp_bo, reg_bo)

  static LeaderFields Of(const PetInstance& hero);
  /// These fields as a hero with no uid, an empty slot's as they are.
  PetInstance AsHero() const;
  /// None without a kind.
  PetInstance ToHero() const;
};

struct FateInstance {
  int uid = kNone;
  int fateid = kNone;
  int exp = 0;
  bool locked = false;

  bool operator==(const FateInstance&) const = default;

  /// The lock goes only in the text.
  ORBFATE_FIELDS(uid, fateid, exp)
  ORBFATE_FORM(Text, uid, fateid, exp, locked)

  static std::optional<FateInstance> FromText(std::string_view text);
  std::string ToText() const;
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
  Amount amount = 0;

  bool operator==(const FragmentAmount&) const = default;

  ORBFATE_FIELDS(name, amount)
};

/// The items and gains of a `loottable`; whatever is absent is empty or 0.
struct Loot {
  std::vector<PetInstance> pet, petplus;
  std::vector<FateInstance> fate;
  std::vector<FragmentAmount> fragment;
  Amount coin_gain = 0, gold_gain = 0, bc_gain = 0, fp_gain = 0, exp_gain = 0;

  bool operator==(const Loot&) const = default;

  ORBFATE_FIELDS(pet, petplus, fate, fragment, coin_gain, gold_gain, bc_gain, fp_gain, exp_gain)
  ORBFATE_LEAVE_OUT_EMPTY
  /// The heroes and cards that a loot brings are fresh, whatever else their records name: a hero keeps its kind, uid
  /// and level, a card its uid and kind.
  static void AfterReading(Loot& loot);
};

}  // namespace utils
