// The round's monsters on the screen: their pictures, HP bars, cool-down labels and status icons, and the counters of
// the heroes' lasting skills.
#pragma once

#include <set>

#include "game/rules/BattleState.hpp"
#include "ui/Module.hpp"

namespace game::view {

class MonsterView : ui::Module {
 public:
  MonsterView(App& app, const BattleState& state, std::function<void(int slot)> onTap);

  /// Replaces the last round's monsters by the current one's, which stay unseen until they enter.
  void BuildRound();
  void Enter(int slot, double delay);
  void ShowAtOnce(int slot) const;
  /// The centre of a monster's picture at rest.
  ui::Point PlaceOf(int slot) const { return Of(slot).place; }

  /// The elements, icons and counters.
  void ShowStatus();
  void UpdateHPBars();
  /// The slot is that of a monster whose cool-down has just restarted.
  void UpdateCDLabels(int restartedSlot = 0);

  /// The monster swells, and shrinks back a moment later.
  void Lunge(int slot, ui::Callback atFullSize = {});
  void Shake(int slot);
  void Remove(int slot) const;

  const ui::Group monsterGroup, monsterHPGroup, monsterCDGroup;

 private:
  struct Figure {
    ui::Image sprite;
    ui::Point place;
    ui::Box box;
    /// The frame and the two caps; the fill lies among them.
    ui::Group bar;
    ui::Image fill, leftCap;
    ui::Task barChange;
    Element barElement = Element::None;
    ui::Label cdLabel;
    ui::Task pulse;
    ui::Group icons;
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

  const BattleState& state_;
  std::function<void(int slot)> onTap_;
  ui::Scope round_;
  std::array<Figure, kMonsterSlots> figures_;
  std::vector<ui::Label> counters_;
  std::set<int> shaking_;
  ui::Task shake_;
};

}  // namespace game::view
