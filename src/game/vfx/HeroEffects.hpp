// What decorates the heroes: the gloss of an attack, the frame of a ready skill, and the banner of a cast one.
#pragma once

#include <map>

#include "game/vfx/Effect.hpp"
#include "ui/module/Records.hpp"

namespace game::vfx {

class vfxPetAttack : public Effect {
 public:
  using Effect::Effect;

  void show(const ShownPet& pet) const;

 private:
  std::vector<std::string> Images() const override;
};

class vfxPetReady : public Effect {
 public:
  using Effect::Effect;

  void show(const ShownPet& pet);
  void hide(const ShownPet& pet) { frames_[pet.index].Remove(); }

 private:
  std::vector<std::string> Images() const override;

  std::map<int, Sprite> frames_;
};

class vfxPetSkill : public Effect, public ui::Records<vfxPetSkill> {
 public:
  using Effect::Effect;

  /// Takes every touch while it lasts.
  void show(const ShownPet& pet) const;
  static double getDelay();
};

}  // namespace game::vfx
