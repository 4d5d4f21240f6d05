/*
 * Shows a rising combo count in three yellow texts that are made once, unseen, and then reused.
 * Show picks the path: a count of 0 fades everything out, low counts slide the title and
 * percentage in from the right, and higher ones roll the percentage where it stands. A count that
 * is shown also pops the hit number, and a burst follows when the pop ends.
 */
#include "game/view/ComboCounter.hpp"

#include <fmt/format.h>

#include "core/soundManager.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"

namespace game::view {
namespace {

using platform::Point;

constexpr platform::Colour kYellow{255, 223, 0};
constexpr Point kTitleAt{APP_WIDTH - 20, APP_HEIGHT - 100};
constexpr Point kPercentAt{kTitleAt.x, kTitleAt.y - 40};
/// From the title's top left corner.
constexpr Point kHitsOffset{-8, -18};
constexpr double kBackdropDrop = 35;
constexpr double kSlideFromX = APP_WIDTH + 200;
constexpr double kSlideMs = 100, kPopMs = 250, kFadeMs = 1000;
constexpr double kPopScale = 1.5;

platform::Text AddLine(const platform::Group& group, std::string_view text, Point at, double size) {
  const platform::Text line =
      group.AddText(text, at, {.size = size, .colour = kYellow, .ref = platform::Ref::TopRight, .embossed = true});
  line.SetAlpha(0);
  return line;
}

}  // namespace

// The hits text is placed by the title's measured width, so the title must stay declared before it
// in the class.
ComboCounter::ComboCounter(const BattleContext& context)
    : effects_(context.effects),
      sounds_(context.sounds),
      group_(context.stage.AddGroup()),
      comboCounterTitle_Text(AddLine(group_, "COMBO!", kTitleAt, 50)),
      comboCounterPercent_Text(AddLine(group_, "+100%", kPercentAt, 40)),
      comboCounterHits_Text(
          AddLine(group_, "2", kTitleAt + kHitsOffset - Point{comboCounterTitle_Text.Width(), 0}, 70)) {}

void ComboCounter::Show(int combo, double multiplier) {
  if (combo == 0) return FadeOut();
  // A multiplier of 1.25 gives a bonus of 25. A first combo without a bonus gets the backdrop
  // alone.
  const double bonus = (multiplier - 1) * 100;
  const double width = comboCounterTitle_Text.Width() + comboCounterHits_Text.Width();
  effects_.showComboBG(kTitleAt + Point{-width / 2, kBackdropDrop}, combo);
  if (combo == 1 && bonus <= 0) return;

  if (combo <= 2) {
    SlideIn(bonus);
  } else {
    effects_.showTextExpand(comboCounterPercent_Text, {.to = bonus, .prefix = "+", .postfix = "%"});
  }
  Pop(combo);
  sounds_.Play("comboCounterStack");
}

void ComboCounter::SlideIn(double bonus) const {
  // Fourteen digits hide rounding noise: a multiplier of 1.1 gives 10.000000000000009, which is
  // shown as +10%.
  comboCounterPercent_Text.Set(fmt::format("+{:.14g}%", bonus));
  for (const platform::Text& line : {comboCounterTitle_Text, comboCounterPercent_Text}) {
    // A fade still running from FadeOut would take the line back to alpha 0.
    line.CancelAnimations();
    line.SetAlpha(1);
    line.SetX(kSlideFromX);
    // Both texts hang from their top right corner, so one x lines up their right edges.
    line.Animate({.time = kSlideMs, .x = kTitleAt.x, .easing = platform::easing::OutQuad});
  }
}

void ComboCounter::Pop(int combo) {
  const platform::Text& hits = comboCounterHits_Text;
  hits.CancelAnimations();
  hits.Set(std::to_string(combo));
  hits.SetAlpha(1);
  hits.SetScale(kPopScale);
  hits.ToFront();
  hits.Animate({.time = kPopMs, .scale = 1, .easing = platform::easing::OutQuad, .onComplete = [this] {
                  effects_.showComboBurst(comboCounterHits_Text.Position());
                }});
}

void ComboCounter::FadeOut() const {
  effects_.hideComboBG();
  for (const platform::Text& line : {comboCounterTitle_Text, comboCounterPercent_Text, comboCounterHits_Text}) {
    line.Animate({.time = kFadeMs, .alpha = 0});
  }
  sounds_.Play("comboCounterStop");
}

platform::Object ComboCounter::AddCover() const {
  return group_.AddRect({0, 0, APP_WIDTH, APP_HEIGHT}, platform::kTransparent);
}

}  // namespace game::view
