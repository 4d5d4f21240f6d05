/*
 * Draws the parts that growth pages have in common and runs their popups and tutorial requests. A
 * popup is one image with two animations in a row: ShowPopup grows it, and popOutComplete lets it
 * rest and whirl away. SendInStep is the untyped half of PostInStep, and the two share the
 * `answered` flag to notice a request that ended without an answer.
 */
#include "ui/screen2/GrowthPage.hpp"

#include "core/Services.hpp"
#include "core/localdata/PlayerInv.hpp"
#include "protocol/growth.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen2 {
namespace {

constexpr double kPlacePitch = PORTRAIT_SIZE + 15;
constexpr double kCostAboveRow = 77;
constexpr double kWhirlDegrees = 1080;

}  // namespace

std::string_view LuckImage(std::string_view luck) {
  if (luck == protocol::Luck::kBig) return "screen2/big_success_150.png";
  // A value that is neither kBig nor kSuper falls back to the small image.
  return luck == protocol::Luck::kSuper ? "screen2/super_success_200.png" : "fate/small_success.png";
}

void GrowthPage::AddMaterialBox(const Group& page, double y) {
  AddUiImage(page, "screen2/pa_material_box.png", {kPageCentreX, y});
}

Point GrowthPage::PlaceInRow(int index, double y) {
  constexpr int kMiddle = utils::kFoodSlots / 2;
  // With five places the middle index is 2, so index 0 lies two pitches left of the page's centre
  // and index 4 two pitches right.
  return {kPageCentreX + (index - kMiddle) * kPlacePitch, y};
}

void GrowthPage::AddCost(const Group& parent, utils::Amount gold, double y) const {
  parent.AddText(Text("gold_cost") + std::to_string(gold), {kPageCentreX, y - kCostAboveRow},
                 {.size = 23, .colour = kGold, .embossed = true});
}

Group GrowthPage::ActionButton(const Group& page, std::string_view key, double x, Callback action) const {
  return kit.StyleButton(page, Text(key), {x, kButtonsY}, std::move(action), ButtonSize::Small, 1.1);
}

void GrowthPage::SetUsable(const Object& button, bool usable) const {
  usable ? uiUtils().EnableCallback(button) : uiUtils().DisableCallback(button);
}

void GrowthPage::ShowPopup(const Popup& popup) {
  // `popup_` can refer to one image only, so an earlier popup has to go before its handle is
  // overwritten.
  popOutHide();
  popup_ = AddUiImage(GetGroup(), popup.image, {kPageCentreX, popup.y});
  popup_.SetAlpha(0);
  popup_.SetScale(0.1);
  // The callback copies `popup`, because the caller's object may be a temporary that is gone when
  // the growth ends.
  popup_.Animate(
      {.time = popup.growMs, .alpha = popup.alpha, .scale = 1, .easing = easing::OutExpo, .onComplete = [this, popup] {
         popOutComplete(popup);
       }});
}

void GrowthPage::popOutComplete(const Popup& popup) {
  popup_.Animate({.time = popup.whirlMs,
                  .delay = popup.restMs,
                  .alpha = 1,
                  .scale = 0.01,
                  .rotation = kWhirlDegrees,
                  .onComplete = [this] { popOutHide(); }});
}

void GrowthPage::OnLeave() {
  RemoveMaskOf({TUT_STEP::HERO_UPGRADE, TUT_STEP::FATE_TRANSFER, TUT_STEP::FATE_ENHACE});
  popOutHide();
}

void GrowthPage::SendInStep(int step, const Callback& send, std::shared_ptr<const bool> answered,
                            Callback onTrouble) const {
  TutorialStep() == step ? SaveStep(step, send) : send();
  if (!onTrouble) return;
  // PostInStep sets the flag when an answer arrives. If it is still false once the handler is
  // free, the report or the request failed to bring one.
  Services().HttpHandler.WhenFree([this, answered = std::move(answered), onTrouble = std::move(onTrouble)] {
    if (!*answered && IsShown()) onTrouble();
  });
}

void GrowthPage::TakeGold(std::optional<utils::Amount> gold) const {
  // A reply without gold leaves the amount as it was, but the stats are refreshed either way.
  if (gold) Player().gold = *gold;
  RefreshStats();
}

}  // namespace ui::screen2
