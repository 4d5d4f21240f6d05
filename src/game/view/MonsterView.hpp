// The round's monsters on the screen: their pictures, HP bars, cool-down labels and status icons, and the counters of
// the heroes' lasting skills.
#pragma once

#include <array>
#include <functional>
#include <set>

#include "game/BattleContext.hpp"
#include "platform/Scheduler.hpp"
#include "rules/game/BattleState.hpp"

namespace game::view {

class MonsterView {
 public:
  MonsterView(const BattleContext& context, std::function<void(int slot)> onTap);
  ~MonsterView();
  MonsterView(const MonsterView&) = delete;
  MonsterView& operator=(const MonsterView&) = delete;

  const platform::Group& GetMonsterGroup() const { return monsterGroup_; }
  const platform::Group& GetHPGroup() const { return monsterHPGroup_; }
  const platform::Group& GetCDGroup() const { return monsterCDGroup_; }

  /// Replaces the last round's monsters by the current one's, which stay unseen until they enter.
  void BuildRound();
  void Enter(int slot, double delay);
  void ShowAtOnce(int slot) const;
  /// The centre of a monster's picture at rest.
  platform::Point PlaceOf(int slot) const { return Of(slot).place; }

  /// The elements, icons and counters.
  void ShowStatus();
  void UpdateHPBars();
  /// The slot is that of a monster whose cool-down has just restarted.
  void UpdateCDLabels(int restartedSlot = 0);

  /// The monster swells, and shrinks back a moment later.
  void Lunge(int slot, platform::Callback atFullSize = {});
  void Shake(int slot);
  void Remove(int slot) const;

  /// The effects that are shown among the monsters or over their bars.
  void ShowBossEntrance(int slot, bool alone) const;
  void ShowDeath(int slot, const std::optional<LootDrop>& loot) const;
  /// The caption of a monster's skill; without a name, that of its own skill.
  void ShowSkill(int slot, std::string_view name) const;
  void ShowExplosion(int slot, Element element) const;
  void ShowTarget(int slot) const;
  void HideTarget() const;
  /// The bars, the icons and what is shown over them, once the battle is won.
  void HideBars() const;

 private:
  struct Figure {
    platform::Image sprite;
    /// Behind the picture, centred on it; none for a monster without one.
    platform::Image aura;
    platform::Point place;
    platform::Box box;
    /// The frame and the two caps; the fill lies among them.
    platform::Group bar;
    platform::Image fill, leftCap;
    platform::Task barChange;
    Element barElement = Element::None;
    platform::Text cdLabel;
    platform::Task pulse;
    platform::Group icons;
    std::vector<EffectType> shownIcons;
  };

  Figure& Of(int slot) { return figures_[slot - 1]; }
  const Figure& Of(int slot) const { return figures_[slot - 1]; }
  void AddPicture(const BattleMonster& monster);
  void LayOut();
  void AddHud(Figure& figure, Element element);
  void ShowElement(Figure& figure, Element element) const;
  static void ShowIcons(Figure& figure, const std::vector<EffectType>& icons);
  void StartPulse(Figure& figure);

  const platform::Group monsterGroup_, monsterHPGroup_, monsterCDGroup_;
  const BattleState& state_;
  BattleEffects& effects_;
  platform::Random& random_;
  const utils::GameData& data_;
  const platform::Directory& resources_;
  ui::UiUtils& decorations_;
  std::function<void(int slot)> onTap_;
  platform::Scope round_;
  /// The first of the monster group's children, so that every aura lies behind every picture.
  platform::Group auras_;
  std::array<Figure, kMonsterSlots> figures_;
  std::vector<platform::Text> counters_;
  std::set<int> shaking_;
  platform::Task shake_;
};

}  // namespace game::view
