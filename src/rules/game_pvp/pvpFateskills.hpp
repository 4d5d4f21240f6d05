// What the leader's fate does in a PvP fight. The other heroes' fates count only towards the same-fate bonus.
#pragma once

#include "rules/game_pvp/PvPState.hpp"
#include "rules/utils/GameData.hpp"

namespace game_pvp::pvpFateskills {

struct Query {
  std::string_view skilltype, attribute;
  /// Without a hero, only a "buff" for every type and element matches.
  const PvPPetStats* pet = nullptr;
  double hpRatio = 0;
  int elmHits = 0;
};

PvPFateEffectTable CalculateFateSkillBonusTable(const utils::GameData& data, int leaderFate);
/// That of the first entry that matches, or 1.
double GetMultiplier(const PvPFateEffectTable& fateeffects, const Query& query);
bool CanRevive(const PvPFateEffectTable& fateeffects, double hppercentbefore);
/// The leader's heal at each upkeep, not yet rounded.
double GetHealOnClear(const PvPFateEffectTable& fateeffects, const PvPPetStats& pet);

/// Whether the hero passes a filter in which "0" stands for any.
bool Matches(std::string_view petType, std::string_view targetElement, const PvPPetStats* pet);

}  // namespace game_pvp::pvpFateskills
