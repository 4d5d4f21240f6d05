// Setting up the five teams.

#include "tests/growth/Grower.hpp"
#include "ui/screen2/MainList.hpp"
#include "ui/screen2/Screen_Formation.hpp"

namespace support {
namespace {

using testing::ElementsAre;
using ui::screen2::Screen_Formation;

constexpr const char* kSave = "set_team_all.php";
constexpr Point kLeaderSlot{105, 349}, kThirdSlot{235, 491};

// Heroes 11, 2 and 37 have uids 101, 102 and 103, and -1 marks an empty slot in a team.
class Formation : public testing::Test {
 protected:
  void Open() { player.OpenTab(Tab::Heroes).Tap("team_btn1.png").Settle(); }
  /// As the battle tab's pages open it.
  void OpenWithCallback(int team) {
    player.OpenTab(Tab::Heroes);
    auto& page = player.Game().Get<ui::screen2::MainList>().LeaveFor<Screen_Formation>();
    page.SetSelectedTeam(team);
    page.Init([this] { ++told; });
    player.Settle();
  }
  void Fill(Point slot, int petid) {
    player.Tap(slot).Settle();
    player.PickHero(petid);
  }
  utils::Team Team(int number) { return player.Local().PlayerInv.GetTeam(number); }

  // The heroes cost 12, 7 and 12, and level 1 allows 20.
  Grower player{Owning({{.petid = 11}, {.petid = 2}, {.petid = 37}}).With([](server::Account& account) {
    account.player.level = account.player.pvp_rank = 1;
  })};
  int told = 0;
};

// A hero for the third slot is refused without a leader, and again when 12 + 12 would exceed 20,
// while 12 + 7 fits. Changing the leader afterwards keeps the hero in the third slot. The save
// goes out with the change of tab, and returning from the page sends no second one.
TEST_F(Formation, ATeamIsSavedWhenItsTabIsLeft) {
  Open();
  player.Tap("team_tab_off.png").Tap(kThirdSlot).Settle();
  EXPECT_TRUE(player.Sees("team_no_leader"));
  player.Confirm();
  Fill(kLeaderSlot, 11);
  player.Tap(kThirdSlot).Settle();
  player.Go({Portrait(37)});
  EXPECT_TRUE(player.Sees("no_cost"));
  player.PickHero(2);
  EXPECT_TRUE(player.Sees("19/20"));
  EXPECT_EQ(player.wire.Count(kSave), 0);

  Fill(kLeaderSlot, 37);
  player.Go({"team_tab_off.png"}).Return();
  EXPECT_TRUE(player.SeesMenu());
  EXPECT_EQ(player.wire.Count(kSave), 1);
  player.ExpectInStep().Restart();
  EXPECT_THAT(Team(2), ElementsAre(103, -1, 102, -1, -1));
}

TEST_F(Formation, ARefusedSaveLeavesTheTeamAsItWas) {
  Open();
  Fill(kThirdSlot, 2);
  player.wire.Inject(kSave, fault::Ret(5));
  player.Return().ExpectInStep();
  Open();
  // With the save refused, the cost is that of the leader alone again.
  EXPECT_TRUE(player.Sees("5/20"));
}

TEST_F(Formation, TheOpenerHearsOfASaveOnlyWhileItIsShown) {
  OpenWithCallback(1);
  Fill(kThirdSlot, 2);
  // Leaving through the tab bar still saves the team, but told stays 0; returning from the page
  // raises it.
  player.OpenTab(Tab::Shop).ExpectInStep();
  EXPECT_EQ(Team(1)[2], 102);
  EXPECT_EQ(told, 0);

  OpenWithCallback(1);
  Fill(kThirdSlot, 11);
  player.Return();
  EXPECT_EQ(told, 1);
}

TEST_F(Formation, AnEditThatOutlivesItsSceneIsSavedUnderItsOwnNumber) {
  Open();
  Fill(kThirdSlot, 2);
  // The edit of team 1 is still unsaved when the hero list covers the page and the tab changes.
  // Opening team 3 must neither show that edit nor save it under number 3.
  player.Tap(kLeaderSlot).Settle().OpenTab(Tab::Shop);
  OpenWithCallback(3);
  EXPECT_TRUE(player.Sees("0/20"));
  player.Return().ExpectInStep();
  EXPECT_THAT(Team(1), ElementsAre(kLeader, -1, 102, -1, -1));
  EXPECT_THAT(Team(3), testing::Each(-1));
  EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace support
