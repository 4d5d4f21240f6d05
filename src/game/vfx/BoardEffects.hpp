// What happens on the board and at the combo counter: broken balls, the three special balls, and the counter's
// backdrop and flash.
#pragma once

#include <functional>

#include "game/vfx/Effect.hpp"

namespace game::vfx {

class vfxBallBreak : public Effect {
 public:
  using Effect::Effect;

  /// A plain break leaves a dead or special ball as it is.
  void show(const ShownBall& ball, BreakKind kind) const;

 private:
  std::vector<std::string> Images() const override;
  static void FadeInto(const Object& ball, const Sprite& burst);
};

class vfxCombo : public Effect {
 public:
  /// The Colour ball first, the colour that it turns into, and what breaks a ball that is struck.
  struct Chain {
    std::vector<ShownBall> balls;
    int colour = 0;
    std::function<void(const ShownBall&)> breakBall;
  };

  using Effect::Effect;

  void showSquare(Point at);
  void showCross(Point at) const;
  void showColour(Chain chain);

 private:
  std::vector<std::string> Images() const override;
  void Link(const Chain& chain, std::size_t first) const;
};

class vfxComboBG : public Effect {
 public:
  using Effect::Effect;

  void show(Point at, int combo);
  void hide();

 private:
  std::vector<std::string> Images() const override;
  Sprite AddTier(const Animation& tier, Point at, double alpha) const;

  Image brush_;
  Sprite tier1_, tier2_;
};

class vfxComboBurst : public Effect {
 public:
  using Effect::Effect;

  void show(Point at) const;

 private:
  std::vector<std::string> Images() const override;
};

}  // namespace game::vfx
