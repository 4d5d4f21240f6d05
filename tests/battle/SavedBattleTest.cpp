#include "rules/game/status.hpp"
#include "tests/battle/Skirmish.hpp"

namespace test {
namespace {

using namespace game;
using platform::Json;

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

std::optional<SavedBattle> Read(std::string_view text) {
  return SavedBattle::FromJson(Json::Parse(text).value_or(Json()), 127, CatalogueData());
}

TEST(SavedBattle, ComesBackWhole) {
  const Json file = SavedFile(), state = file.At(0)["state"];
  EXPECT_EQ(state["initStateTable"]["battleSetup"].Dump(), R"([[1,0,0,0,0],[0,3,0,0,0],"normal_900"])");
  EXPECT_EQ(state["initStateTable"]["lootSetup"].At(1).Dump(), R"([0,{"data":7,"type":"petplus"},0,0,0])");
  EXPECT_EQ(state["initStateTable"]["allyData"]["petlevel"].Int(), 2);
  EXPECT_EQ(state["gameStateTable"]["ballState"]["5"]["0"]["myColour"].Int(), 17);
  EXPECT_EQ(Read(file.Dump()).value().ToJson(127), file);
}

TEST(SavedBattle, IsRefusedWhenAnythingIsAmiss) {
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
    ASSERT_NE(text.find(sound), text.npos) << sound;
    EXPECT_FALSE(Read(text.replace(text.find(sound), sound.size(), damaged))) << damaged;
  }
}

}  // namespace
}  // namespace test
