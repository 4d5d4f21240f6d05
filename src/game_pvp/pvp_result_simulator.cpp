/*
 * Runs a recorded fight as a loop: NewRound computes a round and hands it to the board, and
 * VisualDone starts the next one or ends the replay with the winner. SetUp has to come before
 * StartSimulation. The fight exists only while a replay is pending or under way, which
 * StartSimulation and Stop check.
 */
#include "game_pvp/pvp_result_simulator.hpp"

#include "core/Services.hpp"
#include "ui/pvp/MyTeam.hpp"

namespace game_pvp {
namespace {

constexpr double kFightMusicFadeMs = 1000, kMenuMusicFadeMs = 3000;

}  // namespace

void pvp_result_simulator::SetUp(const PvPBattleRecord& record, platform::Callback callback) {
  callback_ = std::move(callback);
  playerSide_ = record.is_ladder_record ? 2 : 1;
  winner_.reset();
  Get<ui::pvp::MyTeam>().stats.SetConstant(record.setting);
  fight_.emplace(Data(), record.team1, record.team2, record.setting);
  // A skip ends with the winner in the record, without computing the rounds that are left.
  const auto SkipAnimation = [this, winner = record.winner] { ShowHaloImage(winner); };
  board_.SetUp(fight_->Team1(), fight_->Team2(), record.team1, record.team2, SkipAnimation);
}

void pvp_result_simulator::StartSimulation() {
  if (!fight_) return;
  Services().soundManager.PlayMusic("combatBGM", kFightMusicFadeMs);
  NewRound();
}

void pvp_result_simulator::NewRound() {
  board_.PlayRoundVisual([this] { VisualDone(); }, fight_->CalculateRoundResult());
}

void pvp_result_simulator::VisualDone() {
  if (const std::optional<int> winner = fight_->GetWinner()) return ShowHaloImage(*winner);
  NewRound();
}

// From here on the board reports neither a round nor a skip, so the end is shown once.
void pvp_result_simulator::ShowHaloImage(int winner) {
  winner_ = winner;
  fight_.reset();
  const auto ShowSimulationResult = [this] {
    board_.Destroy();
    // A copy is called, so that a callback that calls SetUp does not replace the function that is
    // running.
    platform::Callback{callback_}();
  };
  if (winner == playerSide_) {
    board_.showGameWon(ShowSimulationResult);
  } else {
    board_.showGameLost(ShowSimulationResult);
  }
  Services().soundManager.PlayMusic("uiBGM", kMenuMusicFadeMs);
}

void pvp_result_simulator::Stop() {
  board_.Destroy();
  // Once the end image is up the fight is gone and the menu music has already been started.
  if (fight_) Services().soundManager.PlayMusic("uiBGM", kMenuMusicFadeMs);
  fight_.reset();
}

}  // namespace game_pvp
