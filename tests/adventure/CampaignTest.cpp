// The campaign's rounds are whole, and its difficulty suits the teams that players have by then.

#include <gmock/gmock.h>

#include "core/Services.hpp"
#include "rules/utils/globalVariables.hpp"
#include "tests/support/Fighter.hpp"
#include "tests/support/Player.hpp"
#include "ui/Layout.hpp"
#include "ui/battle/BattleSceneParams.hpp"

namespace {

using platform::Json;
using Outcome = support::Fighter::Outcome;
using Heroes = std::vector<utils::PetInstance>;

// The file is an object keyed by the round's number as text, so round 3 is found under "3".
std::vector<Json> MonstersOfRound(support::Player& player, const std::string& instance, int round) {
  const Json rounds = player.Platform().resources.ReadJson(utils::InstanceRepository(instance, "rounds") + ".json");
  return rounds[std::to_string(round)]["monsters"].Items();
}

// Checks one round for its number of monsters, its total width on the screen and the existence of
// each drop.
void ExpectRoundIsWhole(support::Player& player, const std::string& instance, int round) {
  constexpr double kMonsterScale = 0.9;
  const utils::GameData& data = player.Services().gameData;
  const std::vector<Json> slots = MonstersOfRound(player, instance, round);
  EXPECT_TRUE(!slots.empty() && slots.size() <= game::kMonsterSlots);
  double width = 0;
  for (const Json& slot : slots) {
    // The lookup throws on an id that the instance does not define, which fails the test too.
    const std::string picture = data.Monsters(instance).at(slot["id"].Int()).pngfile + ".png";
    // The real picture is loaded to measure it, as the game data names the file but not its width.
    width += kMonsterScale * player.Platform().display.Stage().AddImage(RESOURCE_PETS_PATH + picture).Width();
    // A drop is written as kind^number: "pet^57" splits into "pet" and 57.
    const std::vector<std::string> drop = utils::split("^", slot["drop"].Text());
    const int number = utils::ToInt(drop.at(1));
    EXPECT_THAT(drop[0], testing::AnyOf("coin", "pet", "petplus", "fate"));
    // For coins the number refers to no record, so there is nothing to look up. A fate is sought
    // among the fates, and both pet and petplus among the heroes.
    EXPECT_TRUE(drop[0] == "coin" ||
                (drop[0] == "fate" ? data.Fates().contains(number) : data.Pets().contains(number)));
  }
  // The monsters stand side by side, so their scaled widths together must not exceed the screen.
  EXPECT_LE(width, APP_WIDTH);
}

TEST(Campaign, EveryRoundFitsTheScreenAndDropsOnlyWhatExists) {
  support::Player player(support::Veteran());
  const utils::GameData& data = player.Services().gameData;
  for (const char* type : {"normal", "activity"}) {
    for (const auto& [place, instance] : data.Instances(type)) {
      if (instance == utils::NormalInstanceId(0)) continue;
      for (const auto& [number, battle] : data.Battles(instance)) {
        SCOPED_TRACE(battle.battleID);
        for (const int round : battle.rounds) ExpectRoundIsWhole(player, instance, round);
      }
    }
  }
}

/// One hero of each element in the given form, with no fates and no ally.
Heroes Starters(int form, int level) {
  Heroes team;
  // The families begin four ids apart, so form 2 gives 2, 6, 10, 14 and 18. A form above 4 would
  // run into the next family.
  for (const int family : {1, 5, 9, 13, 17}) team.push_back({.petid = family + form - 1, .level = level});
  return team;
}

// The two empty entries keep the team at five places.
Heroes AfterTheTutorial() { return {{.petid = TUT_ID::LOMIYA, .level = 2}, {.petid = 193}, {.petid = 5}, {}, {}}; }

// A victory is the default outcome, so a row in the table names its outcome when a defeat is
// expected.
struct Trial {
  std::string instance;
  int battle = 0;
  Heroes team;
  Outcome outcome = Outcome::Won;
};

// GoogleTest finds this by its name and prints a failing case as normal_001_5 instead of raw
// bytes.
void PrintTo(const Trial& trial, std::ostream* out) { *out << trial.instance << "_" << trial.battle; }

class Difficulty : public testing::TestWithParam<Trial> {};

TEST_P(Difficulty, SuitsAFairPlayerWhoCastsNoSkill) {
  const auto& [instance, battle, team, outcome] = GetParam();
  support::Player player(support::Veteran().With([](server::Account& account) { account.player.pvp_rank = 1; }));
  // The battle is entered without a start request, so the server has none to close. A fixed reply
  // lets the client finish.
  player.wire.Inject("endbattle.php", support::fault::Reply(Json::Object({{"ret", 1}})));
  std::string setup;
  for (const int round : player.Services().gameData.Battles(instance).at(battle).rounds) {
    std::vector<int> ids;
    for (const Json& slot : MonstersOfRound(player, instance, round)) ids.push_back(slot["id"].Int());
    // Fills the free places with 0, because each round must list the same number of ids.
    ids.resize(game::kMonsterSlots);
    // Each round adds one section that ends in a bar, and the sections follow the order in which
    // the battle lists its rounds.
    setup += fmt::format("{},?,0,0,0,0,0,|,", fmt::join(ids, ","));
  }
  // Normally chosen on the pages that this test skips, so both ids are set by hand before the
  // battle is entered.
  player.Services().globals.Instance_ID = instance;
  player.Services().globals.Battle_ID = battle;
  ui::battle::EnterBattle(player.Game(), {setup, instance, team, {}});
  support::Fighter fighter(player);
  // The fighter reads the battle's state, which holds no heroes until the scene has set them up.
  player.WaitUntil([&] { return !fighter.State().pets.empty(); }, "the battle");
  EXPECT_EQ(fighter.FightToTheEnd(), outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Campaign, Difficulty,
    testing::Values(Trial{"normal_001", 1, AfterTheTutorial()}, Trial{"normal_001", 5, Starters(1, 1)},
                    Trial{"normal_002", 5, Starters(1, 9)}, Trial{"normal_003", 5, Starters(1, 18)},
                    Trial{"normal_004", 5, Starters(1, 28)}, Trial{"normal_005", 5, Starters(2, 38)},
                    Trial{"normal_006", 5, Starters(2, 50)}, Trial{"normal_007", 5, Starters(3, 50)},
                    Trial{"normal_008", 1, Starters(2, 45)}, Trial{"normal_008", 7, Starters(3, 70)},
                    Trial{"normal_008", 7, Starters(1, 5), Outcome::Lost}, Trial{"activity_001", 3, Starters(2, 45)},
                    Trial{"activity_002", 3, Starters(2, 50)}, Trial{"activity_003", 3, Starters(3, 50)},
                    Trial{"activity_003", 4, Starters(1, 30), Outcome::Lost}));

}  // namespace
