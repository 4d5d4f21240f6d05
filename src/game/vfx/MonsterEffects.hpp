// What decorates the monsters: the entrance of bosses, death and its loot, the caption of a skill, and the target.
#pragma once

#include "game/vfx/Effect.hpp"
#include "rules/utils/MonsterUtils.hpp"
#include "ui/module/Records.hpp"

namespace game::vfx {

class vfxBossEnter : public Effect {
 public:
  using Effect::Effect;

  /// A battle has one last round, so the sheet is let go after its first play.
  void show(Point at, const Group& group);

 private:
  std::vector<std::string> Images() const override;
};

class vfxBossEnterMulti : public Effect {
 public:
  using Effect::Effect;

  void show(Point at, const Group& group) const;

 private:
  std::vector<std::string> Images() const override;
};

class vfxDeath : public Effect {
 public:
  using Effect::Effect;

  void show(Point at, const Group& group) const;

 private:
  std::vector<std::string> Images() const override;
};

class vfxLoot : public Effect, public ui::Records<vfxLoot> {
 public:
  using Effect::Effect;

  void show(const LootDrop& loot, Point at) const;
  void hide() const { group_.RemoveChildren(); }

 private:
  std::vector<std::string> Images() const override;
  std::string IconOf(const LootDrop& loot) const;
};

class vfxMonsterSkill : public Effect, public ui::Records<vfxMonsterSkill> {
 public:
  using Effect::Effect;

  /// Reads the skills of the instance that is being played.
  void load(bool preload, const Group& parent) override;
  void show(const ShownMonster& monster, const Group& group, std::string_view name) const;

 private:
  utils::MonsterUtils skills_{Data()};
};

class vfxTarget : public Effect {
 public:
  using Effect::Effect;

  void show(bool shown, Point at, const Group& group);

 private:
  Image marker_;
};

}  // namespace game::vfx
