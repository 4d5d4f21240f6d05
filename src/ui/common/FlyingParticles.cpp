/*
 * Drops a petal of random kind, place, size and turn at regular frame intervals; each fades as it
 * sinks and then removes itself.
 */
#include "ui/common/FlyingParticles.hpp"

#include "platform/Random.hpp"
#include "ui/Layout.hpp"

namespace ui {
namespace {

constexpr int kFramesBetweenPetals = 20;
constexpr int kPetalKinds = 13;

}  // namespace

void FlyingParticles::Start(const Group& parent) {
  // A second Start replaces the first instead of doubling the petals.
  Stop();
  scope_.EachFrame([this, parent] {
    // Twenty frames pass and the 21st brings a petal.
    if (++frames_ <= kFramesBetweenPetals) return;
    frames_ = 0;
    AddPetal(parent);
  });
}

void FlyingParticles::AddPetal(const Group& parent) const {
  const auto roll = [this](double low, double high) -> double {
    return Random().Between(static_cast<int>(low), static_cast<int>(high));
  };
  const Sprite petal = parent.AddSprite({UI_ASSETS_PATH + "spinner/petals.png", 137, 124, kPetalKinds}, {});
  petal.SetFrame(Random().Between(1, kPetalKinds));
  petal.MoveTo({roll(150, APP_WIDTH - 100), roll(100, 150)});
  // roll yields whole numbers as doubles, so this gives scales from 0.1 to 0.4 in steps of 0.001.
  petal.SetScale(roll(100, 400) / 1000);
  petal.SetRotation(roll(0, 359));
  petal.Animate(
      {.time = roll(10000, 30000), .x = roll(0, APP_WIDTH), .y = roll(600, 800), .alpha = 0, .onComplete = [petal] {
         petal.Remove();
       }});
}

}  // namespace ui
