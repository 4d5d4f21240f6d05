/*
 * Checks that a battle survives being written as JSON and read back, and that a damaged file is
 * refused. SavedFile builds a battle in its second round and writes it through SavedBattle::Of and
 * ToJson; Read parses text and hands it to FromJson with the same version and the catalogue. The
 * tests compare single fields, the whole round trip, a file in the older form, and copies of the
 * file with one detail changed.
 */
#include "rules/game/status.hpp"
#include "tests/battle/Skirmish.hpp"

namespace test {
namespace {

using namespace game;
using platform::Json;

// Each part gives the file something to lose: an empty hero place, a round with a gap, an ally,
// plus and dead balls, a seal and reduced HP. The last test replaces pieces of this file's text,
// so changing a value here can break its table.
Json SavedFile() {
  BattleSetup setup = SetupOf({{kFrail}, {0, kBiter}}, kFireAtkAndHP);
  setup.petsSetup[2] = {};
  setup.lootSetup = {{}, {std::nullopt, LootDrop{"petplus", 7}}};
  setup.allyData = {.uid = 5, .nickname = "小梅", .level = 9, .hero = {.petid = kWood, .level = 2}, .isfriend = true};
  Skirmish state(setup);
  LayOver(state.board, {"rRdbgP"});
  game_SealPetSkills(state, {{1, 3}});
  state.currentRound = 2;
  state.hp.currHP = 700;
  return SavedBattle::Of(state, 4, {50, 1, 2}).ToJson(127);
}

// Text that does not parse becomes an empty Json, so it is refused like any other bad file and
// nothing is thrown.
std::optional<SavedBattle> Read(std::string_view text) {
  return SavedBattle::FromJson(Json::Parse(text).value_or(Json()), 127, CatalogueData());
}

TEST(SavedBattle, ComesBackWhole) {
  const Json file = SavedFile(), state = file.At(0)["state"];
  // Rounds are filled up to five places with 0, and kBiter is written as its number, 3.
  EXPECT_EQ(state["initStateTable"]["battleSetup"].Dump(), R"([[1,0,0,0,0],[0,3,0,0,0],"normal_900"])");
  EXPECT_EQ(state["initStateTable"]["lootSetup"].At(1).Dump(), R"([0,{"data":7,"type":"petplus"},0,0,0])");
  EXPECT_EQ(state["initStateTable"]["allyData"]["petlevel"].Int(), 2);
  // The keys are column, then row, both from 0, so this is the last ball of the top row. A plus
  // ball is written as its colour and 11: R is 12, and P, the sixth colour, is 17.
  EXPECT_EQ(state["gameStateTable"]["ballState"]["5"]["0"]["myColour"].Int(), 17);
  EXPECT_EQ(Read(file.Dump()).value().ToJson(127), file);
}

TEST(SavedBattle, AFileThatAnEarlierBuildWroteLoadsAndIsWrittenAgainAsItWas) {
  // As the game wrote it before the file's records were declared; the ally's hero has its level and fate under their
  // own names.
  const std::string old =
      R"([{"currLoots":{"fatecount":2,"gold":50,"petcount":1},)"
      R"("state":{"gameStateTable":{"ballState":{"0":{"0":{"myColour":1},"1":{"myColour":7},"2":{"myColour":5},)"
      R"("3":{"myColour":4},"4":{"myColour":7}},"1":{"0":{"myColour":12},"1":{"myColour":4},"2":{"myColour":7},)"
      R"("3":{"myColour":5},"4":{"myColour":4}},"2":{"0":{"myColour":7},"1":{"myColour":5},"2":{"myColour":4},)"
      R"("3":{"myColour":7},"4":{"myColour":5}},"3":{"0":{"myColour":2},"1":{"myColour":7},"2":{"myColour":5},)"
      R"("3":{"myColour":4},"4":{"myColour":7}},"4":{"0":{"myColour":3},"1":{"myColour":4},"2":{"myColour":7},)"
      R"("3":{"myColour":5},"4":{"myColour":4}},"5":{"0":{"myColour":17},"1":{"myColour":5},"2":{"myColour":4},)"
      R"("3":{"myColour":7},"4":{"myColour":5}}},"currentRound":2,"totalTurns":0},)"
      R"("initStateTable":{"allyData":{"atk_bo":3,"hp_bo":0,"isfriend":true,"level":9,"nickname":"小梅",)"
      R"("petfate":12,"petid":903,"petlevel":2,"pvp_rank":1,"reg_bo":0,"skilllevel":1,"uid":5},"battleID":4,)"
      R"("battleSetup":[[1,0,0,0,0],[0,3,0,0,0],"normal_900"],"instanceBalls":[1,2,3,4,5,6],)"
      R"("instanceID":"normal_900","lootSetup":[[0,0,0,0,0],[0,{"data":7,"type":"petplus"},0,0,0]],)"
      R"("petsSetup":[{"atk_bo":4,"fateid":901,"hp_bo":5,"level":7,"petid":901,"reg_bo":6,"skilllevel":2},)"
      R"({"atk_bo":0,"fateid":-1,"hp_bo":0,"level":1,"petid":902,"reg_bo":0,"skilllevel":1},{"atk_bo":0,)"
      R"("fateid":-1,"hp_bo":0,"level":1,"petid":-1,"reg_bo":0,"skilllevel":1},{"atk_bo":0,"fateid":-1,"hp_bo":0,)"
      R"("level":1,"petid":904,"reg_bo":0,"skilllevel":1},{"atk_bo":0,"fateid":-1,"hp_bo":0,"level":1,)"
      R"("petid":905,"reg_bo":0,"skilllevel":1}]},"petsStateTable":{"petCDStates":[3,3,3,3,3],)"
      R"("petSealStates":[{"duration":3,"petIndex":1}]},"playerStateTable":{"currentPlayerHP":700,)"
      R"("totalPlayerHP":5000}},"version":127}])";
  const std::optional<SavedBattle> saved = Read(old);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->setup.petsSetup[0],
            (utils::PetInstance{
                .petid = 901, .level = 7, .fateid = 901, .skilllevel = 2, .atk_bo = 4, .hp_bo = 5, .reg_bo = 6}));
  // An empty place is written with petid -1 and must read back equal to a fresh PetInstance.
  EXPECT_EQ(saved->setup.petsSetup[2], utils::PetInstance());
  const utils::AllyRecord ally = saved->setup.allyData.value();
  // The ally's record holds two levels: petlevel is the hero's 2, while level is the player's 9.
  EXPECT_EQ(ally.hero, (utils::PetInstance{.petid = 903, .level = 2, .fateid = 12, .atk_bo = 3}));
  EXPECT_EQ(std::tie(ally.uid, ally.level, ally.nickname, ally.isfriend), std::tuple(5, 9, "小梅", true));
  EXPECT_EQ((saved->ballState[{5, 0}]), 17);
  // Compared as text, so the order of the keys and the form of the numbers must stay the same too.
  EXPECT_EQ(saved->ToJson(127).Dump(), old);
}

TEST(SavedBattle, IsRefusedWhenAnythingIsAmiss) {
  // Each pair replaces a sound piece of the file with one that must be refused. Round 3 is past
  // the two rounds and 0 is before the first; 1e30 fits no int; colour 11 lies between the plain
  // and the plus balls, and 18 would be a dead ball with a plus. A hero index of 6 exceeds the
  // team of five, and dropping one cool-down leaves four for it. The last pair breaks the JSON
  // itself.
  const std::pair<std::string_view, std::string_view> damages[] = {
      {R"("version":127)", R"("version":126)"},
      {R"("currentRound":2)", R"("currentRound":3)"},
      {R"("currentRound":2)", R"("currentRound":0)"},
      {R"("totalTurns":0)", R"("totalTurns":1e30)"},
      {R"("myColour":17)", R"("myColour":11)"},
      {R"("myColour":17)", R"("myColour":18)"},
      {R"("ballState":{"0")", R"("ballState":{"9")"},
      {R"("petIndex":1)", R"("petIndex":6)"},
      {R"("petCDStates":[3,)", R"("petCDStates":[)"},
      {R"("petid":901)", R"("petid":77)"},
      {R"("instanceID":"normal_900")", R"("instanceID":"../../x")"},
      {"currentPlayerHP", "hp"},
      {"currLoots", "loot"},
      {"[{", "[["},
  };
  for (const auto& [sound, damaged] : damages) {
    std::string text = SavedFile().Dump();
    // Without this, a piece no longer in the file would make replace throw instead of naming the
    // stale entry.
    ASSERT_NE(text.find(sound), text.npos) << sound;
    EXPECT_FALSE(Read(text.replace(text.find(sound), sound.size(), damaged))) << damaged;
  }
}

}  // namespace
}  // namespace test
