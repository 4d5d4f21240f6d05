// The popup that tells, while a finger rests on a hero, how far its skill has cooled down.
#pragma once

#include "ui/Frame.hpp"

namespace ui {

struct SkillCooldownInfo {
  std::string petName, petElement, petType, skillName;
  int petCD = 0, petMaxCD = 0;
};

class PetSkillCD : public WithOptions<SkillCooldownInfo, Dialog> {
 public:
  explicit PetSkillCD(App& app) : WithOptions(app, {.in = 200, .out = 200}) {}

  /// It goes when any touch ends, and takes no touch from what lies below.
  void Show(SkillCooldownInfo info) { Init(std::move(info)); }
  void Hide() { CleanUp(); }

 private:
  void Build(const Group& popup) override;
};

/// The run's one cool-down popup is known as `petSkillCDFrame`, its module as `PetSkillCD`; both given names are kept,
/// so that either can be searched for.
using petSkillCDFrame = PetSkillCD;

}  // namespace ui
