// The bars, the global dialogs and the animated buttons.

#include "core/Services.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "tests/support/Player.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelConfirm.hpp"
#include "ui/common/uiVFX.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

// Checks the parts that stay around the pages: the stamina countdown, the tab bar with its ticker,
// the global dialogs, the animated buttons and a beam effect. The tests reach into the running
// game for an object, set it up, and then let simulated time pass or touch the screen. Order and
// timing matter throughout, because many checks look at a state halfway through a countdown, a
// closing or an animation.
TEST(StatusBar, CatchesUpOnStaminaAndCountsTheNextPointDown) {
  Player player(Veteran().WithStamina(10));
  core::PlayerInv& record = player.Local().PlayerInv;
  // At 300 seconds a point, 750 seconds give two points and leave 150, so 10 becomes 12 with 2:30
  // to go. After 85 more seconds 1:05 remains, and 65 later the thirteenth point arrives and the
  // count starts again at 5:00.
  record.energyupdatetime = player.Platform().clock.Now() - 750;
  ui::bars::RefreshStats(player.Game());
  EXPECT_THAT(player.VisibleTexts(), testing::IsSupersetOf({"12/51", "2:30"}));
  EXPECT_TRUE(player.Wait(85'000).Sees("1:05"));
  EXPECT_THAT(player.Wait(65'000).VisibleTexts(), testing::IsSupersetOf({"13/51", "5:00"}));

  // Time for over 300 points, but the stamina stops at its maximum of 51 and the countdown
  // disappears.
  player.SkipSeconds(100'000);
  ui::bars::RefreshStats(player.Game());
  EXPECT_TRUE(player.Sees("51/51"));
  EXPECT_FALSE(player.Sees("5:00"));
}

TEST(StatusBar, ACountdownAddsNoPointThatAReplyHasCounted) {
  Player player(Veteran().WithStamina(10));
  core::PlayerInv& record = player.Local().PlayerInv;
  const platform::EpochSeconds interval = utils::EnergyInterval(player.Services().gameData);
  // Leaves exactly one second on the countdown, so that it runs out during the wait below.
  record.energyupdatetime = player.Platform().clock.Now() - interval + 1;
  ui::bars::RefreshStats(player.Game());
  EXPECT_TRUE(player.Sees("0:01"));
  // As the battle's end does: the reply counted the point, and the bar is not refreshed.
  record.energy = 11;
  // The record now says that the point has been counted. When the old countdown ends it must read
  // the record again: adding a point would give 12, while 11 with 4:58 is right after two seconds.
  record.energyupdatetime = player.Platform().clock.Now();
  EXPECT_THAT(player.Wait(2000).VisibleTexts(), testing::IsSupersetOf({"11/51", "4:58"}));
  EXPECT_EQ(record.energy, 11);
  // A clock that jumps, as after a suspend, is followed at the next second.
  player.SkipSeconds(interval);
  EXPECT_TRUE(player.Wait(1000).Sees("12/51"));
}

TEST(TabBar, OpensAllSixTabsWhileTheTickerRollsItsMessagesInTurn) {
  Player player;
  for (int tab = 6; tab >= 1; --tab) {
    player.OpenTab(static_cast<Tab>(tab));
    EXPECT_EQ(player.Scene(), fmt::format("ui.screen{}", tab));
  }
  ui::helperInfo& ticker = player.Game().Get<ui::btmOverlay>().GetHelperInfoBar();
  // Each line is a message of its own.
  ticker.SetTotalText("甲\n乙");
  ticker.StartRolling();
  EXPECT_NEAR(player.Wait(4000).Find("甲").at(0).bounds.left, 300, 3);
  player.WaitFor("乙");
  EXPECT_FALSE(player.Sees("甲"));
  // After the last message the ticker starts again with the first.
  player.WaitFor("甲");
}

TEST(TabBar, KeepsTheTickerInFrontOfABadgeAddedLater) {
  Player player;
  auto& bar = player.Game().Get<ui::btmOverlay>();
  bar.GetHelperInfoBar().SetTotalText("甲乙丙丁戊己庚辛壬癸");
  bar.GetHelperInfoBar().StartRolling();
  bar.ShowNewLabel(ui::kFriendsTab);
  player.Wait(3000);
  // The list is in drawing order, so a smaller index lies further back.
  const std::vector<Seen> drawn = player.Visible();
  const auto place = [&](std::string_view name) {
    // A name that is not found gives the length of the list, so the label's presence is asserted
    // before its place is compared.
    return std::ranges::find_if(drawn, [&](const Seen& seen) { return seen.name.ends_with(name); }) - drawn.begin();
  };
  ASSERT_LT(place("lbl_new.png"), std::ssize(drawn));
  EXPECT_LT(place("lbl_new.png"), place("ui_info_bg.png"));
  EXPECT_LT(place("lbl_new.png"), place("甲乙丙丁戊己庚辛壬癸"));
}

TEST(Dialogs, AConfirmFunctionStaysACancelFunctionRunsOnceAndAClosingDialogIsDeaf) {
  Player player;
  auto& dialog = player.Game().Get<ui::confirmToBuy>();
  std::string calls;
  ui::dialogs::Confirm(
      player.Game(), "", "", [&] { calls += 'y'; }, [&] { calls += 'n'; });
  // Drops the sounds made by opening the dialog, so that only those of the cancelling are
  // compared.
  player.TakeSounds();
  EXPECT_THAT(player.Cancel().TakeSounds(), ElementsAre("Ui_ok.mp3", "Ui_cancel.mp3"));
  // Opened again without functions. The second cancel adds nothing, since its function was used
  // up, but the confirm function is still there: "n", then nothing, then "y".
  dialog.Init({});
  player.WaitFor("Nothing To Say").Cancel();
  dialog.Init({});
  player.Confirm();
  EXPECT_EQ(calls, "ny");

  // The second notice takes the place of the first, whose function never runs.
  ui::dialogs::Notice(player.Game(), "first", [&] { calls += '1'; });
  ui::dialogs::Notice(player.Game(), "second", [&] { calls += '2'; });
  const Point button = player.Locate("btn_confirm");
  // The second touch meets a dialog that is already closing and must not call the function again.
  player.Tap(button).Tap(button);
  EXPECT_EQ(calls, "ny2");
}

TEST(Dialogs, ANoticeThatComesWhileTheNewsPageIsOpenCoversItsWordsAndTakesTheFirstTouch) {
  constexpr std::string_view kNotice = "訊號不良，請重試";
  constexpr Box kNewsBox{100, 150, 500, 680};
  Player player;
  player.OpenTab(Tab::Settings).ScrollTo("annoucement");
  // The menu's texts are noted before the news opens, because some may lie within the same box and
  // would pass for news.
  const std::vector<std::string> menu = player.VisibleTexts();
  const auto news = [&] {
    std::vector<std::string> words;
    for (const Seen& seen : player.Visible()) {
      const bool itsOwn =
          seen.isText && kNewsBox.Contains(seen.bounds.Centre()) && std::ranges::count(menu, seen.name) == 0;
      if (itsOwn) words.push_back(seen.name);
    }
    return words;
  };
  player.Tap("annoucement").WaitUntil([&] { return !news().empty(); }, "the news");
  const std::vector<std::string> words = news();
  // Back after a while, what has grown old is fetched, and that fails.
  player.wire.Inject("synchronize_data.php", fault::Unreachable(), 4);
  // Two hours away make the data old enough to be fetched on return, and the failure raises the
  // notice over the open page.
  player.Suspend().SkipSeconds(2 * utils::kSecondsPerHour).Resume().WaitFor(kNotice).Wait(500);

  const std::vector<Seen> seen = player.Visible();
  const auto notice =
      std::ranges::find_if(seen, [](const Seen& each) { return each.name.ends_with("bg_panel_480X250.png"); });
  ASSERT_NE(notice, seen.end());
  // Whatever comes after the notice's background is drawn above it, so none of the news may appear
  // from there on.
  for (auto above = notice; above != seen.end(); ++above) {
    EXPECT_FALSE(above->isText && std::ranges::count(words, above->name) > 0) << above->name << " is above the notice";
  }
  const std::vector<Seen> buttons = player.FindTouchable("btn_confirm");
  // More than one confirm button can be touchable, so the one inside the notice's bounds is
  // chosen.
  const auto ok =
      std::ranges::find_if(buttons, [&](const Seen& each) { return notice->bounds.Contains(each.bounds.Centre()); });
  ASSERT_NE(ok, buttons.end()) << "the notice cannot be touched: " << player.Dump();
  player.Tap(ok->bounds.Centre()).Wait(500);
  EXPECT_FALSE(player.Sees(kNotice));
  // The first touch closes the notice alone; the news needs a touch of its own.
  EXPECT_TRUE(player.Sees(words.front()));
  player.Confirm();
  EXPECT_FALSE(player.Sees(words.front()));
}

TEST(Dialogs, TheBackKeyOffersToQuit) {
  Player player;
  player.Back();
  EXPECT_FALSE(player.WaitFor("confirm_to_exit").Cancel().Platform().Quitting());
  player.Back().Tap("btn_confirm");
  EXPECT_TRUE(player.Platform().Quitting());
}

TEST(AnimatedButton, CallsBackOnlyOnAReleaseThatStayedAndWasAllowed) {
  Player player;
  auto& kit = player.Game().Get<ui::Kit>();
  int presses = 0;
  constexpr Point kAt{300, 450};
  const ui::Group button = kit.StyleButton(kit.Stage(), "按", kAt, [&] { ++presses; });
  // The finger may stray a little: a release 80 away still counts as a press, one 90 away does
  // not.
  player.Drag(kAt, kAt + Point{80, 0});
  player.Drag(kAt, kAt + Point{90, 0});
  EXPECT_EQ(presses, 1);

  player.Down(kAt);
  // Disabled between touch and release, so the release must not call back even though the press
  // began while it was allowed.
  kit.uiUtils().DisableButton(button);
  player.Up();
  kit.uiUtils().EnableButton(button);
  // With only the callback off the button still reacts, but with the cancel sound and a shake,
  // which is why it is out of place after 100 ms.
  kit.uiUtils().DisableCallback(button);
  player.TakeSounds();
  EXPECT_THAT(player.Tap(kAt).Wait(100).TakeSounds(), ElementsAre("Ui_cancel.mp3"));
  EXPECT_NE(button.X(), kAt.x);
  // This tap lands during the shake. The button must still come to rest at its true place, not at
  // the shifted one where the second shake began.
  player.Tap(kAt).Wait(1000);
  EXPECT_EQ(button.Position(), kAt);
  EXPECT_EQ(button.XScale(), 1);
  EXPECT_EQ(presses, 1);
}

TEST(Effects, ABeamSpansItsTwoPointsAndRemovesItself) {
  Player player;
  const ui::Group layer = player.Platform().display.Stage().AddGroup();
  // The beam is centred halfway between its points, at 100, and lives for 600 ms.
  ui::uiVFX::FateLineEffect(layer, {200, 0}, {0, 0}, 600, player.Platform().random);
  const ui::Object beam = layer.Children().at(0);
  EXPECT_EQ(beam.Position(), (Point{100, 0}));
  EXPECT_DOUBLE_EQ(beam.XScale(), -1.1);
  EXPECT_DOUBLE_EQ(beam.Rotation(), 270);
  player.Wait(650);
  // The handle turns false once its object has been removed.
  EXPECT_FALSE(beam);
}

}  // namespace
