// The account, its files, the synchronisation and the player record.

#include "protocol/Form.hpp"
#include "protocol/synchronize.hpp"
#include "tests/core/CoreFixture.hpp"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAreArray;

// Checks how core::LocalData keeps an account in files, which categories a synchronisation asks
// the server for, and how the inventories read the records that come back. The fixture logs in
// before each test. A test then chooses the replies, starts a pass, lets it finish with Wait and
// looks at the modes that TakeSent hands over, which also clears them for the next pass. The names
// here stand in the order in which a full pass sends them. The sound test at the end builds its
// own clock and audio and needs no account.
constexpr std::array kCategories{"player", "pet",           "friend",   "friendrequest", "fate",
                                 "mail",   "serversetting", "activity", "countdown",     "fragment"};

/// Only a declared category can be marked stale.
template <class Category>
concept Markable = requires(core::LocalData& local) {
  local.template MarkDataDirty<Category>();
};
// Checked at compile time. A requires expression looks at the declaration, so the refusal has to
// come from the template's constraints; an error within its body would not make the concept false.
static_assert(Markable<protocol::MailCategory> && !Markable<protocol::SynchronizeData> && !Markable<int>);

class LocalData : public CoreFixture {
 protected:
  LocalData() { LogIn(); }

  // Starts a pass and waits for it. Tests that look at a pass under way call ResynchronizeData
  // themselves and Wait later.
  void Synchronize(platform::Callback onDone = {}) {
    Local().ResynchronizeData(std::move(onDone));
    Wait();
  }
  void Refuse(const std::string& mode, const char* reply = R"({"ret":5})") {
    // Requests with another mode get a plain success, so a pass stops at the named one. Refuse("")
    // matches no category and thereby lifts an earlier refusal.
    answer_ = [mode, reply](const HttpRequest& request) {
      return HttpResponse{200, Field(request, "mode") == mode ? reply : R"({"ret":1})"};
    };
  }
  void MakeProgress() {
    Local().tutstep = 9;
    Local().PvPTeam = {7, -1, 8, -1, -1};
    Local().UsedFriends = {{12, 1000}};
    Local().SetTeamPref(3);
  }
  // The counterpart of MakeProgress: the kept values must match those set there, and the others
  // are what a player without stored progress starts with.
  void ExpectProgress(bool kept) {
    EXPECT_EQ(Local().tutstep, kept ? 9 : 1);
    EXPECT_EQ(Local().GetTeamPref(), kept ? 3 : 1);
    EXPECT_EQ(Local().PvPTeam[2], kept ? 8 : -1);
    EXPECT_EQ(Local().UsedFriends.size(), kept ? 1u : 0u);
  }
};

