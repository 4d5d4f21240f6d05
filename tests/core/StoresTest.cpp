// The stores of the player's data, and the gallery's history.

#include "protocol/synchronize.hpp"
#include "tests/core/CoreFixture.hpp"

namespace test {
namespace {

using utils::Side;
using Orders = std::vector<std::pair<std::string, std::vector<int>>>;

// Keeps the order of the list, so that one comparison checks both who is in it and how it is
// sorted.
std::vector<int> UidsOf(const std::vector<utils::AllyRecord>& allies) {
  std::vector<int> uids;
  for (const auto& ally : allies) uids.push_back(ally.uid);
  return uids;
}

class Stores : public CoreFixture {
 protected:
  // The localization file has to be shipped before Reload, which is what brings its texts into
  // use; the login comes last, when the files are in place.
  Stores() {
    Ship("repository/setting/game_constants", J(R"({"FRIEND_USE_INTERVAL": 3600, "PVP_LEVEL_REQ": 15,
         "BUY_STAMP_COST1": 2, "BUY_STAMP_COST2": 4, "BUY_STAMP_COST3": 6})"));
    Ship("repository/pets/pets_repo", J(R"({"3": {"PetID": "P0003", "Type": "Blood", "Attribute": "Fire", "Rarity": 5,
         "Cost": 9, "Max_LV": 1, "Max_ATK": 50, "Max_HP": 5000}})"));
    Ship("repository/localization_data", J(R"({"instance_gold_up": {"zh-tw": "金"}, "countdown_time": {"zh-tw": "期間"},
         "no_countdown": {"zh-tw": "無"}})"));
    services_->LOCALIZATION.Reload();
    LogIn();
  }
};

TEST_F(Stores, HeroesSortByEveryKeyWithAnUnknownKindLast) {
  core::PetsInv& pets = Local().PetsInv;
  // The second field is the level and the seventh the kind, so hero 10 is of the unknown kind 77.
  // The row of seven fields is accepted, while "14;1;0", the empty text and the number 5 are
  // dropped without harm to the rest.
  pets.InitInventory(protocol::PayloadOf<protocol::PetCategory>(
      J(R"(["10;9;0;0;-1;0;77;1;0;0;0", "11;1;0;2;-1;0;2;1;0;0;0", "12;2;0;0;-1;0;3;1;0;0;0",
                           "13;50;0;1;-1;0;1", "14;1;0", "", 5])")));
  // Hero 10 comes last only where the order needs its kind. By uid it leads, and by level its 9
  // puts it behind the 50 of hero 13 and before the 2 of hero 12.
  const Orders orders{{"attr", {13, 12, 11, 10}}, {"type", {13, 12, 11, 10}}, {"cost", {12, 13, 11, 10}},
                      {"atk", {13, 11, 12, 10}},  {"hp", {12, 13, 11, 10}},   {"lvl", {13, 10, 12, 11}},
                      {"uid", {10, 11, 12, 13}},  {"lock", {13, 10, 11, 12}}};
  for (const auto& [key, order] : orders) EXPECT_EQ(pets.GetSortedPetsList(key), order) << key;

  // The sorted list is kept for its key, and a change through the pointer does not reach it.
  // Removing a hero makes the next call sort afresh, and only then does the lock of 12 move it to
  // the front, before 13.
  pets.GetPetByUID(12)->locked = true;
  EXPECT_THAT(pets.GetSortedPetsList("lock"), ElementsAre(13, 10, 11, 12)) << "a lock alone does not sort again";
  pets.RemovePetByUID(10);
  EXPECT_THAT(pets.GetSortedPetsList("lock"), ElementsAre(12, 13, 11));
}

TEST_F(Stores, MaterialsAreNeitherLockedNorAlreadyChosenAndAPvPTeamHasNoKindTwice) {
  core::PetsInv& pets = Local().PetsInv;
  // The uid 3 is added twice but counted once, so three heroes of one kind are held. Hero 1 is
  // locked, which leaves 2 and 3 as material; with 2 already chosen the answer is 3, and with both
  // chosen it is null.
  for (const int uid : {1, 2, 3, 3}) pets.AddPet({.petid = kKnight, .uid = uid, .locked = uid == 1});
  EXPECT_EQ(pets.GetPetsCount(), 3);
  EXPECT_EQ(pets.GetDistinctPetsCount(), 1);
  EXPECT_EQ(pets.GetPetByPetID(kKnight, {2}, true)->uid, 3);
  EXPECT_EQ(pets.GetPetByPetID(kKnight, {2, 3}, true), nullptr);
  // Empty places of -1 and uids that the bag does not hold, here 98 and 99, do not make a team
  // invalid. Putting hero 2 in the last place does, because it is of the same kind as hero 1.
  Local().PvPTeam = {1, 98, 99, -1, -1};
  EXPECT_TRUE(Local().ValidPvPTeam());
  Local().PvPTeam[4] = 2;
  EXPECT_FALSE(Local().ValidPvPTeam());
}

TEST_F(Stores, FatesSortByEveryKeyWithAnUnknownKindLast) {
  core::FateInv& fates = Local().FateInv;
  // Fate 20 has the unknown kind 77, and "24" is dropped for want of its other fields. Only fate
  // 22 has a 1 in its last field, which puts it first in the "lock" order, with the others
  // following by uid.
  fates.InitInventory(
      protocol::PayloadOf<protocol::FateCategory>(J(R"(["20;77;0;0", "21;2;0;0", "22;3;40;1", "23;1;0;0", "24"])")));
  const Orders orders{{"rank", {22, 21, 23, 20}},
                      {"attr", {23, 21, 22, 20}},
                      {"type", {22, 21, 23, 20}},
                      {"lock", {22, 20, 21, 23}},
                      {"fateid", {23, 21, 22, 20}}};
  for (const auto& [key, order] : orders) EXPECT_EQ(fates.GetSortedFateList(key), order) << key;
  // The list may name a fate of an unknown kind, 20, and one that is not held, 99; the sum still
  // comes out at 500.
  EXPECT_EQ(fates.GetFoodSupplyExp({20, 21, 23, 99}), 500);
}

TEST_F(Stores, FragmentsAddUpAndARefillKeepsTheCountersThatItLacks) {
  core::FragmentInv& fragments = Local().FragmentInv;
  // Loot is added to what is held, and an amount may be a number or a text: 2 and "2" make 4 of
  // F3. The name X1 and the empty entry must not disturb the others.
  Local().AddLootItems(protocol::DecodeReply<utils::Loot>(J(R"({"fragment": [{"name": "F3", "amount": 2},
      {"name": "F3", "amount": "2"}, {"name": "fateallfit", "amount": 1}, {"name": "fateallfitash", "amount": 3},
      {"name": "X1", "amount": 9}, {}]})")));
  EXPECT_EQ(fragments.GetNormalFragmentCount(Side::Fate, 3), 4);
  // A refill replaces the numbered fragments, so F3 is gone, and lists them by number: p7 before
  // P12, though it was sent later. Pxyz has no number and is left out. The all-fit count is set to
  // 7 rather than raised from 1 to 8, and the ash count, which the reply does not mention, stays
  // 3.
  fragments.InitInventory(
      protocol::PayloadOf<protocol::FragmentCategory>(J(R"([{"type": "P12", "amount": 5}, {"type": "p7", "amount": "2"},
      {"type": "fateallfit", "amount": 7}, {"type": "Pxyz", "amount": 9}])")));
  EXPECT_THAT(fragments.GetList(Side::Fate), IsEmpty());
  EXPECT_THAT(fragments.GetList(Side::Pet),
              ElementsAre(testing::FieldsAre("p7", 2, 7), testing::FieldsAre("P12", 5, 12)));
  EXPECT_THAT((std::array{fragments.GetAllFitCount(Side::Fate), fragments.GetAllFitAshCount(Side::Fate),
                          fragments.GetAllFitAshCount(Side::Pet)}),
              ElementsAre(7, 3, 0));
}

TEST_F(Stores, TheGalleryRemembersForEachAccountWhatWasOnceOwned) {
  core::petGalleryState& gallery = Local().gallery;
  Local().AddLootItems(protocol::DecodeReply<utils::Loot>(J(R"({"pet": [{"petid": 2, "uid": 1}],
      "petplus": [{"petid": "9", "uid": "2", "level": "4"}], "fate": [{"fateid": 3, "uid": 3}]})")));
  // The "petplus" entry sends its numbers as texts, and its level arrives on the hero all the
  // same.
  EXPECT_EQ(Local().PetsInv.GetPetByUID(2)->level, 4);
  EXPECT_TRUE(gallery.OnceOwnedPet(kKnight) && gallery.OnceOwnedFate(1)) << "their later forms are owned";

  // What is remembered is what was really held. Fate 1 counted as once owned only by way of fate
  // 3, so after the new start 3 is still known and 1 is not.
  Start();
  LogIn();
  Local().gallery.loadState();
  EXPECT_TRUE(Local().gallery.OnceOwnedPet(kMermaid) && Local().gallery.OnceOwnedFate(3));
  EXPECT_FALSE(Local().gallery.OnceOwnedPet(kKnight) || Local().gallery.OnceOwnedFate(1));
  // The history is kept by user, so loadState has to follow SetUser; user 53 starts with none of
  // the first user's heroes.
  Local().SetUser(53);
  Local().gallery.loadState();
  EXPECT_FALSE(Local().gallery.OnceOwnedPet(kMermaid));
}

TEST_F(Stores, AlliesAreTheRestedFriendsAndThenTheHelpers) {
  core::FriendsInv& friends = Local().FriendsInv;
  // Friend 13 is sent twice and kept once, with the later entry: its level of 50 puts it first in
  // the "lvl" order. Friend 11, whose "deleted" is 0, is no ally and sorts last in spite of its
  // level, while 14 with false counts as usual.
  friends.InitInventory(protocol::PayloadOf<protocol::FriendCategory>(J(R"({"used": "12", "list": [
      {"unique_id": 11, "deleted": 0, "leadpetinfo": "1;50;-1"}, {"unique_id": "12", "leadpetinfo": "3;1;-1"},
      {"unique_id": 13, "leadpetinfo": "2;1;-1"}, {"unique_id": 13, "leadpetinfo": "1;50;-1"},
      {"unique_id": 14, "deleted": false, "leadpetinfo": "1"}]})")));
  // Of these four helpers only 5 is left: 12 is a friend already, 52 is the player, and 6 brings
  // no hero.
  AnswerWith(R"({"ret": 1, "data": [{"unique_id": 12, "leadpetinfo": "1;50;-1"}, {"unique_id": 52, "leadpetinfo": "1"},
      {"unique_id": 5, "nickname": "", "leadpetinfo": "1;50;-1"}, {"unique_id": 6, "leadpetinfo": "-1"}]})");
  Local().GetHelperFromDB();
  Wait();
  // Helpers follow the friends whatever the key, so 5 stays last even by uid, where its number is
  // the smallest. Its empty nickname is replaced by a default one.
  EXPECT_THAT(UidsOf(Local().GetSortAllyList("attr")), ElementsAre(14, 13, 12, 5));
  EXPECT_THAT(UidsOf(Local().GetSortAllyList("reg")), ElementsAre(13, 14, 12, 5));
  EXPECT_EQ(Local().GetSortAllyList("uid").back().nickname, "我愛星弦客");
  EXPECT_THAT(UidsOf(friends.GetList("lvl")), ElementsAre(13, 12, 14, 11));

  friends.SetFriendUseStatus(13, true);
  // The time of use is written to the account's document at once, under the friend's uid. The
  // friend rests until more than FRIEND_USE_INTERVAL has passed: after exactly 3600 seconds 13 is
  // still missing, and one second later it is back.
  EXPECT_EQ(Documents().ReadJson("account52.txt")["ufs"]["13"].Int64(), platform_->clock.Now());
  SkipSeconds(3600);
  EXPECT_THAT(UidsOf(friends.GetAllyList()), ElementsAre(12, 14));
  SkipSeconds(1);
  EXPECT_THAT(UidsOf(friends.GetAllyList()), ElementsAre(12, 13, 14));
}

TEST_F(Stores, MailsAndRequestsKeepTheBadgeCurrent) {
  Local().MailInv.InitInventory(
      protocol::PayloadOf<protocol::MailCategory>(J(R"([{"uid": "4", "content": "#gift"}, {"uid": 5}])")));
  Local().FriendRequestInv.InitInventory(
      protocol::PayloadOf<protocol::FriendRequestCategory>(J(R"({"list": [{"unique_id": 7, "leadpetinfo": "-1"}]})")));
  // A lead hero of "-1" is read as one of level 1 and does not cause the request to be dropped.
  EXPECT_EQ(Local().FriendRequestInv.GetList().at(0).hero.level, 1);
  Local().MailInv.RemoveMailByUID(4);
  Local().FriendRequestInv.RemoveRequestByUID(7);
  EXPECT_EQ(Local().MailInv.GetMailCount() + Local().FriendRequestInv.GetRequestCount(), 1);
  // Two fills and two removals, with one refresh for each.
  EXPECT_EQ(shell_.badgeRefreshes, 4);
}

TEST_F(Stores, ActivitiesRunFromTheirStartUpToTheirEnd) {
  core::ActivityInv& activities = Local().ActivityInv;
  activities.InitInventory(
      protocol::PayloadOf<protocol::ActivityCategory>(J(R"({"record": {"activity_001_2": {"current_times": "3"}}})")));
  // This second fill has no "record", and the battle record from the first one has to survive it.
  activities.InitInventory(protocol::PayloadOf<protocol::ActivityCategory>(J(R"({"instance_activity": {
      "activity_001": {"type": "gold", "validTime": {"start": "2031-03-04 10:00:00", "end": "2031-03-04 12:00:00"}},
      "activity_002": {"validTime": {"start": "2031-03-06 12:00:00", "end": "2031-03-09 00:00:00"}},
      "normal_001": {"validTime": {"start": "2031-03-01 00:00:00", "end": "2031-03-09 00:00:00"}}},
      "other_activity": {"drawpet": {"validTime": {"start": "2031-03-02 00:00:00", "end": "2031-03-09 00:00:00"}}}})")));
  EXPECT_EQ(activities.GetBattleRecord("activity_001_2")->current_times, 3);
  // The time counts down to the start while the activity is still ahead, and to the end while it
  // runs: 3600 seconds at nine, 7200 at ten. The end is not part of the run, so at twelve it is
  // off and has no time, shown here as -1.
  for (const auto& [hour, on, time] : {std::tuple(9, false, 3600), {10, true, 7200}, {12, false, -1}}) {
    SetTime({2031, 3, 4, hour});
    const core::ActivityStatus status = activities.GetInstanceActivity("activity_001").value();
    EXPECT_EQ(status.on, on) << hour;
    EXPECT_EQ(status.time.value_or(-1), time) << hour;
    EXPECT_EQ(status.desc, "金");
  }
  const auto named = [](const char* name) { return testing::Field(&core::Activity::name, name); };
  // The clock still stands at 12:00 on 4 March. The list keeps activity_001, which has just ended,
  // but leaves out activity_002, two days ahead, and normal_001, although that one is running.
  EXPECT_THAT(activities.GetListedActivity(), ElementsAre(named("drawpet"), named("activity_001")));
}

TEST_F(Stores, StampsCanBeBoughtUpToTodayAtRisingPrices) {
  core::CountdownInv& card = Local().CountdownInv;
  card.InitInventory(protocol::PayloadOf<protocol::CountdownCategory>(
      J(R"({"count_down": {"startdate": "2031-03-01", "enddate": "2031-03-07",
      "award": {"2": {"pet": "57"}}}, "stamp_info": {"stamp": [1, 1, "b"]}})")));
  // Three stamps out of the seven days from 1 to 7 March, both included.
  EXPECT_EQ(card.GetStatusString() + card.GetDurationString(), "3/7期間03.01-03.07");
  EXPECT_THAT(*card.GetAwardOnDay(2), testing::FieldsAre("pet", 0, 57));
  EXPECT_TRUE(card.CanBuyStamp());
  // Today is 4 March, the fourth day, so a fourth stamp leaves nothing to buy.
  card.UpdateStamp("b;b;b;b");
  EXPECT_FALSE(card.CanBuyStamp());
  EXPECT_EQ(card.GetBuyStampCost(), 2);
  card.UpdateStamp("b;b;1;b;b;b");
  EXPECT_EQ(card.GetBuyStampCost(), 4);
  // The card lasts through its end date: it is still there at the midnight that closes 7 March,
  // and gone one second later.
  SetTime({2031, 3, 8});
  EXPECT_NE(card.GetCountdown(), nullptr);
  SkipSeconds(1);
  EXPECT_EQ(card.GetCountdown(), nullptr);
}

TEST_F(Stores, AWeekOfStampsHasSevenDaysAcrossAChangeOfClocks) {
  // The zone belongs to the whole process, so it has to be put back for the tests that follow. The
  // value is copied into a string because getenv's pointer may not outlive the change, and an
  // unset variable is stood for by the system's own zone file.
  const char* zone = std::getenv("TZ");
  const std::string before = zone ? zone : ":/etc/localtime";
  platform::SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
  // Clocks go forward on 30 March 2031, so these seven days last 167 hours. Dividing by 24 and
  // cutting off the rest would count six.
  Local().CountdownInv.InitInventory(protocol::PayloadOf<protocol::CountdownCategory>(
      J(R"({"count_down": {"startdate": "2031-03-27", "enddate": "2031-04-02"}})")));
  platform::SetTimeZone(before);
  EXPECT_EQ(Local().CountdownInv.GetTotalDay(), 7);
}

TEST_F(Stores, SettingsChangeOnlyByTheKeysThatCome) {
  core::ServerSetting& settings = Local().ServerSetting;
  // With a review_version of 127, can_redeem stays off although "redeem" is true; the same key
  // turns it on once the version is "126".
  settings.UpdateSetting(protocol::PayloadOf<protocol::ServerSettingCategory>(
      J(R"({"review_version": 127, "redeem": true, "pvp_on": false})")));
  EXPECT_FALSE(settings.can_redeem);
  settings.UpdateSetting(protocol::PayloadOf<protocol::ServerSettingCategory>(
      J(R"({"review_version": "126", "redeem": true, "bar_version": 2, "bar_content": "news"})")));
  // A "redeem" of false does not turn can_redeem off again. The pvp_on from the first reply holds
  // because the later ones lack its key, and ladder_on, which is never sent, keeps its initial
  // true.
  settings.UpdateSetting(protocol::PayloadOf<protocol::ServerSettingCategory>(J(R"({"redeem": false})")));
  EXPECT_TRUE(settings.can_redeem && settings.ladder_on);
  EXPECT_FALSE(settings.pvp_on || settings.under_review);
  EXPECT_EQ(shell_.news, "news");
}

TEST_F(Stores, RemindersCountFromTheLastVisitAndNothingPastIsScheduled) {
  // Writes each entry as whole hours from now and its badge, so the same text is expected again
  // after the clock has moved.
  const auto scheduled = [&] {
    std::vector<std::string> entries;
    for (const auto& each : platform_->native.ScheduledNotifications()) {
      entries.push_back(fmt::format("{}h {}", (each.time - platform_->clock.Now()) / 3600, each.badge));
    }
    return entries;
  };
  platform_->native.badge = 2;
  Local().ServerSetting.UpdateSetting(protocol::PayloadOf<protocol::ServerSettingCategory>(
      J(R"({"notifications": [{"time": "2031-03-04 11:00:00", "msg": "past"},
                                                              {"time": "2031-03-04 13:00:00", "msg": "soon"}]})")));
  // It is 12:00, so the message for 11:00 is left out and the one for 13:00 is an hour away. The
  // three reminders count on from the badge of 2, while the server's message carries 0.
  EXPECT_THAT(scheduled(), ElementsAre("72h 3", "168h 4", "336h 5", "1h 0"));
  // At 14:00 the reminders start again at 72 hours from the new time, and the message for 13:00
  // has passed as well.
  SkipSeconds(7200);
  Local().ServerSetting.RefreshNotification();
  EXPECT_THAT(scheduled(), ElementsAre("72h 3", "168h 4", "336h 5"));
}

TEST_F(Stores, PvPCountersAreFetchedHourlyAndAfterMidnightFromTheRequiredLevel) {
  core::PvPInv& pvp = Local().PvPInv;
  AnswerWith(R"({"ret": 1, "data": {"honor": "40"}})");
  Local().PlayerInv.level = 15;
  // Exactly an hour after the fetch at 22:54 is too early, and a minute more is enough. After
  // midnight the hour no longer matters: 00:02 fetches seven minutes after 23:55, though 00:01
  // does not yet.
  const std::vector<std::pair<platform::DateTime, bool>> checks{
      {{2031, 3, 4, 22, 54}, true}, {{2031, 3, 4, 23, 54}, false}, {{2031, 3, 4, 23, 55}, true},
      {{2031, 3, 5, 0, 1}, false},  {{2031, 3, 5, 0, 2}, true},    {{2031, 3, 5, 0, 30}, false}};
  for (const auto& [time, fetches] : checks) {
    SetTime(time);
    EXPECT_EQ(pvp.CheckPvPDataStatus(), fetches) << time.hour << ":" << time.minute;
    // Lets the reply arrive before the clock is set again.
    Wait(100);
  }
  EXPECT_EQ(pvp.honor, 40);
  // Below PVP_LEVEL_REQ nothing is fetched, and the honor from before is cleared.
  Local().PlayerInv.level = 14;
  EXPECT_FALSE(pvp.CheckPvPDataStatus());
  EXPECT_EQ(pvp.honor, 0);
  // Besides the mail, which the first fetch of a day asks for again.
  EXPECT_EQ(std::ranges::count(TakeSent(), "get_pvp_data.php"), 3);
}

TEST_F(Stores, EachPlayersFirstReplyAboutTheLadderInARunAsksForTheirMail) {
  AnswerWith(R"({"ret": 1, "data": {"honor": "40"}})");
  // Returns how many mail requests went out during one fetch. TakeSent has to be called in each
  // round, or the second would count the first one's request too.
  const auto fetchTheArena = [&] {
    Local().PlayerInv.level = 15;
    EXPECT_TRUE(Local().PvPInv.CheckPvPDataStatus());
    Wait();
    return std::ranges::count(TakeSent(), "mail");
  };
  EXPECT_EQ(fetchTheArena(), 1);
  Local().SetUser(Local().UserID + 1);
  EXPECT_EQ(fetchTheArena(), 1) << "another player, signed in on the same day";
  EXPECT_EQ(Local().PvPInv.honor, 40);
}

TEST_F(Stores, PvPMarksShowWhatCanBeCollectedOrReached) {
  Ship("repository/setting/pvp_rewards", J(R"({"1": {"winpoint": 10}, "2": {"winpoint": 20}, "3": {"winpoint": 21}})"));
  Ship("repository/setting/pvp_rank", J(R"({"2": {"pvppoint": 50, "dailybc": 5}})"));
  core::PvPInv& pvp = Local().PvPInv;
  // With 20 points the awards for 10 and 20 are reached and the one for 21 is not. Having
  // collected only the first leaves one to collect; having collected both leaves none.
  pvp.win_point = 20;
  pvp.collected_award = {1};
  EXPECT_TRUE(pvp.HasNewPVPReward());
  pvp.collected_award = {1, 2};
  pvp.pvp_bc_collected = false;
  // Rank 2 asks for 50, so 49 is one short. Its daily bc counts as a reward only once the player
  // holds that rank.
  pvp.honor = 49;
  EXPECT_FALSE(pvp.HasNewPVPReward() || pvp.CanRankUpgrade());
  pvp.honor = 50;
  EXPECT_TRUE(pvp.CanRankUpgrade());
  Local().PlayerInv.pvp_rank = 2;
  EXPECT_TRUE(pvp.HasNewPVPReward());
  // The table has no row beyond this rank, so honor cannot lead any further.
  Local().PlayerInv.pvp_rank = 3;
  EXPECT_FALSE(pvp.CanRankUpgrade());
}

}  // namespace
}  // namespace test
