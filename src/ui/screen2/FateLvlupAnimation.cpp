/*
 * Plays the change of a fate to its next rank and stores the new rank on the way. Init remembers
 * the old rank, Build shows it, and a chain of timers and fades leads through Transform and
 * ShowNewRank to AwaitTouch, where a touch closes the page. Leaving earlier still stores the rank,
 * because OnLeave applies it as well.
 */
#include "ui/screen2/FateLvlupAnimation.hpp"

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/uiVFX.hpp"

namespace ui::screen2 {
namespace {

/// How far the show's origin lies above the screen's.
constexpr double kRaise = 200;
constexpr Point kDescriptionAt = kScreenCentre + Point{0, 400};
constexpr double kNameGap = 30;
constexpr double kCardScale = 2;
constexpr double kSlideMs = 400, kStepMs = 1000;

}  // namespace

void FateLvlupAnimation::Init(bool isfate, int uid) {
  target_ = {uid, isfate};
  // Read before the page is built, since Build draws the old rank from it and the later steps
  // derive the new one from it.
  before_ = target_.Read(Local());
  Init();
  ShowBars(false);
}

void FateLvlupAnimation::Build(const Group& page) {
  page.SetY(-(TOP_BAR_HEIGHT + kRaise));
  AddUiImage(page, "screen2/bg.png", kScreenCentre);
  AddUiImage(page, "fate/desc_frm.png", kDescriptionAt);
  stand_ = page.AddGroup(kScreenCentre);
  name_ = page.AddText("", {}, {.size = 44, .embossed = true, .maxWidth = 480});
  description_ = page.AddText("", kDescriptionAt, {.size = 22, .wrapWidth = 380, .align = Align::Centre});
  GenerateFateUpdateInfo(before_.fateid);
  // The name waits for the pictures, because its place depends on their height: a stand 300 high
  // puts it 180 below the centre.
  name_.MoveTo(kScreenCentre + Point{0, stand_.Height() / 2 + kNameGap});
  scope_.After(kSlideMs, [this] { Transform(); });
}

// Called for the old and the new rank. A hero's picture is the same both times, so there the name,
// its colour and the description tell the change.
void FateLvlupAnimation::GenerateFateUpdateInfo(int fateid) {
  stand_.RemoveChildren();
  if (target_.isfate) stand_.AddImage(Fates().GetFateFrameName(fateid)).SetScale(kCardScale);
  picture_ = stand_.AddImage(target_.isfate ? Fates().GetFateIconPath(fateid) : Pets().GetPetImgPath(before_.petid));
  if (target_.isfate) picture_.SetScale(kCardScale);
  name_.Set(Fates().GetFateName(fateid));
  setObjColor(name_, utils::FateUtils::GetFateColor(Fates().GetFateRank(fateid)));
  description_.Set(Fates().GetFateDesc(fateid));
}

void FateLvlupAnimation::Transform() {
  uiVFX::FateLvlupEffect(GetGroup(), kScreenCentre, 500, 2 * kStepMs);
  scope_.Animate(picture_, {.time = kStepMs, .alpha = 0, .onComplete = [this] { ShowNewRank(); }});
}

// Only from the old rank: the change may have been made already, here or by a synchronisation.
void FateLvlupAnimation::ApplyRankUp() const {
  // This makes a second call harmless: once the rank is stored, the fate differs from the old one,
  // and its experience is not set to 0 again.
  if (target_.Read(Local()).fateid != before_.fateid) return;
  target_.Write(Local(), Fates().GetFateReincarID(before_.fateid), 0);
}

void FateLvlupAnimation::ShowNewRank() {
  Play("fateEvolution");
  ApplyRankUp();
  // Derived from the remembered rank, not from the stored one, which has just been raised and
  // would lead one rank too far.
  GenerateFateUpdateInfo(Fates().GetFateReincarID(before_.fateid));
  description_.SetAlpha(0);
  name_.SetScale(0.1);
  name_.Animate({.time = kStepMs, .scale = 1.2, .easing = easing::OutQuad, .onComplete = [this] {
                   name_.Animate({.time = kStepMs, .scale = 1, .easing = easing::InQuad});
                 }});
  // The picture is a new object since the call above, so it has to be made transparent before it
  // can fade in.
  picture_.SetAlpha(0);
  scope_.Animate(picture_, {.time = kStepMs, .alpha = 1, .onComplete = [this] { AwaitTouch(); }});
}

void FateLvlupAnimation::AwaitTouch() {
  // Added at the end, so earlier touches do not close the page. The page is shifted up, so the
  // rectangle starts at kRaise to cover the screen.
  const Object catcher = GetGroup().AddRect({0, kRaise, APP_WIDTH, kRaise + APP_HEIGHT}, platform::kTransparent);
  OnTouchPhase(catcher, Phase::Ended, [this] { CloseAndRefresh(); });
  description_.SetAlpha(1);
  description_.SetScale(0.1);
  description_.Animate({.time = kStepMs, .scale = 1});
}

void FateLvlupAnimation::OnLeave() {
  // The materials are already spent when this page opens, so the new rank must be stored even if
  // the player leaves before ShowNewRank.
  ApplyRankUp();
  CleanUp();
  ShowBars(true);
}

}  // namespace ui::screen2
