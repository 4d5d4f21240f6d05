// Damage and healing on their way and as they land: projectiles, explosions, and the red flicker of a hurt team.
#pragma once

#include "game/vfx/Effect.hpp"

namespace game::vfx {

class vfxProjectile : public Effect {
 public:
  using Effect::Effect;

  /// "Heart" flies as fire; a name that is no element shows nothing.
  void show(Point from, Point to, std::string_view element, bool withSound) const;

 private:
  std::vector<std::string> Images() const override;
};

class vfxExplode : public Effect {
 public:
  using Effect::Effect;

  /// By an element's name, "Poison" or "Retaliate".
  void show(Point at, std::string_view name, const Group& group) const;

 private:
  std::vector<std::string> Images() const override;
};

class vfxHurt : public Effect {
 public:
  using Effect::Effect;

  void show();

 private:
  std::vector<std::string> Images() const override;

  Image overlay_;
};

}  // namespace game::vfx
