/*
 * Draws the bar once, in a group that starts below the screen, and afterwards moves that group as
 * a whole. A tap on a tab swaps the pictures and changes the scene, while Show slides the group
 * and rolls or pauses the ticker. The flag up_ links the slide to the tutorial: AttachSpotlights
 * does nothing until a slide in has completed. Badges join the same group and so travel with it.
 */
#include "ui/bottomOverlay.hpp"

#include "core/localdata/LocalData.hpp"
#include "platform/Platform.hpp"
#include "ui/Frame.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/common/Kit.hpp"
#include "ui/mainOverlay.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/module/Tutorial.hpp"
#include "ui/tutorial/tutorialmask.hpp"

namespace ui {
namespace {

constexpr double kBarTop = APP_HEIGHT - BTM_TAB_HEIGHT;
// A shift of the whole group, not the place of the bar: at y 0 the bar's top stands at kBarTop,
// and at this y it stands at kBarTop + APP_HEIGHT + 100.
constexpr double kHiddenY = APP_HEIGHT + 100;
constexpr double kSlideMs = 400;
constexpr Point kBadgeOffset{30, -30};

}  // namespace

// The ticker is built from group_, so group_ must stay declared before ticker_ in the class.
bottomOverlay::bottomOverlay(App& app)
    : Module(app), slide_(Scheduler()), group_(Stage().AddGroup({0, kHiddenY})), ticker_(group_, Scheduler()) {
  AddUiImage(group_, "main/ui_tab_bg.png", {kPageCentreX, kBarTop}, Ref::Top);
  for (int number = 1; number <= std::ssize(tabs_); ++number) AddTab(number);
  Select(1);
  ticker_.ChangePos({0, kBarTop - 25});
  ticker_.SetTotalText(records::Local(app_).ServerSetting.bar_content);
}

void bottomOverlay::AddTab(int number) {
  Tab& tab = tabs_[number - 1];
  const Point corner{number * APP_WIDTH / 6, APP_HEIGHT};
  tab.selected = AddUiImage(group_, fmt::format("main/006_{}_2.png", number), corner, Ref::BottomRight);
  // The centre becomes the icon's position, since the unselected icon and the badge are placed by
  // it.
  tab.selected.SetReference(Ref::Centre);
  tab.unselected = AddUiImage(group_, fmt::format("main/006_{}.png", number), tab.selected.Position());
  for (const Image& image : {tab.selected, tab.unselected}) {
    image.OnTouch([this, number](const Touch& touch) {
      if (touch.phase != Phase::Began) return touch.phase == Phase::Ended;
      // After a logout the bar is still within reach while it slides out, but no tab has a player to show.
      if (Platform().scenes.CurrentName() == scenes::Title.name) return true;
      Select(number);
      scenes::GotoScene(app_, scenes::Tab(number));
      Play("uiOK");
      return true;
    });
  }
}

void bottomOverlay::Select(int number) const {
  for (const Tab& tab : tabs_) {
    tab.selected.SetVisible(&tab == &tabs_[number - 1]);
    tab.unselected.SetVisible(!tab.selected.Visible());
  }
}

void bottomOverlay::Show(bool shown) {
  Get<mainOverlay>().GetGroup().ToFront();
  // Stops a slide under way, whose completion could otherwise set up_ after the bar was told to
  // hide.
  slide_.Cancel();
  // Hiding clears the flag at once, while showing only keeps it: a bar that is already up stays
  // up, and a hidden one counts as up when its slide completes.
  up_ = up_ && shown;
  if (shown) {
    slide_.Animate(group_, {.time = kSlideMs, .y = 0, .onComplete = [this] {
                              up_ = true;
                              AttachSpotlights();
                            }});
    ticker_.StartRolling();
  } else {
    slide_.Animate(group_, {.time = kSlideMs, .y = kHiddenY});
    ticker_.PauseRolling();
  }
  for (const Tab& tab : tabs_) tab.badge.SetAlpha(shown ? 1 : 0);
}

void bottomOverlay::AttachSpotlights() const {
  using namespace TUT_STEP;
  if (!up_) return;
  // A page that points at one of its own controls for the step keeps the spotlight.
  const auto* mask = app_.Find<tutorial::tutorialmask>();
  const Frame* page = mask ? mask->Owner() : nullptr;
  if (page && page->IsShown() && mask->ShownStep() == tutorial::TutorialStep(app_)) return;
  tutorial::AttachMaskTo(app_, {LEAD_BATTLE_1, LEAD_BATTLE_2, LEAD_BATTLE_3}, GetBattleIcon());
  tutorial::AttachMaskTo(app_, DRAW_HERO, GetDrawIcon(), {.verticalArrow = true});
  tutorial::AttachMaskTo(app_, DAILY_AWARD, GetConfigIcon(), {.verticalArrow = true});
  tutorial::AttachMaskTo(app_, FINAL, GetBattleIcon(), {.text = kFinalStepText, .verticalArrow = true});
}

void bottomOverlay::RefreshLabel(int tab) {
  if (tab != kFriendsTab) return;
  // Either count is enough: no mail and one friend request still show the badge.
  const bool waiting =
      records::Local(app_).MailInv.GetMailCount() > 0 || records::Local(app_).FriendRequestInv.GetRequestCount() > 0;
  waiting ? ShowNewLabel(tab) : ClearNewLabel(tab);
}

void bottomOverlay::ShowNewLabel(int tab) {
  // Removes the old badge so that repeated calls do not stack them. The at() inside also throws
  // for a tab outside 1 to 6, before the unchecked index below is used.
  ClearNewLabel(tab);
  Image& badge = tabs_.at(tab - 1).badge;
  badge = AddUiImage(group_, "battle/lbl_new.png", tabs_[tab - 1].selected.Position() + kBadgeOffset);
  badge.SetScale(0.6);
  uiUtils().PlayAnimationOnTarget(
      badge, {.type = "bounce", .duration = 500, .speed = 3, .auto_repeat = true, .repeat_interval = 2500});
  // The ticker stays in front of the rest of the bar, badges added later included.
  ticker_.GetGroup().ToFront();
}

}  // namespace ui
