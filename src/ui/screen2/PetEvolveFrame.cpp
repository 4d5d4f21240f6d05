/*
 * Plays the change of a hero in timed steps, each one starting the next from its callback.
 * StartShow gathers light around the faded old form, ChangeForm swaps the data and redraws the
 * page, and AwaitTouch lets a tap go back while the stars fly in. NewForm works from the old hero
 * held in the options, so its input stays the same before and after the owned copy has changed.
 */
#include "ui/screen2/PetEvolveFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/GrowthUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/HeroSheet.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/uiVFX.hpp"

namespace ui::screen2 {
namespace {

constexpr double kEnterMs = 400, kGatherMs = 4000, kDimMs = 3000, kBurstMs = 1000, kRevealMs = 500, kStarMs = 250;
constexpr double kEffectSize = 300;
/// Leaves room for six stars beside it.
constexpr double kTitleScale = 0.84;
constexpr double kStarsY = kTitleY - 16;

}  // namespace

void PetEvolveFrame::Build(const Group& /*page*/) {
  DrawHero(options_.petinst);
  for (int number = 1; number <= Pets().GetPetRarity(options_.petinst.petid); ++number) AddStar(number);
}

void PetEvolveFrame::DrawHero(const PetInstance& pet) {
  hero_ = Get<HeroSheet>().Draw(GetGroup(), pet,
                                {.barFrame = "fate/next_lvl_exp_bar_frm.png",
                                 .barFill = "bar_petexp.png",
                                 .annotated = false,
                                 .fateExpAsItStands = true});
  kit.MenuTitlePlate(GetGroup(), Pets().GetPetName(pet.petid)).SetScale(kTitleScale);
}

Image PetEvolveFrame::AddStar(int number) const {
  const Image star = AddUiImage(GetGroup(), "star.png");
  // Stars line up from the right edge, each one width further left: with a width of 30, star 1 is
  // at APP_WIDTH - 40 and star 2 at APP_WIDTH - 70.
  star.MoveTo({APP_WIDTH - 10 - number * star.Width(), kStarsY});
  return star;
}

void PetEvolveFrame::OnEnterTransition() {
  FadeIn(kEnterMs, easing::Linear);
  scope_.After(kEnterMs, [this] { StartShow(); });
  Get<btmOverlay>().Show(false);
}

void PetEvolveFrame::OnLeave() {
  // Covers a page left before ChangeForm has run. After it, the form check makes this a no-op.
  ApplyNewForm();
  dots_.Remove();
  Get<btmOverlay>().Show(true);
}

PetInstance PetEvolveFrame::NewForm() const { return utils::GrowthUtils(Data()).Reincarnated(options_.petinst); }

// Only from the old form: the change may have been made already, here or by a synchronisation.
void PetEvolveFrame::ApplyNewForm() const {
  PetInstance* pet = Local().PetsInv.GetPetByUID(options_.petinst.uid);
  if (pet && pet->petid == options_.petinst.petid) *pet = NewForm();
}

void PetEvolveFrame::StartShow() {
  const Point centre = hero_.Position() - Point{0, hero_.Height() * hero_.YScale() / 2};
  Play("petEvolution1");
  uiVFX::PetEvoBGEffect(GetGroup(), centre, kEffectSize, kGatherMs,
                        scope_.Guard([this, centre] { ChangeForm(centre); }));
  // The effect was added after the hero and would otherwise cover it.
  hero_.ToFront();
  hero_.Animate({.time = kDimMs, .alpha = 0.5});
}

void PetEvolveFrame::ChangeForm(Point centre) {
  ApplyNewForm();
  // The old stars go too, and FlyStarIn brings them back one by one.
  GetGroup().RemoveChildren();
  DrawHero(NewForm());
  Play("petEvolution2");
  uiVFX::PetEvolveEffect(GetGroup(), centre, kEffectSize, kBurstMs, scope_.Guard([this] { AwaitTouch(); }));
  FadeIn(kRevealMs, easing::Linear);
}

void PetEvolveFrame::AwaitTouch() {
  constexpr double kPageTop = TOP_BAR_HEIGHT;
  dots_ = uiVFX::PetEvolveDotEffect(GetGroup(), hero_.Position(), "back");
  hero_.ToFront();
  const Object catcher = GetGroup().AddRect({0, -kPageTop, APP_WIDTH, APP_HEIGHT - kPageTop}, platform::kTransparent);
  OnTouchPhase(catcher, Phase::Ended, [this] {
    Back();
    Play("uiOK");
  });
  FlyStarIn(1);
}

void PetEvolveFrame::FlyStarIn(int number) {
  // Ends the chain: with a rarity of 3, stars 1 to 3 fly in and the call for 4 returns here.
  if (number > Pets().GetPetRarity(NewForm().petid)) return;
  const Image star = AddStar(number);
  // AddStar has already put the star at its final place, so that must be read before the star is
  // moved to the left edge.
  const double place = star.X();
  star.SetX(0);
  scope_.Animate(star, {.time = kStarMs, .x = place, .easing = easing::InExpo, .onComplete = [this, number] {
                          FlyStarIn(number + 1);
                        }});
}

}  // namespace ui::screen2
