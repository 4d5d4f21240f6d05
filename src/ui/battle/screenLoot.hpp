// The scene after a won battle. It adds the loot to the player's data at once, counts it up line by line, and then
// leads on: to the same battle again, to the ally's box, into the tutorial, or back to the battle tab.
#pragma once

#include <deque>

#include "protocol/battle.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "ui/HostScene.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/module/Tutorial.hpp"

namespace game {
struct LootSceneParams;
}  // namespace game

namespace ui::battle {

/// As a frame it is the previous one of the detail pages that its icons open.
class screenLoot : public Frame,
                   public platform::Scene,
                   public Requests<screenLoot>,
                   public Dialogs<screenLoot>,
                   public Bars<screenLoot>,
                   public Tutorial<screenLoot>,
                   public Records<screenLoot>,
                   public SceneChanges<screenLoot> {
 public:
  explicit screenLoot(App& app) : Frame(app), animation_(Scheduler()) {}

  void OnCreate(const Group& view, const std::any& params) override;
  void OnEnter(const std::any& params) override;
  void OnExit() override;
  void OnEnterTransition() override;

 private:
  /// Draws one gained item around the origin of its icon.
  using Item = std::function<void(const Group& icon)>;

  void Build(const Group& page) override;
  void OnLeave() override { RemoveMask(); }
  void ShowRefusal(const game::LootSceneParams& result);
  void ApplyLoot(const protocol::VictoryLoot& record);
  void ListItems(bool vtreward);
  void ListFragment(const utils::FragmentAmount& fragment);
  void OpenOnTouch(const Group& icon, Callback open);

  Group SlideInLine(Callback onArrived);
  void AddGain(const Group& line, std::string_view label, std::optional<utils::Amount> gain, double height) const;
  void ShowExpRequired(utils::Amount exp, int level) const;
  void StartAnimation() { AnimateCoin(); }
  void AnimateCoin();
  void AnimateExp();
  void AnimateExpBar();
  void AnimateLvlUp();
  void AnimateItemCaption();
  void AnimateItemIcon(int place);
  void ShowLootButton();
  void LeaveTutorialBattle(int step);
  void EnableLootButton(bool routesByItself);

  void Route();
  void Repeat();
  void EndEntrust();

  Group view_;
  /// The detail pages that its icons open.
  PageHost pages_;
  /// It goes on while a detail page hides the scene.
  Scope animation_;

  utils::Loot loot_;
  std::optional<utils::Amount> coinGain_, expGain_;
  std::optional<AllyRecord> ally_;
  bool isEntrust_ = false, withMail_ = false, repeating_ = false;
  utils::Amount expBefore_ = 0, newExp_ = 0;
  int shownLevel_ = 1, newLevel_ = 1;
  std::deque<Item> items_;
  Image fill_;
  Label expText_;
  Group button_;
};

}  // namespace ui::battle