TEST_F(LocalData, TheAccountSurvivesARestartInPrivateFilesWithoutItsCode) {
  Local().Account_Type = core::kNamedAccount;
  Local().UserName = "alice";
  Local().UserPassword = "pass星1";
  Local().BGM_VOLUME = 0;
  Local().ServerSetting.UpdateSetting(protocol::PayloadOf<protocol::ServerSettingCategory>(
      J(R"({"annouce_version":"3","bar_version":5,"bar_content":"news"})")));
  MakeProgress();
  const std::string device = Local().DeviceID;
  EXPECT_EQ(Documents().ReadJson("account.txt").Size(), 12u);
  // Eight numbers for a password of six characters: it is stored byte by byte, and 星 takes three
  // bytes in UTF-8.
  EXPECT_THAT(Documents().ReadJson("account.txt")["user_pwd"].Text(), testing::MatchesRegex("([0-9]+;){7}[0-9]+"));
  for (const std::string& file : Documents().List("")) {
    EXPECT_EQ(fs::status(Documents().Locate(file)).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << file;
  }

  // From here on a new start has just the files to go by, so whatever still matches was written to
  // them.
  Start();
  Local().Init();
  ExpectProgress(true);
  EXPECT_EQ(Local().DeviceID, device);
  // The hash comes out right only if the password was read back whole, the character of several
  // bytes included.
  EXPECT_EQ(protocol::EncodeForm(Local().Session()), "uid=52&pwd=" + platform::Md5("pass星1-1"));
  EXPECT_TRUE(Local().IsCodeExpired());
  EXPECT_EQ(Local().ServerSetting.GetParams(), "3;5;Linux");
  EXPECT_EQ(platform_->audio.Volume(1), 0);
  EXPECT_EQ(platform_->audio.Volume(2), 0.6);
}

TEST_F(LocalData, DamagedFilesLeaveUsableValues) {
  // The time is the smallest 64-bit number, from which a plain "now minus then" would overflow.
  // The password's list has an empty part, a letter and a number out of range.
  Documents().Write("account.txt", R"({"uid":52,"pwd":1,"pwdtime":-9223372036854775808,"user_pwd":";x;9e99"})");
  Documents().Write("account52.txt", R"({"teamPref":77,"PvPTeam":[4],"ufs":{"12":-9223372036854775808}})");
  Start();
  Local().Init();
  EXPECT_TRUE(Local().IsCodeExpired());
  // The record of the friend's last use holds the smallest time as well and must count as long
  // past.
  EXPECT_TRUE(Local().FriendsInv.CanUseFriend({.uid = 12, .used = true}, platform_->clock.Now()));
  EXPECT_LE(Local().GetTeamPref(), 5);
  // A list that is too short is filled up with -1 to its five places.
  EXPECT_THAT(Local().PvPTeam, ElementsAre(4, -1, -1, -1, -1));

  Documents().Write("account.txt", "{\"uid\":5");
  Start();
  Local().Init();
  // Cut-off JSON yields nothing at all: the uid stands whole in the text, yet is not taken over.
  EXPECT_EQ(Local().UserID, -1);
}

TEST_F(LocalData, AnotherPlayerInheritsNothingWithOrWithoutALogout) {
  for (const bool logsOut : {true, false}) {
    MakeProgress();
    Local().FragmentInv.UpdateAllFitAshCount(utils::Side::Fate, 40);
    Local().ActivityInv.InitInventory(
        protocol::PayloadOf<protocol::ActivityCategory>(J(R"({"record":{"activity_001_1":{"current_times":3}}})")));
    Local().HelperInv.InitInventory({{.unique_id = 9, .leadpetinfo = "1;1;-1"}});
    // Leaves the last pass stopped at mail, so that the change of player happens with some
    // categories fetched and others stale.
    Refuse("mail");
    Local().MarkDataDirty<protocol::MailCategory>();
    Synchronize();
    TakeSent();

    if (logsOut) Local().ClearAccountData();
    Local().SetUser(53);
    ExpectProgress(false);
    EXPECT_EQ(Local().FragmentInv.GetAllFitAshCount(utils::Side::Fate), 0);
    EXPECT_FALSE(Local().ActivityInv.GetBattleRecord("activity_001_1"));
    EXPECT_THAT(Local().GetSortAllyList("uid"), IsEmpty());
    Refuse("");
    Synchronize();
    // All ten are asked for, not just those from mail onwards: what was fetched for the former
    // player does not count as fresh.
    EXPECT_THAT(TakeSent(), ElementsAreArray(kCategories));

    Local().SaveAccountInfo();
    Local().SetUser(kUser);
    // Progress is kept for each uid, so going back finds the first player's values and not those
    // just saved for 53.
    ExpectProgress(true);
  }
  Local().tutstep = 12;
  Local().LoadIndividualAccunt();
  // Loading again for the same player must not bring back the 9 of MakeProgress.
  EXPECT_EQ(Local().tutstep, 12);
}

TEST_F(LocalData, APassFetchesWhatIsStaleInOrderAndRunsOnlyTheLatestCompletion) {
  std::string done;
  Local().ResynchronizeData([&] { done += "first"; });
  Synchronize([&] { done += "second"; });
  // If both completions ran, the text would be "firstsecond".
  EXPECT_EQ(done, "second");
  EXPECT_EQ(sent_.at(0).body, protocol::EncodeForm(Local().Session()) + "&mode=player&ver=127");
  // Index 6 is serversetting in kCategories. Its request carries the versions already known, here
  // 0 and 0, in place of `ver`.
  EXPECT_EQ(sent_.at(6).body, protocol::EncodeForm(Local().Session()) + "&mode=serversetting&param=0;0;Linux");
  EXPECT_THAT(TakeSent(), ElementsAreArray(kCategories));

  // With nothing stale the completion runs at once, and may start the next pass.
  Local().ResynchronizeData([&] {
    Local().MarkDataDirty<protocol::FragmentCategory, protocol::PlayerCategory>();
    Local().ResynchronizeData([&] { done = "inner"; });
  });
  // Just one request is out before Wait: the next goes only after a reply. Fragment was marked
  // first, yet player is sent first, so the fixed order decides.
  EXPECT_THAT(TakeSent(), ElementsAre("player"));
  Wait();
  EXPECT_THAT(TakeSent(), ElementsAre("fragment"));
  EXPECT_EQ(done, "inner");
}

TEST_F(LocalData, AStoppedPassRunsItsCompletionAndGoesOnWhereItStopped) {
  Refuse("activity");
  int done = 0;
  Synchronize([&] { ++done; });
  EXPECT_EQ(done, 1) << "what waits on the pass goes on with what came";
  TakeSent();
  Refuse("");
  Local().MarkDataDirty<protocol::PetCategory>();
  Synchronize();
  // The stopped pass goes on from activity. Pet was marked in between and comes earlier in the
  // order, but has to wait for the pass after this one.
  EXPECT_THAT(TakeSent(), ElementsAre("activity", "countdown", "fragment"));
  Synchronize();
  EXPECT_THAT(TakeSent(), ElementsAre("pet"));
}

TEST_F(LocalData, ALoginGoesOnOnlyWithAllTenAndAnyOtherPassWithWhatCame) {
  for (const bool login : {true, false}) {
    Refuse("fate", "<html>");
    // In the second round everything is fresh from the first, so without this the pass would not
    // reach fate and nothing would fail.
    Local().MarkDataDirty<protocol::FateCategory, protocol::MailCategory>();
    int done = 0;
    login ? Local().SynchronizeAtLogin([&] { ++done; }) : Local().ResynchronizeData([&] { ++done; });
    Wait();
    EXPECT_THAT(shell_.Take(), ElementsAre("network"));
    EXPECT_THAT(TakeSent(), testing::Contains("fate")) << login;
    EXPECT_EQ(done, login ? 0 : 1) << login;
    Refuse("");
    Local().ResynchronizeData();
    Wait();
    // The login's completion was dropped when its pass failed; the successful pass after it must
    // not run it late.
    EXPECT_EQ(done, login ? 0 : 1) << "a later pass runs only its own completion";
  }
}

TEST_F(LocalData, AResumeRenewsAnExpiredCodeAndFetchesWhatHasGrownOld) {
  // Each limit is passed only when exceeded: 900 s for the code, 3600 for the first five
  // categories, 7200 for activity and fragment, 86400 for countdown. Pet and fate do not grow old
  // even after a day.
  const std::vector<std::pair<int, std::string>> cases{
      {900, ""},
      {901, "easy_login.php"},
      {3600, "easy_login.php"},
      {3601, "easy_login.php player friend friendrequest mail serversetting"},
      {7201, "easy_login.php player friend friendrequest mail serversetting activity fragment"},
      {86401, "easy_login.php player friend friendrequest mail serversetting activity countdown fragment"}};
  for (const auto& [seconds, expected] : cases) {
    // A new start for each case, so that the seconds count from a login and a sync of its own and
    // do not add up.
    Start();
    LogIn();
    Synchronize();
    TakeSent();
    SkipSeconds(seconds);
    Local().CheckDataStatus();
    Wait();
    EXPECT_EQ(fmt::to_string(fmt::join(TakeSent(), " ")), expected) << seconds;
  }
}

TEST_F(LocalData, AnyNewdayButFalseCountsAndAReplyWithoutDataKeepsTheStore) {
  Local().PlayerInv.gold = 70;
  // An absent field and a plain false do not count, whereas 0 and an empty text do: the value is
  // not judged by whether it is zero or empty.
  for (const auto& [field, isNew] :
       {std::pair(R"(,"newday":0)", true), {"", false}, {R"(,"newday":"")", true}, {R"(,"newday":false)", false}}) {
    AnswerWith(fmt::format(R"({{"ret":1{}}})", field));
    Local().MarkDataDirty<protocol::PlayerCategory>();
    Synchronize();
    EXPECT_EQ(Local().NewDayLogin, isNew) << field;
  }
  EXPECT_EQ(Local().PlayerInv.gold, 70);
}

TEST_F(LocalData, TheTutorialStepOnlyRisesAndDecidesTheNextBattle) {
  Ship("instances/normal/normal_000/battles", J(R"({"1":{},"2":{},"3":{}})"));
  struct Case {
    int stored, sent, level, highest, step, instance, battle;
  };
  // The step becomes the larger of stored and sent: 5 and 3 give 5. In the fourth row level 4
  // lifts a 5 to 12, while level 3 leaves an 8. The highest battle packs instance and battle
  // together: 204 leads to battle 5 of instance 2, and 205 to battle 1 of instance 3.
  for (const Case& c : {Case{5, 3, 2, 0, 5, 0, 2},
                        {1, 2, 1, 2, 2, 0, 1},
                        {1, 8, 3, 3, 8, 0, 3},
                        {1, 5, 4, 1, 12, 1, 1},
                        {13, 12, 9, 204, 13, 2, 5},
                        {13, 12, 9, 205, 13, 3, 1}}) {
    Local().tutstep = c.stored;
    core::PlayerInv& player = Local().PlayerInv;
    player.InitInventory(protocol::PayloadOf<protocol::PlayerCategory>(
                             Json::Object({{"tutstep", c.sent}, {"level", c.level}, {"highest_normal", c.highest}})),
                         true);
    // The extra parentheses keep the macro from splitting its argument at the commas within the
    // braces.
    EXPECT_THAT((std::array{Local().tutstep, services_->globals.nTutorialStep, player.GetNextNormalInstanceID(),
                            player.GetNextNormalBattleID()}),
                ElementsAre(c.step, c.step, c.instance, c.battle));
  }

  Local().tutstep = 1;
  services_->globals.nTutorialStep = 2;
  Local().PlayerInv.InitInventory(protocol::PayloadOf<protocol::PlayerCategory>(J(R"({"tutstep":1,"level":1})")),
                                  false);
  EXPECT_EQ(services_->globals.nTutorialStep, 2) << "only a login may take back a step that is not stored";
}

TEST_F(LocalData, ThePlayerRecordReadsTextsAsNumbersAndChecksPayments) {
  core::PlayerInv& player = Local().PlayerInv;
  player.InitInventory(protocol::PayloadOf<protocol::PlayerCategory>(
                           J(R"({"bc":"30","gold":5,"t2":"101;;-1","vipexpiry":"2031-03-04 12:00:01","tutstep":13})")),
                       true);
  // "101;;-1" has an empty second part and just three parts; the gap and the missing places both
  // read as -1.
  EXPECT_THAT(player.GetTeam(2), ElementsAre(101, -1, -1, -1, -1));
  player.UpdatePlayerTeam(2, 5, 103);
  Local().PvPTeam[0] = 102;
  // Without a team number the PvP team is searched too, which is where 102 stands. Asked for team
  // 2 alone, it is not found.
  EXPECT_TRUE(player.IsInTeam(103, 2) && player.IsInTeam(102));
  EXPECT_FALSE(player.IsInTeam(102, 2) || player.IsInTeam(101, 6));
  EXPECT_TRUE(player.IsVIP());
  SkipSeconds(1);
  // The membership ends with the second named as its expiry, not after it.
  EXPECT_FALSE(player.IsVIP());
  EXPECT_TRUE(player.CheckBC(30) && player.CheckGold(5));
  // Exactly the amount held is enough, and one more is not. Both calls run because the first
  // returns false, and each leaves its message in this order.
  EXPECT_FALSE(player.CheckBC(31) || player.CheckGold(6));
  EXPECT_THAT(shell_.Take(), ElementsAre("not_enough_bc", "not_enough_gold"));

  // Until the tutorial's hero draw is done, its premium currency is for that draw alone.
  services_->globals.nTutorialStep = TUT_STEP::DRAW_HERO;
  // The 30 held would cover the 1, so the refusal comes from the tutorial step. Each of the two
  // calls leaves a message, while the one allowed below leaves none.
  EXPECT_FALSE(player.CheckBC(1) || player.MaySpendBC());
  EXPECT_TRUE(player.MaySpendBC(true));
  EXPECT_THAT(shell_.Take(), ElementsAre("bc_kept_for_tutorial_draw", "bc_kept_for_tutorial_draw"));
}

TEST_F(LocalData, TheHeroAndFateStoresKeepWhatReadsWithAKindAndFindTheFirstOfAKind) {
  core::PetsInv& heroes = Local().PetsInv;
  core::FateInv& cards = Local().FateInv;
  // A locked one and a free one of the same kind, one without a kind, and one that does not read.
  heroes.InitInventory(protocol::PayloadOf<protocol::PetCategory>(
      J(R"(["1;1;0;1;-1;0;5", "2;1;0;0;-1;0;5", "3;1;0;0;-1;0;-1", "4;1"])")));
  cards.InitInventory(protocol::PayloadOf<protocol::FateCategory>(J(R"(["1;7;0;1", "2;7;0;0", "3;-1", "4"])")));
  EXPECT_EQ(heroes.GetPetsCount(), 2);
  EXPECT_EQ(cards.GetFateCount(), 2);
  struct Case {
    std::vector<int> skip;
    bool unlocked;
    int uid;
  };
  // The first match in stored order wins. The last case skips the free one and rules out the
  // locked one, which leaves nothing.
  for (const Case& each :
       std::vector<Case>{{{}, false, 1}, {{1}, false, 2}, {{}, true, 2}, {{2}, true, utils::kNone}}) {
    const auto uidOf = [](const auto* record) { return record ? record->uid : utils::kNone; };
    EXPECT_EQ(uidOf(heroes.GetPetByPetID(5, each.skip, each.unlocked)), each.uid);
    EXPECT_EQ(uidOf(cards.GetFateByFateID(7, each.skip, each.unlocked)), each.uid);
  }
  // Asking for -1 must not turn up the record that came without a kind.
  EXPECT_EQ(heroes.GetPetByPetID(-1), nullptr);
}

TEST(Sounds, AreSilentUntilLoadedAndFollowComboAndElement) {
  const platform::Clock clock(0);
  const platform::Directory resources(platform::DefaultResourceDirectory());
  platform::log::Capture log;
  platform::Audio audio(clock, true);
  core::Globals globals;
  core::SoundManager sounds(audio, resources, globals);
  // Called before Load, so the history below must not contain it.
  sounds.Play("uiOK");
  sounds.Load();
  for (const int combo : {0, 1, 15}) sounds.playComboSound(combo);
  for (const char* element : {"Heart", "Dark", "Amplify"}) sounds.playDamageSound(element);
  // Six calls leave four entries: a combo or an element without a sound of its own adds nothing
  // and, as the last check shows, logs no warning.
  EXPECT_THAT(audio.history, ElementsAre("Combat_04-01.mp3", "Combat_04-12.mp3", "Combat_15.mp3", "Combat_16.mp3"));
  sounds.PlayMusic("uiBGM");
  sounds.PlayMusic("combatBGM");
  // Music plays on one channel, so the second piece replaces the first.
  EXPECT_EQ(audio.Playing(1), "VTMobileGame_Combat.mp3");
  EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace test
