/*
 * Draws the cool-down card over a nearly clear mask that covers the screen and serves only to
 * notice the end of a touch. The card's texts are placed by offsets from its centre.
 */
#include "ui/common/PetSkillCD.hpp"

#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr Point kCentre{APP_WIDTH / 2, APP_HEIGHT * 0.22};
/// Too faint to see, but not so clear that touches would miss it.
constexpr double kMaskAlpha = 0.01;
constexpr double kTextSize = 25;
constexpr double kRightMargin = 18;

}  // namespace

void PetSkillCD::Build(const Group& popup) {
  const Image mask = AddUiImage(popup, "click_mask.png", kScreenCentre);
  mask.SetAlpha(kMaskAlpha);
  mask.OnTouch([this](const Touch& touch) {
    if (touch.phase == Phase::Ended || touch.phase == Phase::Cancelled) Hide();
    // False lets the touch go on to what lies below.
    return false;
  });

  // The texts' right limit, from the card's centre. A picture 300 wide gives 132, so a text that
  // starts at -40 may be 172 wide.
  const double right = AddUiImage(popup, "battle/frmSkillCD.png", kCentre).Width() / 2 - kRightMargin;
  const auto write = [&](std::string_view text, Point offset) {
    popup.AddText(text, kCentre + offset, {.size = kTextSize, .ref = Ref::Left, .maxWidth = right - offset.x});
  };
  write(options_.petName, {-40, -48});
  write(options_.petElement, {-85, -15});
  write(options_.petType, {50, -15});
  write(options_.skillName, {-40, 15});
  write(fmt::format("{}/{}", options_.petCD, options_.petMaxCD), {-30, 45});
}

}  // namespace ui
