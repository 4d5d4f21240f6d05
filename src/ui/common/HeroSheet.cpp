/*
 * Draws a hero's picture at the foot of the stage and, under it, a panel with figures, experience,
 * skill and fate. Draw lays out the stage and hands the panel to GeneratePetDetails, which calls
 * the three section methods, each at fixed heights within the panel. The same style record travels
 * through all of them and decides which extras appear. Nothing is kept between calls, so a changed
 * hero needs a new drawing.
 */
#include "ui/common/HeroSheet.hpp"

#include "rules/game_pvp/PvPUtils.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr double kPanelHeight = 400;
// Leaves a strip as high as the top bar free between the panel's lower edge and the bottom of the
// screen.
constexpr double kPanelTop = APP_HEIGHT - TOP_BAR_HEIGHT - kPanelHeight;
constexpr double kPictureSize = 290;
constexpr double kUnderTitleY = 92;

// Within the panel.
constexpr Point kPortraitAt{85, 76};
constexpr double kFirstLineY = 42;
constexpr double kLineHeight = 33;
constexpr double kStatsX = 160, kLevelsX = 390;
constexpr double kExpY = 146, kSkillY = 190, kFateY = 290;
constexpr double kTextLeft = 50;

TextStyle Description(double size, double height) {
  return {.size = size, .ref = Ref::TopLeft, .wrapWidth = 500, .boxHeight = height, .face = platform::Face::System};
}

constexpr TextStyle kFigure{.size = 20, .ref = Ref::Left};
constexpr TextStyle kHeading{.colour = kGold, .ref = Ref::Left, .embossed = true, .maxWidth = 260};

}  // namespace

Image HeroSheet::Draw(const Group& page, const PetInstance& pet, const HeroSheetStyle& style) const {
  const int petid = pet.petid;
  AddUiImage(page, "heroList/hero_detail_bg.png", {kPageCentreX, 0}, Ref::Top).SwallowTouches();
  // The picture hangs on its bottom edge, 6 below the panel's top, so scaling it in FitInto leaves
  // its feet where they are.
  const Image picture = page.AddImage(Pets().GetPetImgPath(petid), {kPageCentreX, kPanelTop + 6}, Ref::Bottom);
  FitInto(picture, {kPictureSize, kPictureSize});
  // Shows the last four digits of the kind's number, padded with zeros: 120037 gives "No.0037".
  page.AddText(fmt::format("No.{:04}", petid % 10000), {APP_WIDTH - 50, kUnderTitleY},
               {.size = 20, .ref = Ref::Right, .embossed = true});
  if (const std::string type = Pets().GetPetTypeLocalization(petid); style.annotated && !type.empty()) {
    page.AddText(Text(type), {24, kUnderTitleY}, {.size = 30, .ref = Ref::Left, .embossed = true});
  }
  const Group panel = page.AddGroup({0, kPanelTop});
  AddUiImage(panel, "heroList/info_bg.png", {kPageCentreX, 0}, Ref::Top);
  // A kind that the data lacks gets the empty panel. The methods below therefore run only for a
  // known kind.
  if (Pets().GetPetData(petid)) GeneratePetDetails(panel, pet, style);
  return picture;
}

