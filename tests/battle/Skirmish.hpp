// A battle's state with no display and no clock, for the tests of the rules.
#pragma once

#include "rules/game/lineup.hpp"
#include "tests/battle/Catalogue.hpp"

namespace test {

inline const utils::GameData& CatalogueData() {
  static const utils::GameData data([files = Catalogue()](const std::string& name) { return files[name]; });
  return data;
}

struct Skirmish : game::BattleState {
  explicit Skirmish(game::BattleSetup battle) {
    SetUpBattle(*this, CatalogueData(), std::move(battle), {1, 2, 3, 4, 5, 6}, 1);
    BuildRound(*this);
    LayOver(board, {});
  }
  explicit Skirmish(game::RoundMonsters round = {kSleeper}, int leaderFate = utils::kNone)
      : Skirmish(SetupOf({round}, leaderFate)) {}

  std::vector<game::EffectType> EffectTypes() const {
    std::vector<game::EffectType> types;
    for (const game::Effect& effect : playerEffects) types.push_back(effect.effectType);
    return types;
  }
};

}  // namespace test
