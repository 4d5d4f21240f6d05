// Who fights: the team and the rounds built from a battle's set-up, and the state that each round starts in.
#pragma once

#include "rules/game/BattleState.hpp"
#include "rules/game/SavedBattle.hpp"
#include "rules/utils/GameData.hpp"

namespace game {

/// A monster that the instance lacks leaves its slot empty. The first round without monsters ends the list.
std::vector<Monsters> BuildRounds(const utils::GameData& data, const BattleSetup& setup);
/// The five slots, then the ally, whose fate counts only when it is a friend's.
std::vector<utils::PetInstance> TeamRecord(const BattleSetup& setup);

/// Fills a fresh state with the team at full HP, the rounds and a dealt board.
void SetUpBattle(BattleState& state, const utils::GameData& data, BattleSetup setup, std::vector<int> instanceBalls,
                 int pvpRank);
/// After SetUpBattle: all that was saved but the seals.
void Restore(BattleState& state, const SavedBattle& saved);
/// Makes the current round's monsters ready to fight.
void BuildRound(BattleState& state);

}  // namespace game
