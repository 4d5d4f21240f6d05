// The fight rules, against numbers that were worked out apart from them: by hand, and by fight_model.py.
#include "platform/Files.hpp"
#include "protocol/pvp_ladder.hpp"
#include "rules/game_pvp/PvPFight.hpp"
#include "rules/game_pvp/pvpFateskills.hpp"

namespace game_pvp {
namespace {

using platform::Json;
using testing::ElementsAre;

// Every call makes a new generator, so the draws start at the beginning of the seed's stream. Both
// bounds can be drawn, as the ones and sixes below show.
std::vector<double> Draws(double seed, int count, double lo, double hi) {
  mersenne_twister mt(seed);
  std::vector<double> draws(count);
  for (double& draw : draws) draw = mt.mt_random(lo, hi);
  return draws;
}

TEST(Generator, GivesTheServersStream) {
  EXPECT_THAT(Draws(1, 12, 1, 6), ElementsAre(1, 1, 4, 6, 1, 1, 2, 2, 2, 1, 1, 6));
  EXPECT_THAT(Draws(42, 12, 1, 6), ElementsAre(4, 4, 5, 6, 1, 6, 6, 6, 1, 5, 2, 4));
  EXPECT_THAT(Draws(0, 12, 1, 6), ElementsAre(5, 6, 5, 3, 2, 4, 5, 4, 4, 5, 1, 3));
  EXPECT_THAT(Draws(1, 5, 80, 120), ElementsAre(110, 120, 104, 99, 109));
  // A seed of -1 acts like 2147483647, which is what its low 31 bits give.
  EXPECT_EQ(Draws(-1, 12, 1, 1000), Draws(2147483647, 12, 1, 1000));

  // The generator refills its state every 624 words. Indexes 623 and 624 lie on either side of the
  // first refill, and 1249 comes just after the second, so a slip in the refill shows up here.
  const std::vector<double> words = Draws(1, 1250, 0, 2147483647);
  EXPECT_THAT((std::array{words[623], words[624], words[1249]}), ElementsAre(1985626395, 556046905, 425163994));
}

class Fight : public testing::Test {
 protected:
  // Writes the changed entry back into the fixture that data_ reads from. The cache has to be
  // cleared as well, or a repository that was already loaded would keep its old values.
  void Change(const std::string& repository, std::string_view key, const Json& value) {
    fixture_.Set("repository/" + repository, fixture_["repository/" + repository].Set(key, value));
    data_.ClearCache();
  }

  static PvPPetRecord Hero(int petid, int fateid = utils::kNone) {
    return utils::PetInstance{.petid = petid, .level = 50, .fateid = fateid};
  }

