// What the server refuses, whatever the pages would have allowed.

#include "tests/growth/Grower.hpp"

namespace support {
namespace {

TEST(GrowthServer, RefusesWhatIsNotThePlayersToSpendAndChangesNothing) {
  // Heroes get uids 101 to 104 and cards 201 to 204, next to leader 100. Some stocks stop just
  // short, such as 99 ash where 100 are needed, while P1 has its full 10.
  Grower player(
      Owning({{.petid = 1, .level = 30, .fateid = 1}, {.petid = 57, .locked = true}, {.petid = 72}, {.petid = 4}},
             {{.fateid = 4, .exp = 500}, {.fateid = 1, .locked = true}, {.fateid = 3}, {.fateid = 1}})
          .WithGold(1000)
          .With([](server::Account& account) {
            account.fragments = {{"P1", 10}, {"F2", 6}, {"fateallfit", 50}, {"petallfitash", 99}};
          }));
  // Posts a signed request straight to the server, past the pages and their checks, and returns
  // its ret: 1 for a request carried out, 5 for a refusal.
  const auto ret = [&](const std::string& path, const std::string& fields) {
    const auto response = player.Server().Respond(
        {.method = "POST", .url = "http://host/vtmob_ios127/" + path + ".php", .body = player.SignedBody(fields)});
    return platform::Json::Parse(response.body).value()["ret"].Int();
  };
  // Among the rules broken are a hero as its own food, the same food twice, the locked hero 102
  // and the leader 100. Card 201 is full and 204 is its material, so that rank-up fails for the
  // 2500 gold it costs. F2 lacks fragments of its own kind, and 50 all-fit ones cannot make up for
  // it. Team lists fail on a sixth team, a repeated hero, a single entry, an unknown uid, and -2
  // where an empty slot is -1.
  for (const auto& [path, fields] : std::vector<std::pair<std::string, std::string>>{
           {"pets/upgrade_pet", "petuid=104&food="},
           {"pets/upgrade_pet", "petuid=104&food=104"},
           {"pets/upgrade_pet", "petuid=104&food=103;103"},
           {"pets/upgrade_pet", "petuid=104&food=103;102"},
           {"pets/upgrade_pet", "petuid=104&food=100"},
           {"pets/upgrade_pet", "petuid=101&food=103"},
           {"pets/reincar_pet", "petuid=101&material="},
           {"pets/reincar_pet", "petuid=102&material="},
           {"pets/reincar_pet", "petuid=103&material=103"},
           {"fate/fateenhance", "fateuid=201&food=201"},
           {"fate/fateenhance", "fateuid=201&food=202"},
           {"fate/fateenhance", "fateuid=203&food=204"},
           {"fate/fateenhance", "petuid=104&food=204"},
           {"fate/upgrade_fate", "fateuid=201&food=204"},
           {"fate/transfer_fate_from_card", "topet=101&fateuid=204"},
           {"fate/transfer_fate_from_card", "topet=104&fateuid=202"},
           {"fate/transfer_fate_from_pet", "topet=101&frompet=101"},
           {"fate/transfer_fate_from_pet", "topet=101&frompet=104"},
           {"fragment/combine_fragment", "type=P1"},
           {"fragment/combine_fragment", "type=F2&use_allfit=true"},
           {"fragment/combine_fragment", "type=fateallfit"},
           {"fragment/combine_ash", "type=pet"},
           {"fragment/decompose_pet", "pet_uid=100"},
           {"fragment/decompose_pet", "pet_uid=104"},
           {"user/set_team_all", "teamid=6&teamlist=100;-1;-1;-1;-1"},
           {"user/set_team_all", "teamid=2&teamlist=100;100;-1;-1;-1"},
           {"user/set_team_all", "teamid=2&teamlist=100"},
           {"user/set_team_all", "teamid=2&teamlist=999999;-1;-1;-1;-1"},
           {"user/set_team_all", "teamid=2&teamlist=-1;101;-2;-1;-1"},
           {"user/set_team_all", "teamid=2&teamlist=-1;101;999;-1;-1"},
       }) {
    EXPECT_EQ(ret(path, fields), 5) << path << " " << fields;
  }
  // Refused requests must leave the account as the client still holds it.
  player.ExpectInStep();
  // A reincarnation's material may stay in a team after it is gone, and the game sends the team as it holds it.
  player.EditOnServer([](server::Account& account) { account.player.teams[1] = {-1, 999, 101, -1, -1}; });
  // Uid 999 belongs to no hero, yet team 2 already held it, so the save is accepted.
  EXPECT_EQ(ret("user/set_team_all", "teamid=2&teamlist=-1;999;101;-1;-1"), 1);
  EXPECT_EQ(ret("user/set_team_all", "teamid=3&teamlist=-1;999;101;-1;-1"), 5) << "but only in its own team";

  // The tutorial's own report of this step is dropped behind the save.
  player.EditOnServer([](server::Account& account) {
    account.tutstep = TUT_STEP::TEAM_FORMATION;
    account.pets[104].petid = TUT_ID::TEAM_FORMATION;
  });
  // Saving team 1 with hero 104 in it is enough to move the tutorial step on; no separate report
  // is sent here.
  EXPECT_EQ(ret("user/set_team_all", "teamid=1&teamlist=100;-1;-1;-1;104"), 1);
  EXPECT_EQ(player.OnServer().tutstep, TUT_STEP::HERO_UPGRADE);
}

}  // namespace
}  // namespace support
