// The victory and the defeat, which end a battle on the screen and hand control on when their cat is touched.
#pragma once

#include "game/vfx/Effect.hpp"
#include "ui/module/Tutorial.hpp"

namespace game {
class Battle;
}

namespace game::vfx {

class vfxGameWon : public Effect, public ui::Tutorial<vfxGameWon> {
 public:
  using Effect::Effect;

  void show() { Start(false); }
  /// Goes on to the loot without waiting for a touch.
  void showEntrust() { Start(true); }
  /// Opens the result scene.
  void hide();

 private:
  std::vector<std::string> Images() const override;
  void Start(bool entrust);
  void AwaitTouch(const Image& cat);
};

class vfxGameLost : public Effect {
 public:
  using Effect::Effect;

  void show();
  /// Returns to the battle tab.
  void hide();

 private:
  std::vector<std::string> Images() const override;
  void OfferToContinue();
  /// A paid continue, step by step through the engine's operations.
  static void Resume(Battle& battle);
};

}  // namespace game::vfx
