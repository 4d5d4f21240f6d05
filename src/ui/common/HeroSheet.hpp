// A hero's full page without its title and stars: the picture on its stage, and the panel of facts under it.
#pragma once

#include "ui/Module.hpp"
#include "ui/module/Records.hpp"

namespace ui {

struct HeroSheetStyle {
  std::string_view barFrame = "heroList/exp_bar_bg.png", barFill = "heroList/exp_bar.png";
  /// Shows the hero's experience also for a record without a uid.
  bool withExp = false;
  /// Adds the type's name, the bonus points, and the marks of what PvP ignores.
  bool annotated = true;
  /// The fate bar's text shows experience beyond the rank's, which the fill does not.
  bool fateExpAsItStands = false;
};

class HeroSheet : public Module, public Records<HeroSheet> {
 public:
  using Module::Module;

  /// Answers the picture, which stands on its position.
  Image Draw(const Group& page, const PetInstance& pet, const HeroSheetStyle& style) const;

 private:
  void GeneratePetDetails(const Group& panel, const PetInstance& pet, const HeroSheetStyle& style) const;
  void DrawExperience(const Group& panel, const PetInstance& pet, const HeroSheetStyle& style) const;
  void DrawSkill(const Group& panel, const PetInstance& pet, const HeroSheetStyle& style) const;
  void DrawFate(const Group& panel, const PetInstance& pet, const HeroSheetStyle& style) const;
};

}  // namespace ui
