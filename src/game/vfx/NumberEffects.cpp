/*
 * Animates numbers that count from one value to another, advanced once a frame from the scope's
 * clock. vfxTextExpand rolls labels that belong to the caller and puts them back in place, while
 * vfxTextExpandBounce makes its own labels, scatters them and removes them. In both, show records
 * an entry, and Advance computes its state from the elapsed time and returns false when the entry
 * can be dropped.
 */
#include "game/vfx/NumberEffects.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Random.hpp"
#include "ui/Layout.hpp"

namespace game::vfx {
namespace {

/// Radians a millisecond; a roll is over when its phase passes a half turn.
constexpr double kRollSpeed = 0.005;
// The lead starts the phase at 0.5 instead of 0, so the label is lifted from the first frame and a
// roll lasts about 628 - 100 = 528 ms.
constexpr double kRollLeadMs = 100;
constexpr double kRollLift = 65;

constexpr int kMaxOffset = 10;
constexpr int kMaxRedraws = 50;
constexpr double kLeastGap = 2;
constexpr int kMaxStartDelayMs = 600;
constexpr int kBounces = 3;
constexpr double kBounceHeight = 20;
constexpr double kLingerMs = 31 * platform::kFrameMs;

std::string Digits(double number) { return fmt::format("{:.14g}", number); }

}  // namespace

void vfxTextExpand::load(bool preload, const Group& parent) {
  Effect::load(preload, parent);
  entries_.clear();
  scope_.EachFrame([this] { std::erase_if(entries_, [this](const Entry& entry) { return !Advance(entry); }); });
}

void vfxTextExpand::show(const Label& text, const RollingNumber& roll) {
  const double now = scope_.Milliseconds();
  const auto rolling = std::ranges::find(entries_, text, &Entry::text);
  if (rolling == entries_.end()) {
    entries_.push_back({text, roll, text.Position(), now});
    return;
  }
  // A label that is still rolling keeps its recorded home. Taking its position now would make the
  // lifted place its new home, and it would creep upwards.
  rolling->roll.from = roll.from;
  rolling->roll.to = roll.to;
  rolling->start = now;
}

bool vfxTextExpand::Advance(const Entry& entry) const {
  const Label& text = entry.text;
  const auto& [from, to, prefix, postfix, isStatic] = entry.roll;
  const double elapsed = scope_.Milliseconds() - entry.start;
  const double phase = (elapsed + kRollLeadMs) * kRollSpeed;
  const bool rolling = phase <= std::numbers::pi;
  // From 0 to 100, 300 ms give floor(47.7) = 47. The count gets to about 84 before the phase runs
  // out, and the last call then sets the exact end value.
  const double number = rolling ? from + std::floor(elapsed * (to - from) * kRollSpeed / std::numbers::pi) : to;
  const double lift = rolling && !isStatic ? kRollLift * std::sin(phase) : 0;
  text.ToFront();
  text.SetVisible(true);
  text.Set(prefix + Digits(number) + postfix);
  text.MoveTo(entry.home - Point{0, lift});
  return rolling;
}

void vfxTextExpandBounce::load(bool preload, const Group& /*parent*/) {
  // The given parent is ignored, and the group goes onto the stage.
  Effect::load(preload, Stage());
  entries_.clear();
  scope_.EachFrame([this] {
    for (auto each = entries_.begin(); each != entries_.end();) each = Advance(*each) ? each + 1 : entries_.erase(each);
  });
}

Point vfxTextExpandBounce::SpreadFrom(Point at) const {
  const auto draw = [this] { return static_cast<double>(Random().Between(-kMaxOffset, kMaxOffset)); };
  Point offset{draw(), draw()};
  int redraws = 0;
  for (auto each = entries_.rbegin(); each != entries_.rend();) {
    const Point gap = each->text.Position() - (at + offset);
    const bool nearX = std::abs(gap.x) < kLeastGap, nearY = std::abs(gap.y) < kLeastGap;
    if (nearX) offset.x = draw();
    if (nearY) offset.y = draw();
    // Each redraw starts again from the newest number, since the new offset may meet one already
    // passed. After 50 redraws the offset is taken as it is, which keeps a crowded spot from
    // looping endlessly.
    each = (nearX || nearY) && redraws++ < kMaxRedraws ? entries_.rbegin() : each + 1;
  }
  return offset;
}

void vfxTextExpandBounce::show(double from, double to, Point at, Colour colour) {
  const Point offset = SpreadFrom(at);
  const Label text =
      group_.AddText(Digits(from), at + offset, {.size = APP_HEIGHT * 0.04, .colour = colour, .embossed = true});
  // Sideways drift follows the offset with a strength from 0.5 to 1: an offset of 4 gives 0.7, and
  // -10 gives -1.
  const double direction = (offset.x > 0 ? 0.5 : -0.5) + 0.5 * offset.x / kMaxOffset;
  if (to == 1) from = 1;
  // 1 for a falling number, which sinks, -1 for a rising one, which climbs, and 0 for no change.
  const double drop = (from > to) - (from < to);
  const double start = scope_.Milliseconds() + Random().Between(1, kMaxStartDelayMs);
  entries_.push_back({text, at + offset, from, to, start, start, direction, drop});
}

bool vfxTextExpandBounce::Advance(Entry& entry) {
  const double now = scope_.Milliseconds();
  const double age = now - entry.start;
  if (age <= 0) return true;
  const Label& text = entry.text;
  const double counted = entry.from + std::floor(age * (entry.to - entry.from) * 0.00333 * 0.31831);
  // The count covers its range in about 943 ms, and the clamp stops it from running past the end
  // value.
  text.Set(Digits(entry.from < entry.to ? std::min(counted, entry.to) : std::max(counted, entry.to)));

  const double height = std::sin((now - entry.loopStart) * 0.01) * kBounceHeight;
  // A negative sine ends a bounce after about 314 ms, and the third such end finishes the number.
  if (height >= 0) {
    text.SetAlpha(std::max(0.0, text.Alpha() - age * 0.000025));
    text.MoveTo(entry.home + Point{age * 0.01666 * entry.direction, age * 0.02 * entry.drop - height});
    return true;
  }
  entry.loopStart = now;
  if (++entry.bounces < kBounces) return true;
  text.Set(Digits(entry.to));
  text.Animate({.time = 1000, .alpha = 0});
  scope_.After(kLingerMs, Removing(text));
  return false;
}

}  // namespace game::vfx
