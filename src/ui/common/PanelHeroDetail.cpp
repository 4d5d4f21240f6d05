#include "ui/common/PanelHeroDetail.hpp"

#include "game_pvp/rules/PvPUtils.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr double kPanelHeight = 400;
constexpr double kPanelTop = APP_HEIGHT - TOP_BAR_HEIGHT - kPanelHeight;
constexpr double kPictureSize = 290;
constexpr double kUnderTitleY = 92;
constexpr double kStarsY = 130;
constexpr double kStarsAfterMs = 700;
constexpr double kStarSlideMs = 150;
constexpr double kFadeMs = 400;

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

void PanelHeroDetail::Build(const Group& page) {
  AttachAvatar(TUT_STEP::DRAW_HERO, {"獲得夥伴！你可以將他加入隊伍來幫助戰鬥！"}, [this] { GotoScene("ui.screen2"); });
  SaveStep(TUT_STEP::DRAW_HERO);
  RefreshStats();
  stars_ = 0;

  const int petid = options_.petinst.petid;
  AddUiImage(page, "heroList/hero_detail_bg.png", {kPageCentreX, 0}, Ref::Top).SwallowTouches();
  FitInto(page.AddImage(Pets().GetPetImgPath(petid), {kPageCentreX, kPanelTop + 6}, Ref::Bottom),
          {kPictureSize, kPictureSize});
  TitleStrip(page, Pets().GetPetName(petid), [this] { Back(); });
  page.AddText(fmt::format("No.{:04}", petid % 10000), {APP_WIDTH - 50, kUnderTitleY},
               {.size = 20, .ref = Ref::Right, .embossed = true});
  if (const std::string type = Pets().GetPetTypeLocalization(petid); !type.empty()) {
    page.AddText(Text(type), {24, kUnderTitleY}, {.size = 30, .ref = Ref::Left, .embossed = true});
  }
  const Group panel = page.AddGroup({0, kPanelTop});
  AddUiImage(panel, "heroList/info_bg.png", {kPageCentreX, 0}, Ref::Top);
  if (Pets().GetPetData(petid)) GeneratePetDetails(panel);
}

void PanelHeroDetail::GeneratePetDetails(const Group& panel) const {
  const PetInstance& pet = options_.petinst;
  const utils::PetUtils pets = Pets();
  kit.Portrait(panel, pet.petid, kPortraitAt);
  if (const std::string icon = pets.GetPetTypeIcon(pet.petid); !icon.empty())
    panel.AddImage(icon, kPortraitAt + Point{42, 42});

  const std::array<std::string, 6> figures{Text("HP") + pets.GetPetAttributeHPText(pet),
                                           Text("Atk") + pets.GetPetAttributeAtkText(pet),
                                           Text("Reg") + pets.GetPetAttributeRegText(pet),
                                           Text("Lvl") + std::to_string(pet.level),
                                           Text("Max_lvl") + std::to_string(pets.GetPetMaxLevel(pet.petid)),
                                           Text("Hero_cost") + std::to_string(pets.GetPetCost(pet.petid))};
  for (int i = 0; i < std::ssize(figures); ++i) {
    panel.AddText(figures[i], {i < 3 ? kStatsX : kLevelsX, kFirstLineY + i % 3 * kLineHeight}, kFigure);
  }
  if ((options_.withExp || pet.uid != kNone) && pet.level < pets.GetPetMaxLevel(pet.petid)) DrawExperience(panel);
  DrawSkill(panel);
  DrawFate(panel);
}

void PanelHeroDetail::DrawExperience(const Group& panel) const {
  constexpr Point kBarLeft{290, kExpY};
  const PetInstance& pet = options_.petinst;
  const double span = Pets().LevelSpan(pet.level, pet.petid);
  panel.AddText(fmt::format("{}{}", Text("Exp_needed"), span - pet.exp), {kTextLeft, kExpY}, kFigure);
  AddUiImage(panel, "heroList/exp_bar_bg.png", kBarLeft - Point{5, 0}, Ref::Left);
  Kit::Bar(panel, "heroList/exp_bar.png", kBarLeft, span > 0 ? pet.exp / span : 0);
}

void PanelHeroDetail::DrawSkill(const Group& panel) const {
  const PetInstance& pet = options_.petinst;
  const utils::PetSkill* skill = Pets().GetPetSkill(pet.petid);
  if (!skill) return;
  const int cooldown = Pets().GetPetSkillCooldown(pet.skilllevel, Pets().GetPetSkillID(pet.petid));
  panel.AddText(skill->name, {kTextLeft, kSkillY}, kHeading);
  panel.AddText(fmt::format("CD:{}", cooldown), {kLevelsX, kSkillY}, {.colour = kCyan, .ref = Ref::Left});
  panel.AddText(skill->description, {kTextLeft, kSkillY + 18}, Description(22, 60));
  if (!game_pvp::IsSkillPvPUsable(*skill)) AddUiImage(panel, "pvp_x.png", {520, kSkillY});
}

void PanelHeroDetail::DrawFate(const Group& panel) const {
  const PetInstance& pet = options_.petinst;
  const utils::FateKind* fate = Fates().GetFateInfo(pet.fateid);
  if (!fate) return;
  const Label name = panel.AddText(fate->name, {kTextLeft, kFateY}, kHeading);
  panel.AddText(fate->description, {kTextLeft, kFateY + 18}, Description(20, 100));
  if (!game_pvp::IsFatePvPUsable(*fate)) AddUiImage(panel, "pvp_x.png", {kTextLeft + name.Width() + 50, kFateY});
  if (pet.uid != kNone && Fates().CanFateLvlup(pet.fateid)) kit.FateBar(panel, pet.fateid, pet.fateexp, {455, kFateY});
}

void PanelHeroDetail::OnEnterTransition() {
  ShowAtOnce();
  Get<btmOverlay>().Show(false);
  GetGroup().SetAlpha(0);
  transition_.Animate(GetGroup(), {.time = kFadeMs, .alpha = 1});
  transition_.After(kStarsAfterMs, [this] { AddStar(); });
}

void PanelHeroDetail::AddStar() {
  if (stars_ >= Pets().GetPetRarity(options_.petinst.petid)) return;
  const Image star = AddUiImage(GetGroup(), "star.png", {0, kStarsY});
  const double x = APP_WIDTH - 10 - ++stars_ * star.Width();
  star.Animate({.time = kStarSlideMs, .x = x, .onComplete = transition_.Guard([this] { AddStar(); })});
}

void PanelHeroDetail::OnLeave() { Get<btmOverlay>().Show(true); }

}  // namespace ui
