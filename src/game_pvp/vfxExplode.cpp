/*
 * Plays one of a fixed set of sprite sheets by name, once, and removes it at the end. show finds
 * its sheet in the table by itself, so load is optional and only keeps the sheets in memory
 * beforehand.
 */
#include "game_pvp/vfxExplode.hpp"

#include "rules/utils/globalVariables.hpp"

namespace game_pvp {
namespace {

struct Explosion {
  std::string_view name, file;
  int width, height;
  double time, scale, rise;
  bool patchable = false;
};

constexpr int kFrames = 20;
// The time covers a whole pass: 700 ms over 20 frames is 35 ms a frame.
constexpr std::array<Explosion, 7> kExplosions{{
    {"Fire", "explode_fire.png", 100, 100, 700, 2, 25},
    {"Water", "explode_water.png", 100, 100, 700, 2, 0},
    {"Wood", "explode_wood.png", 100, 100, 700, 2, 0},
    {"Dark", "explode_dark.png", 25, 63, 700, 8, 50},
    {"Light", "explode_light.png", 25, 63, 700, 8, 70},
    {"Poison", "explode_generic.png", 100, 100, 1000, 2, 0, true},
    {"Retaliate", "explode_generic.png", 100, 100, 1000, 2, 0, true},
}};

/// A full path names the shipped file, whatever has been patched.
std::string PathOf(const platform::Platform& platform, const Explosion& explosion) {
  const std::string path = RESOURCE_VFX_PATH + explosion.file;
  return explosion.patchable ? path : std::filesystem::absolute(platform.resources.Locate(path)).string();
}

}  // namespace

void vfxExplode::load(bool preloadAll) {
  // Lets the earlier sheets go first, so repeated loads do not pile up and load(false) leaves none
  // held.
  destroy();
  if (!preloadAll) return;
  for (const Explosion& each : kExplosions) preloaded_.push_back(platform_.display.Preload(PathOf(platform_, each)));
}

void vfxExplode::show(platform::Point at, std::string_view name, const platform::Group& group) const {
  const auto found = std::ranges::find(kExplosions, name, &Explosion::name);
  if (found == kExplosions.end()) return;
  // y grows downwards, so a rise of 25 draws a hit at y 300 at 275.
  const platform::Sprite sprite = group.AddSprite({PathOf(platform_, *found), found->width, found->height, kFrames},
                                                  {.time = found->time}, {at.x, at.y - found->rise});
  sprite.SetScale(found->scale);
  sprite.PlayAndRemove();
}

}  // namespace game_pvp
