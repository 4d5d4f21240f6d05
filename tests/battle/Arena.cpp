/*
 * Puts the catalogue's rows into a running game and drives battles there with chosen boards. The
 * constructor patches the data before any battle is entered; Arrive then builds the scene, Enter
 * also waits for the board, and Play and Cast act on it. Tests and engine share one battle state,
 * which is edited directly, so most steps end by waiting on that state.
 */
#include "tests/battle/Arena.hpp"

#include "core/Services.hpp"
#include "game/gameState.hpp"
#include "rules/game/scoring.hpp"
#include "ui/battle/BattleSceneParams.hpp"

namespace test {
namespace {

using platform::Json;

// A round with monsters 101, 0, 102 starts as 101,0,102,0,0,?, and a round without drops of its
// own gets a 0 in each place.
std::string SetupString(const game::BattleSetup& setup) {
  std::string text;
  for (std::size_t round = 0; round < setup.battleSetup.size(); ++round) {
    text += fmt::format("{},?,", fmt::join(setup.battleSetup[round], ","));
    for (const auto& drop : round < setup.lootSetup.size() ? setup.lootSetup[round] : game::RoundDrops()) {
      text += drop ? fmt::format("{}^{},", drop->lootType, drop->lootID) : "0,";
    }
    text += "|,";
  }
  return text;
}

/// Whether the refill after the board's present runs would make new ones.
bool Cascades(game::BattleState state) {
  // The state came by value, so the trial refill leaves the caller's board and random numbers
  // alone.
  game_DropNewBalls(state);
  state.board.MarkRuns();
  return std::ranges::any_of(game::kCells, [&state](game::Cell cell) { return state.board[cell].isMarked; });
}

}  // namespace

Arena::Arena(support::Scenario scenario)
    : Player(scenario.With([](server::Account& account) { account.player.pvp_rank = 1; })) {
  // The catalogue's rows replace or join the shipped ones under the same id, and the merged table
  // is written as a document.
  for (const auto& [name, rows] : Catalogue().Members()) {
    Json merged = Platform().resources.ReadJson(name + ".json");
    for (const auto& [id, row] : rows.Members()) merged.Set(id, row);
    Platform().documents.Write(name + ".json", core::stringXor(merged.Dump()));
  }
  // The caches go last: tables read before the patch would otherwise stay in use.
  Services().versionRepository.ClearCache();
  Services().gameData.ClearCache();
}

Arena& Arena::Arrive(const game::BattleSetup& setup) {
  // The server and the game must name the same open battle, and its _1 matches the Battle_ID set
  // below.
  const std::string unfinished = setup.instanceID + "_1";
  EditOnServer([&](server::Account& account) { account.player.instanceid = unfinished; });
  Local().PlayerInv.instanceid = unfinished;
  Services().globals.Instance_ID = setup.instanceID;
  Services().globals.Battle_ID = 1;
  ui::battle::EnterBattle(Game(), {SetupString(setup), setup.instanceID, setup.petsSetup, setup.allyData});
  Until([this] { return !State().pets.empty(); });
  return *this;
}

Arena& Arena::Enter(const game::BattleSetup& setup) {
  Arrive(setup).UntilOpen();
  return *this;
}

bool Arena::HasSavedBattle() const { return Game().Get<game::gameState>().checkState(); }

Arena& Arena::Play(std::vector<std::string_view> topRows) {
  LayOver(State().board, std::move(topRows));
  // Column first, then row: the last ball of the bottom row and its neighbour to the left.
  const game::Cell from{5, 4}, to{4, 4};
  // Seeds are tried on a copy with the swap already made, until the refill makes no run. The real
  // battle receives just the random numbers; its swap is left to the drag.
  game::BattleState afterwards = State();
  afterwards.board.Swap(from, to);
  for (int seed = 0; seed < 1000 && Cascades(afterwards); ++seed) afterwards.random.Seed(seed);
  State().random = afterwards.random;
  fighter.Drag({from, to});
  return *this;
}

Arena& Arena::PlayTurn(std::vector<std::string_view> topRows) {
  Play(std::move(topRows)).UntilOpen();
  return *this;
}

Arena& Arena::Cast(int petIndex, std::string_view skill) {
  State().PetAt(petIndex).skill = SkillOf(skill);
  State().PetAt(petIndex).CD = 0;
  fighter.TapHero(petIndex);
  Tap("btn_confirm");
  // Either the hero's countdown has started anew or the skill is no longer in use.
  Until([&] { return State().PetAt(petIndex).CD != 0 || !State().usingSkill; });
  return *this;
}

Arena& Arena::RetaliateFatally() {
  State().playerEffects.push_back(
      {.effectType = game::EffectType::petRetaliate, .petIndex = 1, .percent = 1, .element = game::Element::Fire});
  State().MonsterAt(1).currentHP = 1;
  return *this;
}

double Arena::Until(const std::function<bool()>& done) {
  const double start = Platform().clock.Milliseconds();
  // The limit is 60000 ms, after which the wait fails under this description.
  WaitUntil(done, "the battle to get there", 60000);
  return Platform().clock.Milliseconds() - start;
}

support::Scenario Vip() {
  support::Scenario scenario = support::Veteran();
  return scenario.With(
      [until = scenario.startTime + 86400](server::Account& account) { account.player.vipexpiry = until; });
}

}  // namespace test
