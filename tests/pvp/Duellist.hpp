// A veteran with a PvP team, and the steps that the arena's and the ladder's tests share.
#pragma once

#include "core/localdata/LocalData.hpp"
#include "server/Ladder.hpp"
#include "tests/support/Player.hpp"

namespace support {

constexpr double kLongestFightMs = 600000;

/// Makes the heroes so strong, or so weak, that no roll can change a fight's outcome.
inline void Empower(server::Account& account) {
  for (auto& [uid, hero] : account.pets) hero.atk_bo = hero.hp_bo = 5000;
}
inline void Weaken(server::Account& account) {
  for (auto& [uid, hero] : account.pets) hero = {.petid = 57, .uid = uid};
}

class Duellist : public Player {
 public:
  explicit Duellist(const Scenario& scenario = Veteran()) : Player(scenario) {
    Local().PvPTeam = Local().PlayerInv.GetTeam(1);
  }

  Duellist& OpenArena() { return Enter("btn_arena0.png"); }
  Duellist& OpenLadder() { return Enter("btn_ladder0.png"); }
  /// From the preparation page into the replay.
  Player& Fight() { return Tap("btn_battle").WaitForScene(scenes::Replay); }
  Player& Skip() { return Tap("skip.png").WaitFor("btn_exit"); }
  Player& AtTopSpeed() { return Tap("X1.png").Tap("X2.png"); }
  bool Shows(std::string_view text) const { return std::ranges::count(VisibleTexts(), text) > 0; }

 private:
  Duellist& Enter(std::string_view button) {
    OpenTab(Tab::Battle).Tap(button).Settle();
    return *this;
  }
};

}  // namespace support