  Json fixture_ = platform::Directory(platform::DefaultResourceDirectory()).ReadJson("../fixtures/fights.json");
  // Reads fixture_ at the time of the question, not when data_ is built, which is what lets Change
  // work in the middle of a test.
  utils::GameData data_{[this](const std::string& name) { return fixture_[name]; }};
};

// A side without balls becomes an empty string, so the slash in a round's text still tells the two
// sides apart.
std::string Spell(const std::optional<Balls>& balls) { return balls ? fmt::format("{}", fmt::join(*balls, "")) : ""; }

TEST_F(Fight, EveryRoundAgreesWithTheSecondModel) {
  ASSERT_GT(fixture_["fights"].Size(), 0u);
  for (const Json& expected : fixture_["fights"].Items()) {
    // Names the setting, seed included, with any failure in the loop, so that the one fight can be
    // run again.
    SCOPED_TRACE(expected["setting"].Dump());
    PvPBattleSetting setting;
    ASSERT_TRUE(protocol::json::Read(expected["setting"], setting));
    PvPFight fight(data_, protocol::DecodeReply<PvPTeamRecord>(expected["team1"]),
                   protocol::DecodeReply<PvPTeamRecord>(expected["team2"]), setting);
    Json rounds = Json::Array();
    while (!fight.GetWinner()) {
      const PvPRoundRecord round = fight.CalculateRoundResult();
      // The HP are those after the round. Balls 1, 2, 3 against none, with 900 and 850 HP left,
      // read "123/ 900:850".
      rounds.Push(fmt::format("{}/{} {}:{}", Spell(round.team1.RandomedBalls), Spell(round.team2.RandomedBalls),
                              fight.Team1().playerStats.currentHP, fight.Team2().playerStats.currentHP));
    }
    // The whole list is compared at once, so a fight that ends a round early or late fails as
    // well.
    EXPECT_EQ(rounds.Dump(), expected["rounds"].Dump());
    EXPECT_EQ(fight.GetWinner(), expected["winner"].Int());
  }
}

TEST_F(Fight, RunningOutOfRoundsGoesToTheDefenderWhateverTheHP) {
  // A tenth of the damage keeps both sides alive to the last round. Two heroes against one make
  // sure that the attacker has more HP, and still loses.
  PvPFight fight(data_, {.pvp_rank = 1, .pets = {Hero(22), Hero(23)}}, {.pvp_rank = 1, .pets = {Hero(22)}},
                 {.seed = 1, .damageModifier = 0.1});
  int rounds = 0;
  for (; !fight.GetWinner(); ++rounds) fight.CalculateRoundResult();
  EXPECT_EQ(rounds, 14);
  EXPECT_GT(fight.Team1().playerStats.currentHP, fight.Team2().playerStats.currentHP);
  EXPECT_GT(fight.Team2().playerStats.currentHP, 0);
  EXPECT_EQ(fight.GetWinner(), 2);
}

TEST_F(Fight, ADebuffWithoutDurationIsInfiniteButHarmless) {
  Change("pets/petskills_repo", "13", fixture_["repository/pets/petskills_repo"]["13"].Set("duration", 0));
  PvPFight fight(data_, {.pvp_rank = 1, .pets = {Hero(13)}}, {.pvp_rank = 1, .pets = {Hero(22)}}, {.seed = 1});
  // Either winner will do; what counts is that the fight comes to an end.
  EXPECT_THAT(fight.Decide(), testing::AnyOf(1, 2));
}

TEST_F(Fight, BonusesFollowBinaryRounding) {
  const PvPUtils stats(data_);
  // EXPECT_EQ allows doubles no tolerance, so a result that is off in its last bit fails.
  EXPECT_EQ(stats.GetTeamBonusStats({.rank = 2, .atkBonus = 3, .sameFateCount = 2}).atkBonus, 1.189);
  EXPECT_EQ(stats.GetTeamBonusStats({.rank = 1, .atkBonus = 2, .sameFateCount = 3}).atkBonus, 1.172);

  Change("pets/pets_repo", "1", fixture_["repository/pets/pets_repo"]["1"].Set("Max_HP", 100));
  EXPECT_EQ(stats.CalculatPetsStats({Hero(1)}, stats.GetTeamBonusStats({.rank = 2})).at(0).hp, 114);

  // 0.57 × 100 falls just short of 57.
  const PvPFateEffectTable below57 = pvpFateskills::CalculateFateSkillBonusTable(data_, 6);
  // As a double, 0.57 × 100 is 56.99999999999999, so a side at 57 % still counts as below 57 and
  // gets 1.8. At 58 % the multiplier is back to 1.
  EXPECT_EQ(pvpFateskills::GetMultiplier(below57, {"buffOnHP", "Atk", nullptr, 57.0 / 100}), 1.8);
  EXPECT_EQ(pvpFateskills::GetMultiplier(below57, {"buffOnHP", "Atk", nullptr, 58.0 / 100}), 1);
}

// Hero 5 is a Fire hero of the type Blood, with 555 attack, 955 HP and 125 recovery; fate 1 gives it 135 %.
TEST_F(Fight, ThePagesLetTheFirstHeroPresentLeadAndKeepTheLastFightsModifiers) {
  const PvPTeamRecord team{.pvp_rank = 1, .pets = {{}, Hero(5, 1), {}, Hero(5, 1)}};
  PvPUtils stats(data_);
  const PvPDisplayNumbers numbers = stats.GetMyTeamDisplayNumber(team);
  // One hero has 555 × 1.35 = 749.25 attack, cut to 749. Both are Fire, so the sum stands in the
  // first of the five places.
  EXPECT_THAT(numbers.attack, ElementsAre(2 * 749, 0, 0, 0, 0));
  EXPECT_EQ(numbers.Regen, 250);
  EXPECT_EQ(numbers.SameFate, 0);
  EXPECT_EQ(numbers.HP, 9540 + 1200);
  // The starting state leaves out the fate's share of HP that the page shows: 7067 × 1.35 =
  // 9540.45, the 9540 above. The extra 1200 is added after that in both.
  EXPECT_EQ(stats.StartingState(1, team).playerStats.maxHP, 7067 + 1200);

  stats.SetConstant({.hpModifier = 1.5, .extraHP = 7});
  // Both heroes have 955 × 1.35 × 2 = 2578.5 HP. Times 1.5 that is 3867.75, cut to 3867 only at
  // the end, before the extra 7.
  EXPECT_EQ(stats.GetMyTeamDisplayNumber(team).HP, 3867 + 7);
}

TEST_F(Fight, OnlyARecordThatTheDataKnowsCanBeReplayed) {
  // The record has an empty slot in the middle and an unknown fate on its third hero, and is still
  // sound. The same unknown fate on the first hero is among the faults below.
  const PvPTeamRecord team{.pvp_rank = 1, .pets = {Hero(1, 1), {}, Hero(2, 999)}};
  const PvPBattleRecord sound{.team1 = team, .team2 = team, .winner = 2};
  EXPECT_TRUE(CanReplay(data_, sound));
  // An empty slot is sent as null, so the heroes after it keep their places.
  EXPECT_TRUE(protocol::EncodeReply(protocol::SimulationReport::Of(sound))["team1"]["pets"].At(1).IsNull());

  const std::vector<std::function<void(PvPBattleRecord&)>> faults{
      [](auto& record) { record.winner = 0; },
      [](auto& record) { record.team1.pets.clear(); },
      [](auto& record) { record.team2.pets = {{}}; },
      [](auto& record) { record.team2.pets.resize(6); },
      [](auto& record) { record.team2.pets[2].petid = 999; },
      [](auto& record) { record.team1.pets[0].fateid = 999; },
      [](auto& record) { record.team2.pvp_rank = 4; },
  };
  for (std::size_t i = 0; i < faults.size(); ++i) {
    // Each fault starts from a fresh copy, so a refusal can only come from that one change. The
    // index printed on failure tells which it was.
    PvPBattleRecord record = sound;
    faults[i](record);
    EXPECT_FALSE(CanReplay(data_, record)) << i;
  }
  PvPBattleSetting partial;
  EXPECT_FALSE(protocol::json::Read(protocol::EncodeReply(sound.setting).Erase("seed"), partial));
  // A failed read must leave the setting at its defaults, not half filled.
  EXPECT_EQ(partial, PvPBattleSetting());
}

TEST(Report, CarriesEachHeroOfBothSidesWithItsLevelAsLevel) {
  // The ids and levels arrive as text here and the level under the name "petlevel"; the report
  // must give numbers and call it "level". The bonuses are missing and have to come out as 0.
  const Json hero = Json::Object({{"petid", "7"}, {"petlevel", "30"}, {"fateid", -1}, {"skilllevel", 2}});
  const Json team =
      Json::Object({{"nickname", "甲"}, {"pvp_rank", 3}, {"atk_up_times", 1}, {"pets", Json::Array().Push(hero)}});
  const Json reply = Json::Object({{"myteam", team}, {"opponent", team}, {"winner", 2}});
  const auto arena = protocol::DecodeReply<protocol::ArenaBattle::Reply>(reply);
  const auto ladder = protocol::DecodeReply<protocol::LadderBattle::Reply>(reply);
  // The optional teams are dereferenced right below, so the test must stop here if one is empty.
  ASSERT_TRUE(arena.myteam && ladder.myteam && ladder.opponent);
  const struct {
    const char* what;
    PvPTeamRecord team1, team2;
  } cases[] = {{"arena", *arena.myteam, arena.opponent}, {"ladder", *ladder.myteam, *ladder.opponent}};
  for (const auto& each : cases) {
    const Json report =
        protocol::EncodeReply(protocol::SimulationReport::Of({.team1 = each.team1, .team2 = each.team2, .winner = 2}));
    for (const char* side : {"team1", "team2"}) {
      // The text is compared as a whole, so a field too many, or a number sent as text, fails too.
      EXPECT_EQ(report[side]["pets"].At(0).Dump(),
                R"({"atk_bo":0,"fateid":-1,"hp_bo":0,"level":30,"petid":7,"reg_bo":0,"skilllevel":2})")
          << each.what << side;
      EXPECT_EQ(report[side]["nickname"].Text(), "甲") << each.what << side;
    }
  }
}

TEST(Usability, FatesAndSkillsThatDoNothingInPvPAreMarked) {
  // These ids mark the edges of a span: 105 and 122 are unusable, while their neighbours 104 and
  // 123 are not.
  for (const auto& [id, usable] : {std::pair(104, true), {105, false}, {122, false}, {123, true}}) {
    EXPECT_EQ(IsFatePvPUsable({.fateSkillID = id, .skillType = "buff"}), usable) << id;
  }
  EXPECT_FALSE(IsFatePvPUsable({.fateSkillID = 1, .skillType = "move"}));
  EXPECT_TRUE(IsSkillPvPUsable({.skillType = "delay"}));
  EXPECT_FALSE(IsSkillPvPUsable({.skillType = "transform"}));
}

}  // namespace
}  // namespace game_pvp
