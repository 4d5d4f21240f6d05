/*
 * Shows damage and healing by choosing a sheet from a name and fitting it to the place.
 * Projectiles are stretched and turned to span the way between two points, explosions are looked
 * up in a table, and the hurt flicker keeps one overlay that each hit reuses.
 */
#include "game/vfx/HitEffects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/Random.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/globalVariables.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/Layout.hpp"

namespace game::vfx {
namespace {

constexpr double kShotFrame = 200;
/// A projectile's frame is this much longer than its way.
constexpr double kShotReach = 1.1;

std::string ShotFile(std::string_view element, bool flipped) {
  return "projectile_" + utils::Lower(std::string(element)) + (flipped ? "_flip.png" : ".png");
}

struct Explosion {
  std::string_view name;
  Animation animation;
  double scale;
};

constexpr Animation kGeneric{"explode_generic.png", {100, 100}, 20, 1000};
// The scales even out the frame sizes: 100 at scale 2 and 25 at scale 8 are both 200 wide.
constexpr std::array<Explosion, 7> kExplosions{{
    {"Fire", {"explode_fire.png", {100, 100}, 20, 700, 1, true}, 2},
    {"Water", {"explode_water.png", {100, 100}, 20, 700, 1, true}, 2},
    {"Wood", {"explode_wood.png", {100, 100}, 20, 700, 1, true}, 2},
    {"Dark", {"explode_dark.png", {25, 63}, 20, 700, 1, true}, 8},
    {"Light", {"explode_light.png", {25, 63}, 20, 700, 1, true}, 8},
    {"Poison", kGeneric, 2},
    {"Retaliate", kGeneric, 2},
}};

constexpr int kFlickers = 25;
constexpr double kHurtFadeMs = 500;

}  // namespace

std::vector<std::string> vfxProjectile::Images() const {
  std::vector<std::string> paths;
  for (const std::string_view element : utils::kElements) {
    for (const bool flipped : {false, true}) paths.push_back(RESOURCE_VFX_PATH + ShotFile(element, flipped));
  }
  return paths;
}

void vfxProjectile::show(Point from, Point to, std::string_view element, bool withSound) const {
  if (element == "Heart") element = "Fire";
  if (std::ranges::count(utils::kElements, element) == 0) return;
  const Point way = to - from;
  const bool downwards = way.y > 0;
  // A way of (300, 400) is 500 long, which gives 500 * 1.1 / 200 = 2.75, a frame of 550. Placed at
  // the midpoint, it reaches a little beyond both ends.
  const double scale = std::hypot(way.x, way.y) * kShotReach / kShotFrame;
  const std::string file = ShotFile(element, downwards);
  const Sprite shot = PlayOnce({file, {kShotFrame, kShotFrame}, 10, 250}, from + way * 0.5, scale);
  // Replaces the even scale from PlayOnce with a mirrored one: in x for a way to the left, in y
  // for a way down, which also uses the flipped sheet.
  shot.SetScale(way.x < 0 ? -scale : scale, downwards ? -scale : scale);
  // The added 90 makes a way straight up the unturned picture: atan2 gives -90 there, and the sum
  // is 0.
  shot.SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi + 90);
  if (withSound) Play("projectileTrail");
}

std::vector<std::string> vfxExplode::Images() const {
  std::vector<std::string> paths;
  for (const Explosion& each : kExplosions) paths.push_back(PathOf(each.animation));
  // std::unique drops equal neighbours only, so rows of the table that share a sheet must stay
  // next to each other, as the last two do.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

void vfxExplode::show(Point at, std::string_view name, const Group& group) const {
  const auto found = std::ranges::find(kExplosions, name, &Explosion::name);
  if (found != kExplosions.end()) AddSprite(group, found->animation, at, found->scale).PlayAndRemove();
}

std::vector<std::string> vfxHurt::Images() const { return {RESOURCE_UI_PATH + "red_mask.png"}; }

void vfxHurt::show() {
  if (!overlay_) {
    overlay_ = group_.AddImage(Images().front(), kScreenCentre);
    overlay_.SetSize({APP_WIDTH, APP_HEIGHT});
    overlay_.SetAlpha(0);
  }
  // The first 24 calls set a random alpha of at most 20 * 0.0125 = 0.25, and the 25th jumps to 0.5
  // and fades out. The count lives in the lambda, so each show begins again at zero.
  auto flicker = [this, count = 0]() mutable {
    if (++count < kFlickers) return overlay_.SetAlpha(Random().Between(0, 20) * 0.0125);
    overlay_.SetAlpha(0.5);
    overlay_.Animate({.time = kHurtFadeMs, .alpha = 0});
  };
  scope_.Every(1, flicker, kFlickers);
}

}  // namespace game::vfx
