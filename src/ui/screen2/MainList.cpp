/*
 * Builds a menu of two categories whose mini buttons wait, disabled, behind the category's image
 * until a tap sends them out. At most one category is open: a tap sends the open one's buttons
 * home, flies out those of the tapped one, and enables them a third of the way through the flight.
 * `open_` points to the open category, and `enableStep_` is the pending enabling, during which
 * further taps are ignored. The buttons lead to a page directly or by way of a list.
 */
#include "ui/screen2/MainList.hpp"

#include "core/localdata/LocalData.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/PanelFateList.hpp"
#include "ui/common/PanelHeroList.hpp"
#include "ui/screen2/CombineFragment.hpp"
#include "ui/screen2/FateEnhanceFrame.hpp"
#include "ui/screen2/FateLvlUpFrame.hpp"
#include "ui/screen2/FateTransferFrame.hpp"
#include "ui/screen2/RebornFrame.hpp"
#include "ui/screen2/Screen_Formation.hpp"
#include "ui/screen2/UpgradeFrame.hpp"

namespace ui::screen2 {
namespace {

using namespace TUT_STEP;

constexpr double kBackgroundY = 300, kFormationY = 150, kHeroesY = 270, kFatesY = 390;
constexpr double kFlyMs = 700;
constexpr double kLeft = -150, kRight = 150;

std::string CategoryImage(std::string_view id, bool opened) {
  // The number runs against the flag: 0 for an opened category, 1 for a closed one.
  return UI_ASSETS_PATH + fmt::format("screen2/{}_btn{}.png", id, opened ? 0 : 1);
}

template <class Page>
Callback PickHeroFor(Frame& menu, HeroListMode mode) {
  return [&menu, mode] {
    // The menu leaves for the list, but it is still the menu that registers the page once a hero
    // is chosen, so it has to outlive the callback.
    menu.LeaveFor<PanelHeroList>().Open(mode, {}, [&menu](int uid) { menu.Register<Page>().Init({.targetid = uid}); });
  };
}

template <class Page>
Callback PickFateFor(Frame& menu) {
  return [&menu] { ChooseFateFor<Page>(menu); };
}

}  // namespace

void MainList::Build(const Group& page) {
  // Both categories are drawn closed, so no earlier one may count as open; OnCategoryTap would
  // ignore the first tap on it.
  open_ = nullptr;
  AddUiImage(page, "screen2/bg.png", {kPageCentreX, kBackgroundY});
  MenuTitle(page, Text("heros"));
  const Image formation = AddUiImage(page, "screen2/team_btn1.png", {kPageCentreX, kFormationY});
  OnTouchPhase(formation, Phase::Ended, [this] { Forward<Screen_Formation>(); });
  AttachMaskTo(TEAM_FORMATION, formation, {.text = "請將指定的夥伴加入到隊伍裡！"});
  AddHeroCategory(page);
  AddFateCategory(page);
}

void MainList::AddHeroCategory(const Group& page) {
  // Decides the right column's layout: three buttons at -70, 0 and 70 with fragments, or two at
  // -50 and 50 without.
  const bool fragments = Local().ServerSetting.pet_fragment_on;
  AddCategory(page, pet_, kHeroesY);
  AddMiniButton(pet_, "lvlup", {kLeft, -50}, PickHeroFor<UpgradeFrame>(*this, HeroListMode::upgrade), HERO_UPGRADE);
  AddMiniButton(pet_, "sell", {kLeft, 50}, [this] { LeaveFor<PanelHeroList>().Open(HeroListMode::sell); });
  AddMiniButton(pet_, "bag", {kRight, fragments ? -70.0 : -50.0},
                [this] { LeaveFor<PanelHeroList>().Open(HeroListMode::camp); });
  AddMiniButton(pet_, "evolve", {kRight, fragments ? 0.0 : 50.0},
                PickHeroFor<RebornFrame>(*this, HeroListMode::reborn));
  // Without fragments the button is still made, but it is transparent and has a zero offset, so it
  // never flies out from behind the category's image.
  AddMiniButton(pet_, "fragment", fragments ? Point{kRight, 70} : Point{}, [this] {
    Forward<CombineFragment>({utils::Side::Pet});
  }).SetAlpha(fragments ? 1 : 0);
  AttachMaskTo(HERO_UPGRADE, pet_.button,
               {.text = "要是遇到了難以突破的難關代表著目前隊伍實力不足以克服關卡，這時候就需要強化你的夥伴了！"});
}

void MainList::AddFateCategory(const Group& page) {
  AddCategory(page, fate_, kFatesY);
  AddMiniButton(fate_, "transfer", {kLeft, -70}, PickHeroFor<FateTransferFrame>(*this, HeroListMode::fatetransfer),
                FATE_TRANSFER);
  AddMiniButton(fate_, "lvlup", {kLeft, 0}, PickFateFor<FateEnhanceFrame>(*this), FATE_ENHACE);
  AddMiniButton(fate_, "evolve", {kRight, 0}, PickFateFor<FateLvlUpFrame>(*this));
  AddMiniButton(fate_, "bag", {kRight, -70}, [this] { LeaveFor<PanelFateList>().Open(FateListMode::camp); });
  AddMiniButton(fate_, "sell", {kLeft, 70}, [this] { LeaveFor<PanelFateList>().Open(FateListMode::sell); });
  AddMiniButton(fate_, "fragment", {kRight, 70}, [this] {
    Forward<CombineFragment>({utils::Side::Fate});
  }).SetAlpha(Local().ServerSetting.fate_fragment_on ? 1 : 0);
  AttachMaskTo({FATE_TRANSFER, FATE_ENHACE}, fate_.button);
}

void MainList::AddCategory(const Group& page, Category& category, double y) {
  // Entries of an earlier build refer to that build's buttons, so the list starts empty before
  // AddMiniButton fills it.
  category.minis.clear();
  category.button = page.AddImage(CategoryImage(category.id, false), {kPageCentreX, y});
  // The handler keeps a reference, so the category must live as long as the page, as the members
  // `pet_` and `fate_` do.
  OnTouchPhase(category.button, Phase::Ended, [this, &category] { OnCategoryTap(category); });
}

// Needs AddCategory to have run, since the button starts at the position of the category's image.
Object MainList::AddMiniButton(Category& category, std::string_view name, Point offset, Callback action, int step) {
  const Group button = kit.ImageButton(GetGroup(), fmt::format("screen2/{}_{}_btn.png", category.id, name),
                                       category.button.Position(), std::move(action));
  // The mini buttons lie stacked in one place until they fly out, so none may answer before
  // EnableMiniButtons.
  uiUtils().DisableButton(button);
  category.minis.push_back({button, offset, step});
  // The new button was added on top of the category's image, which has to come back to the front
  // to cover it and take the taps.
  category.button.ToFront();
  return button;
}

void MainList::OnCategoryTap(Category& category) {
  // Ignoring taps while the enabling is pending keeps `open_` unchanged until EnableMiniButtons
  // reads it. A tap on the open category does nothing, so it closes only when the other one opens.
  if (enableStep_.Active() || open_ == &category) return;
  if (open_) HideMiniButton(*open_);
  open_ = &category;
  ShowMiniButton(category);
  // That is about 233 ms into a flight of 700 ms; an elastic easing is near its goal early and
  // spends the rest swinging.
  enableStep_ = scope_.After(kFlyMs / 3, [this] { EnableMiniButtons(); });
}

void MainList::ShowMiniButton(Category& category) {
  category.button.SetPath(CategoryImage(category.id, true));
  for (MiniButton& mini : category.minis) {
    const Point to = category.button.Position() + mini.offset;
    // The way home takes 700 ms, but another tap is accepted after about 233 ms, so the button may
    // still be flying back. Without the cancel, two animations would pull at its position.
    mini.flight.Cancel();
    mini.flight = mini.object.Animate({.time = kFlyMs, .x = to.x, .y = to.y, .easing = easeOutElastic});
  }
}

void MainList::HideMiniButton(Category& category) const {
  category.button.SetPath(CategoryImage(category.id, false));
  const Point home = category.button.Position();
  for (MiniButton& mini : category.minis) {
    // Disabled before the flight home, so that a button can't be pressed on its way or under the
    // image.
    uiUtils().DisableButton(mini.object);
    mini.flight.Cancel();
    mini.flight = mini.object.Animate({.time = kFlyMs, .x = home.x, .y = home.y, .easing = easing::OutExpo});
  }
}

void MainList::EnableMiniButtons() {
  // OnLeave may call this ahead of time, and the cancel keeps the timer from running it again. It
  // relies on `open_`, which OnCategoryTap sets before it schedules the step.
  enableStep_.Cancel();
  for (const MiniButton& mini : open_->minis) {
    uiUtils().EnableButton(mini.object);
    AttachMaskTo(mini.step, mini.object);
  }
}

void MainList::OnLeave() {
  RemoveMaskOf({TEAM_FORMATION, HERO_UPGRADE, FATE_TRANSFER, FATE_ENHACE});
  // A pending enabling is completed on the spot, so the open category isn't left with disabled
  // buttons when the page is shown again without a rebuild.
  if (enableStep_.Active()) EnableMiniButtons();
}

}  // namespace ui::screen2
