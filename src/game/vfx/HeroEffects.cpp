/*
 * Decorates the heroes with effects of three different lifetimes. The gloss removes itself after
 * one pass, and the ready frame loops until it is hidden. The skill banner is a group of its own,
 * whose parts share one timetable of moving in, holding and moving out, and which is removed as a
 * whole when that ends.
 */
#include "game/vfx/HeroEffects.hpp"

#include "rules/game/petskills.hpp"
#include "rules/utils/GameData.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace game::vfx {
namespace {

constexpr Animation kGloss{"petportrait_gloss.png", {50, 50}, 8, 300};
constexpr Animation kReadyFrame{"petportrait_frame.png", {50, 50}, 22, 1000, platform::kEndless};

constexpr double kMoveMs = 500;
constexpr double kHoldMs = 1000;
constexpr double kBannerMs = kMoveMs + kHoldMs + kMoveMs;
constexpr double kBarWidth = 650;
constexpr double kPictureSize = 240;

Label AddGoldText(const Group& banner, std::string_view text, Point at, double size) {
  return banner.AddText(text, at, {.size = size, .colour = kCaptionGold, .embossed = true});
}

/// Fades in on the way to its place, stays, and leaves.
void PassThrough(const Object& object, platform::Tween in, platform::Tween out) {
  // The callers give the places and scales, and the times are set here: in from 0 to 500 ms, still
  // until 1500, out until 2000. That matches kBannerMs.
  object.SetAlpha(0);
  in.alpha = 1;
  in.time = out.time = kMoveMs;
  out.delay = kHoldMs;
  AnimateInTurn(object, {std::move(in), std::move(out)});
}

/// The red bar lies on a dark band, on which the two running lines can be read.
void AddBar(const Group& banner) {
  const Group bar = banner.AddGroup({APP_WIDTH + kBarWidth, kScreenCentre.y});
  bar.AddRect({-kBarWidth / 2, -76, kBarWidth / 2, 76}, {20, 18, 56, 235}).SetOutline(3, ui::kGold);
  bar.AddRect({-kBarWidth / 2, -50, kBarWidth / 2, 50}, {139, 0, 0}).SetOutline(3, platform::kBlack);
  // The way out names no alpha, so the bar stays opaque and vanishes with the banner.
  PassThrough(bar, {.x = kScreenCentre.x}, {.x = 0});
}

void AddTickers(const Group& banner, std::string_view description) {
  const Label upper = AddGoldText(banner, description, {0, kScreenCentre.y - 60}, 20);
  // The measured width carries both lines fully past the screen's edge, however long the
  // description is.
  const double width = upper.Width();
  const Label lower = AddGoldText(banner, description, {APP_WIDTH + width, kScreenCentre.y + 60}, 20);
  upper.Animate({.time = kBannerMs, .x = APP_WIDTH + width});
  lower.Animate({.time = kBannerMs, .x = -width});
}

}  // namespace

std::vector<std::string> vfxPetAttack::Images() const { return {PathOf(kGloss)}; }

void vfxPetAttack::show(const ShownPet& pet) const { PlayOnce(kGloss, pet.at, 2); }

std::vector<std::string> vfxPetReady::Images() const { return {PathOf(kReadyFrame)}; }

void vfxPetReady::show(const ShownPet& pet) {
  Sprite& frame = frames_[pet.index];
  // Showing a pet that still has its frame changes nothing, so the loop neither restarts nor gets
  // a second sprite on top.
  if (frame) return;
  frame = AddSprite(group_, kReadyFrame, pet.at, 2);
  frame.Play();
}

// The length of the whole banner, 500 + 1000 + 500 = 2000 ms, for callers that have to wait for
// it.
double vfxPetSkill::getDelay() { return kBannerMs; }

void vfxPetSkill::show(const ShownPet& pet) const {
  const auto& skills = Data().PetSkills();
  const Group banner = group_.AddGroup();
  ui::Kit::Mask(banner);
  AddBar(banner);
  AddTickers(banner, getPetSkillDesc(skills, pet.skillID));

  const Image picture = banner.AddImage(Pets().GetPetImgPath(pet.id), {0, kScreenCentre.y});
  picture.SetSize({kPictureSize, kPictureSize});
  PassThrough(picture, {.x = kPictureSize / 2}, {.x = APP_WIDTH, .alpha = 0});
  const Label heroName = AddGoldText(banner, Pets().GetPetName(pet.id), {0, kScreenCentre.y - 20}, 30);
  PassThrough(heroName, {.x = kScreenCentre.x}, {.x = APP_WIDTH, .alpha = 0});
  const Label skillName = AddGoldText(banner, getPetSkillName(skills, pet.skillID), kScreenCentre + Point{0, 20}, 30);
  skillName.SetScale(10);
  // The skill name's last transition ends together with the others, so this one callback can take
  // away the whole banner with its mask, bar and texts.
  PassThrough(skillName, {.scale = 1}, {.alpha = 0, .scale = 10, .onComplete = Removing(banner)});
}

}  // namespace game::vfx
