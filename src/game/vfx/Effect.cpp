/*
 * Gives the effect modules one life cycle and two ways to play a sheet: AddSprite hands back a
 * sprite to be started by its caller, while PlayOnce starts it in the module's own group and
 * removes it at its end.
 */
#include "game/vfx/Effect.hpp"

#include "platform/Platform.hpp"
#include "rules/utils/globalVariables.hpp"

namespace game::vfx {

// Destroying first makes a second load start clean: pending callbacks are cancelled, and held
// sheets and the old group are let go before a new group is made.
void Effect::load(bool preload, const Group& parent) {
  destroy();
  group_ = parent.AddGroup();
  if (!preload) return;
  for (const std::string& path : Images()) preloaded_.push_back(Platform().display.Preload(path));
}

void Effect::destroy() {
  scope_.Cancel();
  preloaded_.clear();
  group_.Remove();
}

std::string Effect::PathOf(const Animation& animation) const {
  const std::string path = RESOURCE_VFX_PATH + animation.file;
  return animation.shippedOnly ? std::filesystem::absolute(Platform().resources.Locate(path)).string() : path;
}

Sprite Effect::AddSprite(const Group& parent, const Animation& animation, Point at, double scale) const {
  const platform::Sheet sheet{PathOf(animation), static_cast<int>(animation.frame.width),
                              static_cast<int>(animation.frame.height), animation.frames};
  const Sprite sprite = parent.AddSprite(sheet, {.time = animation.time, .loops = animation.passes}, at);
  sprite.SetScale(scale);
  return sprite;
}

Sprite Effect::PlayOnce(const Animation& animation, Point at, double scale, Callback onEnd) const {
  const Sprite sprite = AddSprite(group_, animation, at, scale);
  sprite.PlayAndRemove(std::move(onEnd));
  return sprite;
}

void AnimateInTurn(const Object& object, std::vector<platform::Tween> steps) {
  // Delays keep the whole on time, where each step starting the next would lose a part of a frame.
  double start = 0;
  // Three steps of 300, 100 and 100 ms without delays of their own get the delays 0, 300 and 400.
  for (platform::Tween& step : steps) {
    step.delay += start;
    start = step.delay + step.time;
    object.Animate(std::move(step));
  }
}

}  // namespace game::vfx
