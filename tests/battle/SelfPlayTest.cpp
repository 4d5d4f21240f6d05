// Seeded play with every shipped hero skill against every kind of monster skill, moving as early as the board allows.
#include "core/Services.hpp"
#include "tests/battle/Arena.hpp"

namespace test {
namespace {

using namespace game;

class SelfPlay : public testing::TestWithParam<int> {};

// Gives a random hero from slots 1 to 5 a random skill from the game data and no cool-down, then
// taps it. The loop presses confirm until no such button takes a touch, because a dialog left open
// would hold up the turn.
void CastAnything(Arena& arena, platform::Random& random) {
  const auto& skills = arena.Services().gameData.PetSkills();
  BattlePet& pet = arena.State().PetAt(random.Between(1, 5));
  pet.skill = std::next(skills.begin(), random.Between(0, static_cast<int>(skills.size()) - 1))->second;
  pet.CD = 0;
  arena.fighter.TapHero(pet.index);
  // The question, and then the refusal if there is one.
  while (!arena.Wait(50).FindTouchable("btn_confirm").empty()) arena.Tap("btn_confirm").Wait(1100);
}

TEST_P(SelfPlay, TheBoardAlwaysOpensAgainAndEachRoundIsClearedOnce) {
  platform::Random random(GetParam());
  Arena arena(support::Veteran().Seeded(GetParam()));
  arena.wire.Inject("endbattle.php", support::fault::Reply(platform::Json::Object({{"ret", 1}})));
  // Seeds 1 to 8 each get a different leader fate, since GetParam() % 16 leaves them unchanged.
  BattleSetup setup =
      SetupOf({{kTrickster, kSpawnBiter, kTrickster}, {kHexer, kThreeHits}, {0, kTrickster, 0, kTrickster}},
              kFireAtkAndHP + GetParam() % 16);
  // Three rounds of 111 coins make the 333 looked for at the end.
  setup.lootSetup.assign(3, RoundDrops{std::nullopt, LootDrop{"coin", 111}});
  arena.Enter(setup);

  for (int turns = 0; arena.fighter.AwaitTurn() == Outcome::MyTurn; ++turns) {
    ASSERT_LT(turns, 200);
    BattleState& state = arena.State();
    // One HP short of full: the team starts the turn healthy, yet a heal is not refused for full
    // HP.
    state.hp.currHP = state.hp.totalHP - 1;
    for (BattleMonster& monster : state.monsters) monster.currentHP = std::min(monster.currentHP, 1500.0);
    if (!state.Has(EffectType::petRetaliate) && GetParam() % 2 == 0) {
      state.playerEffects.push_back({EffectType::petRetaliate, 2, 1, false, 4});
    }
    if (random.Between(0, 1) == 0) CastAnything(arena, random);
    // A cast may have locked the board; the loop then waits for the next turn instead of moving.
    if (state.touchAllowed) arena.fighter.MakeGoodMove();
  }
  EXPECT_TRUE(arena.Sees("gamewon_cat.png"));
  EXPECT_TRUE(arena.Sees("333"));
  // Ten more seconds give a second report of the same win time to show up.
  EXPECT_EQ(arena.Wait(10000).wire.Count("endbattle.php"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SelfPlay, testing::Range(1, 9));

}  // namespace
}  // namespace test
