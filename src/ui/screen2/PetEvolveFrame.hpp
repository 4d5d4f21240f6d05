// The show of a reincarnation: the hero's page in its old form turns into that of the new one. The player's copy of
// the hero changes in the middle of it, or when it is left before that.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"

namespace ui::screen2 {

struct PetEvolveOptions {
  /// The owned hero, in its old form.
  PetInstance petinst;
};

class PetEvolveFrame : public WithOptions<PetEvolveOptions>, public Records<PetEvolveFrame> {
 public:
  using WithOptions::WithOptions;

  void OnEnterTransition() override;

 private:
  void Build(const Group& page) override;
  void OnLeave() override;
  void DrawHero(const PetInstance& pet);
  PetInstance NewForm() const;
  void ApplyNewForm() const;
  Image AddStar(int number) const;

  void StartShow();
  void ChangeForm(Point centre);
  void AwaitTouch();
  void FlyStarIn(int number);

  Image hero_;
  Object dots_;
};

}  // namespace ui::screen2