void HeroSheet::GeneratePetDetails(const Group& panel, const PetInstance& pet, const HeroSheetStyle& style) const {
  const utils::PetUtils pets = Pets();
  Get<Kit>().Portrait(panel, pet.petid, kPortraitAt);
  if (const std::string icon = pets.GetPetTypeIcon(pet.petid); !icon.empty())
    panel.AddImage(icon, kPortraitAt + Point{42, 42});

  // Picks between the utilities' prepared text and the bare number. Both arguments are evaluated
  // at each call, whichever is shown.
  const auto stat = [&](const std::string& annotated, double plain) {
    return style.annotated ? annotated : fmt::format("{}", plain);
  };
  const std::array<std::string, 6> figures{Text("HP") + stat(pets.GetPetAttributeHPText(pet), pets.HitPoints(pet)),
                                           Text("Atk") + stat(pets.GetPetAttributeAtkText(pet), pets.Attack(pet)),
                                           Text("Reg") + stat(pets.GetPetAttributeRegText(pet), pets.Recovery(pet)),
                                           Text("Lvl") + std::to_string(pet.level),
                                           Text("Max_lvl") + std::to_string(pets.GetPetMaxLevel(pet.petid)),
                                           Text("Hero_cost") + std::to_string(pets.GetPetCost(pet.petid))};
  // The order of the array is the layout: the first three figures fill the left column, the last
  // three the right. Index 4 lands in the right column at 42 + 1 * 33 = 75.
  for (int i = 0; i < std::ssize(figures); ++i) {
    panel.AddText(figures[i], {i < 3 ? kStatsX : kLevelsX, kFirstLineY + i % 3 * kLineHeight}, kFigure);
  }
  // At the highest level there is no next one to count towards, so the line and its bar are left
  // out.
  if ((style.withExp || pet.uid != kNone) && pet.level < pets.GetPetMaxLevel(pet.petid))
    DrawExperience(panel, pet, style);
  DrawSkill(panel, pet, style);
  DrawFate(panel, pet, style);
}

// Shows what is still missing, while the bar shows what has been gained: with a span of 500 and
// 200 gained, the text says 300 and the bar is filled to 0.4. A span of 0 gives an empty bar
// instead of a division by zero.
void HeroSheet::DrawExperience(const Group& panel, const PetInstance& pet, const HeroSheetStyle& style) const {
  constexpr Point kBarLeft{290, kExpY};
  const double span = Pets().LevelSpan(pet.level, pet.petid);
  panel.AddText(fmt::format("{}{}", Text("Exp_needed"), span - pet.exp), {kTextLeft, kExpY}, kFigure);
  AddUiImage(panel, style.barFrame, kBarLeft - Point{5, 0}, Ref::Left);
  Kit::Bar(panel, style.barFill, kBarLeft, span > 0 ? pet.exp / span : 0);
}

// A kind without a skill leaves this part of the panel blank. The cooldown depends on the hero's
// own skill level, while name and description come from the kind.
void HeroSheet::DrawSkill(const Group& panel, const PetInstance& pet, const HeroSheetStyle& style) const {
  const utils::PetSkill* skill = Pets().GetPetSkill(pet.petid);
  if (!skill) return;
  const int cooldown = Pets().GetPetSkillCooldown(pet.skilllevel, Pets().GetPetSkillID(pet.petid));
  panel.AddText(skill->name, {kTextLeft, kSkillY}, kHeading);
  panel.AddText(fmt::format("CD:{}", cooldown), {kLevelsX, kSkillY}, {.colour = kCyan, .ref = Ref::Left});
  panel.AddText(skill->description, {kTextLeft, kSkillY + 18}, Description(22, 60));
  if (style.annotated && !game_pvp::IsSkillPvPUsable(*skill)) AddUiImage(panel, "pvp_x.png", {520, kSkillY});
}

// An unknown fate id leaves the section blank, as for a hero without a fate.
void HeroSheet::DrawFate(const Group& panel, const PetInstance& pet, const HeroSheetStyle& style) const {
  const utils::FateKind* fate = Fates().GetFateInfo(pet.fateid);
  if (!fate) return;
  const Label name = panel.AddText(fate->name, {kTextLeft, kFateY}, kHeading);
  panel.AddText(fate->description, {kTextLeft, kFateY + 18}, Description(20, 100));
  // The mark follows the name's drawn width: a name 120 wide puts it at 50 + 120 + 50 = 220.
  if (style.annotated && !game_pvp::IsFatePvPUsable(*fate))
    AddUiImage(panel, "pvp_x.png", {kTextLeft + name.Width() + 50, kFateY});
  // The bar needs a hero with a uid and a fate that can still rise in rank.
  if (pet.uid != kNone && Fates().CanFateLvlup(pet.fateid))
    Get<Kit>().FateBar(panel, pet.fateid, pet.fateexp, {455, kFateY}, style.fateExpAsItStands);
}

}  // namespace ui
