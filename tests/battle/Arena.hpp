// The real game in the real battle scene, with the catalogue's heroes and monsters patched in and the server's answers
// to the end of a battle given by the test.
#pragma once

#include "game/Battle.hpp"
#include "tests/battle/Catalogue.hpp"
#include "tests/support/Fighter.hpp"
#include "tests/support/Player.hpp"

namespace test {

using Outcome = support::Fighter::Outcome;

class Arena : public support::Player {
 public:
  /// At the PvP rank that gives the team no bonus.
  explicit Arena(support::Scenario scenario = support::Veteran());

  /// Up to the moment when the board first opens.
  Arena& Enter(const game::BattleSetup& setup);
  Arena& Enter(game::RoundMonsters round, int leaderFate = utils::kNone) { return Enter(SetupOf({round}, leaderFate)); }
  /// Up to the moment when the scene has been built.
  Arena& Arrive(const game::BattleSetup& setup);

  game::Battle& Engine() const { return Game().Get<game::Battle>(); }
  /// The tests set a battle up by hand, where the game changes it only through the engine's operations.
  game::BattleState& State() const { return const_cast<game::BattleState&>(Engine().State()); }
  double HP() const { return State().hp.currHP; }
  double LossOf(int slot) const { return State().MonsterAt(slot).maxHP - State().MonsterAt(slot).currentHP; }
  bool HasSavedBattle() const;

  /// Lays the rows over a quiet board, and drags the last ball of the bottom row to the left, which makes no run of its
  /// own. The refill makes none either.
  Arena& Play(std::vector<std::string_view> topRows);
  Arena& PlayTurn(std::vector<std::string_view> topRows);
  /// Makes the hero ready with the skill, taps it and confirms, and leaves at the start of the banner.
  Arena& Cast(int petIndex, std::string_view skill);
  /// The first monster will fall to the answer to its next hit.
  Arena& RetaliateFatally();
  /// How long it took, in milliseconds.
  double Until(const std::function<bool()>& done);
  double UntilOpen() {
    return Until([this] { return State().touchAllowed; });
  }

  Arena& Wait(double ms) { return Chain(Player::Wait(ms)); }
  Arena& Tap(std::string_view name, std::size_t nth = 0) { return Chain(Player::Tap(name, nth)); }
  Arena& Tap(platform::Point at) { return Chain(Player::Tap(at)); }
  Arena& Confirm() { return Chain(Player::Confirm()); }

  support::Fighter fighter{*this};

 private:
  Arena& Chain(Player& /*done*/) { return *this; }
};

support::Scenario Vip();

}  // namespace test
