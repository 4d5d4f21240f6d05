// The one door to a monster battle's visual effects. It stacks the effect modules, and decides by the player's
// preloading level which of them hold their sheets for the whole battle.
#pragma once

#include <functional>
#include <vector>

#include "game/vfx/BoardEffects.hpp"
#include "game/vfx/EndEffects.hpp"
#include "game/vfx/HeroEffects.hpp"
#include "game/vfx/HitEffects.hpp"
#include "game/vfx/MonsterEffects.hpp"
#include "game/vfx/NumberEffects.hpp"
#include "ui/module/Records.hpp"

namespace game {

// Implements BattleEffects by giving each kind of effect a module of its own and forwarding the
// calls, mostly in a single line. load must run before the first effect, as it creates the shared
// group and loads the modules; destroy undoes both. Some effects are drawn in that shared group,
// while others take the caller's group with each call, so that they can sit among the caller's own
// objects.
class gameVFX : public ui::Module, public BattleEffects, public ui::Records<gameVFX> {
  using Group = platform::Group;
  using Point = platform::Point;

 public:
  using Module::Module;

  /// Hears of each drop as it falls.
  std::function<void(const LootDrop&)> onLoot;

  // Can be called again: the former group is removed before a new one is made.
  void load() override;
  // The modules go first and the group they draw in goes last.
  void destroy() override;
  // Holds only the effects of modules marked hasGroup; the others are not found in it.
  Group getDisplayObjects() const override { return group_; }
  /// How many modules hold their sheets ahead of their use.
  int PreloadedModules();

  void showBallBreakVFX(const ShownBall& ball, BreakKind kind) override { ballBreak_.show(ball, kind); }
  void showCombo(Point at, Special kind) override;
  void showCombo(const std::vector<ShownBall>& balls, int colour) override;
  void showComboBG(Point at, int combo) override { comboBG_.show(at, combo); }
  void hideComboBG() override { comboBG_.hide(); }
  void showComboBurst(Point at) override { comboBurst_.show(at); }

  void showProjectile(Point from, Point to, Element element, bool withSound) override;
  void showExplode(Point at, Element element, const Group& group) override;
  void showHurt() override { hurt_.show(); }

  void showTarget(bool shown, Point at, const Group& group) override { target_.show(shown, at, group); }
  // Plays the death and then, if there is loot, shows it and reports it to onLoot.
  void showDeath(Point at, const std::optional<LootDrop>& loot, const Group& group) override;
  // Not part of BattleEffects. A direct call shows the drop without telling onLoot; showDeath does
  // both.
  void showLoot(const LootDrop& loot, Point at) { loot_.show(loot, at); }
  void hideLoot() override { loot_.hide(); }
  void showMonsterSkill(const ShownMonster& monster, const Group& group, std::string_view name) override {
    monsterSkill_.show(monster, group, name);
  }
  void showBossEnter(Point at, const Group& group) override { bossEnter_.show(at, group); }
  void showBossEnterMulti(Point at, const Group& group) override { bossEnterMulti_.show(at, group); }

  void showPetAttack(const ShownPet& pet) override { petAttack_.show(pet); }
  void showPetReady(const ShownPet& pet) override { petReady_.show(pet); }
  void hidePetReady(const ShownPet& pet) override { petReady_.hide(pet); }
  void showPetSkill(const ShownPet& pet) override { petSkill_.show(pet); }
  // Asked of the type and not of petSkill_, so the answer does not depend on whether the module is
  // loaded.
  double getPetSkillDelay() const override { return vfx::vfxPetSkill::getDelay(); }

  void showTextExpand(const platform::Text& text, const RollingNumber& number) override {
    textExpand_.show(text, number);
  }
  void showTextExpandBounce(double from, double to, Point at, platform::Colour colour) override {
    textExpandBounce_.show(from, to, at, colour);
  }

  void showGameWon() override { gameWon_.show(); }
  // Played by the same module as showGameWon, which is also the one that hideGameWon addresses.
  void showGameWonWithEntrust() override { gameWon_.showEntrust(); }
  void hideGameWon() override { gameWon_.hide(); }
  void showGameLost() override { gameLost_.show(); }
  void hideGameLost() override { gameLost_.hide(); }

 private:
  // One row of the table of modules, built anew for each walk.
  struct Entry {
    // A reference to a member below, so an entry must not outlive this object.
    vfx::Effect& effect;
    /// The lowest `preload_option` at which it is preloaded.
    int preloadLevel;
    // Whether load hands the module the shared group; if not, it gets an empty one.
    bool hasGroup;
  };

  /// Those with a group come in their order from the back.
  std::vector<Entry> Modules();

  // Empty until load has run, and shared by the modules whose entry sets hasGroup.
  Group group_;
  // This and the modules below are built with app_ from the base class, and they hold no group
  // until load gives them one.
  vfx::vfxHurt hurt_{app_};
  vfx::vfxLoot loot_{app_};
  vfx::vfxCombo combo_{app_};
  vfx::vfxComboBG comboBG_{app_};
  vfx::vfxComboBurst comboBurst_{app_};
  vfx::vfxGameWon gameWon_{app_};
  vfx::vfxGameLost gameLost_{app_};
  vfx::vfxPetSkill petSkill_{app_};
  vfx::vfxPetReady petReady_{app_};
  vfx::vfxPetAttack petAttack_{app_};
  vfx::vfxBallBreak ballBreak_{app_};
  vfx::vfxProjectile projectile_{app_};
  vfx::vfxBossEnter bossEnter_{app_};
  vfx::vfxBossEnterMulti bossEnterMulti_{app_};
  vfx::vfxDeath death_{app_};
  vfx::vfxExplode explode_{app_};
  vfx::vfxMonsterSkill monsterSkill_{app_};
  vfx::vfxTarget target_{app_};
  vfx::vfxTextExpand textExpand_{app_};
  vfx::vfxTextExpandBounce textExpandBounce_{app_};
};

}  // namespace game
