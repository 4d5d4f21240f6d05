/*
 * Plays sprite sheets at a point, scaled to the size that the caller wants. The one-shot effects
 * go through PlayOnce, which starts the sprite, lets it remove itself and passes on the end
 * callback. The endless dot effect is built separately and is left to its caller. EnlargeAndShrink
 * uses no sheet: it animates an object that already exists.
 */
#include "ui/common/uiVFX.hpp"

#include <numbers>

#include "platform/Random.hpp"

namespace ui::uiVFX {
namespace {

// The sprite is already playing when it is returned, so callers can still change its scale or
// rotation, but should not hold on to it past its end.
Sprite PlayOnce(const Group& parent, const platform::Sheet& sheet, Point at, double scale, double time,
                Callback onEnd = {}) {
  const Sprite sprite = parent.AddSprite(sheet, {.time = time}, at);
  sprite.SetScale(scale);
  sprite.PlayAndRemove(std::move(onEnd));
  return sprite;
}

}  // namespace

void FateGlowEffect(const Group& parent, Point at, double time) {
  PlayOnce(parent, {UI_ASSETS_PATH + "screen2/fate_light_effect.png", 140, 140, 39}, at, 2, time);
}

void FateLineEffect(const Group& parent, Point from, Point to, double time, platform::Random& random) {
  constexpr int kFrame = 200;
  const std::string file = fmt::format("screen2/fate_line_{}.png", random.Between(1, 2));
  // The sprite sits on the midpoint of the two ends, so that scaling and turning it about its
  // centre reaches both.
  const Sprite beam = PlayOnce(parent, {UI_ASSETS_PATH + file, kFrame, kFrame, 10}, (from + to) * 0.5, 1, time);
  const Point span = to - from;
  // The beam is a tenth longer than the distance, to overlap both ends: points 400 apart give 1.1
  // * 400 / 200 = 2.2.
  const double scale = 1.1 * std::hypot(span.x, span.y) / kFrame;
  // A negative scale mirrors the picture on that axis without changing its size; the signs depend
  // on the direction of the beam.
  beam.SetScale(to.x < from.x ? -scale : scale, from.y < to.y ? -scale : scale);
  // atan2 answers radians measured from the x axis, and the added 90 degrees turn the sheet's
  // vertical axis onto the span: a beam that runs straight to the right is turned by 90.
  beam.SetRotation(std::atan2(span.y, span.x) * 180 / std::numbers::pi + 90);
}

void FateLvlUpGlowEffect(const Group& parent, Point at, double time) {
  PlayOnce(parent, {UI_ASSETS_PATH + "screen2/fate_lvlup_glow_effect.png", 120, 120, 74}, at, 4, time);
}

Sprite FateLvlupEffect(const Group& parent, Point at, double size, double time, Callback onEnd) {
  // The frame is drawn at twice the given size: a size of 70 gives the scale 1, which is the full
  // 140 of a frame.
  return PlayOnce(parent, {UI_ASSETS_PATH + "screen2/fate_transform.png", 140, 140, 33}, at, 2 * size / 140, time,
                  std::move(onEnd));
}

Sprite PetEvoBGEffect(const Group& parent, Point at, double size, double time, Callback onEnd) {
  // The size is matched to the frame's height of 150, so the width comes out a third larger than
  // the size.
  return PlayOnce(parent, {UI_ASSETS_PATH + "screen2/evo_bg_effect.png", 200, 150, 90}, at, size / 150, time,
                  std::move(onEnd));
}

Sprite PetEvolveEffect(const Group& parent, Point at, double size, double time, Callback onEnd) {
  return PlayOnce(parent, {UI_ASSETS_PATH + "screen2/evo_effect_2.png", 300, 150, 57}, at, 2 * size / 150, time,
                  std::move(onEnd));
}

// Nothing ends this loop, so the returned sprite is the caller's handle for removing it.
Sprite PetEvolveDotEffect(const Group& parent, Point bottom, std::string_view kind) {
  const Sprite dots = parent.AddSprite({UI_ASSETS_PATH + fmt::format("screen2/{}_dot.png", kind), 180, 80, 49},
                                       {.time = 4000, .loops = platform::kEndless});
  dots.SetScale(3);
  dots.Place(Ref::Bottom, bottom);
  dots.Play();
  return dots;
}

void loadPetPortraitGloss(const Group& parent, Point at, platform::Size size, double time) {
  // The scale of 1 is replaced at once by one for each axis, so the gloss can stretch: a size of
  // 200 by 100 gives 2 and 1.
  PlayOnce(parent, {RESOURCE_VFX_PATH + "petportrait_gloss.png", 50, 50, 8}, at, 1, time)
      .SetScale(size.width / 100, size.height / 100);
}

void EnlargeAndShrink(const Object& object, double time) {
  // The scale is read now, before the enlarging starts, because by the time shrink runs the object
  // stands at 1.2. Each half takes half of the time.
  auto shrink = [object, time, scale = object.XScale()] {
    object.Animate({.time = time / 2, .scale = scale, .easing = easing::InQuad});
  };
  object.Animate({.time = time / 2, .scale = 1.2, .easing = easing::OutQuad, .onComplete = shrink});
}

}  // namespace ui::uiVFX
