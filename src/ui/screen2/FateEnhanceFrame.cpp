/*
 * Feeds cards to a fate, which is either a card itself or borne by a hero. Build draws the target,
 * the slots and two bars, one for the present experience and one blinking with what the foods
 * would add. Enhance posts the foods, and OnEnhanced changes the local data first and then, if the
 * page still shows, starts a chain of timed steps that ends with the bar growing. barGoal_ marks
 * that chain as unfinished, so that OnLeave can bring the page to its final state.
 */
#include "ui/screen2/FateEnhanceFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/FateUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/uiVFX.hpp"
#include "ui/login/GameStart.hpp"

namespace ui::screen2 {
namespace {

constexpr Point kAreaAt{kPageCentreX, 223}, kPictureAt{kPageCentreX, 168}, kNameAt{kPageCentreX, 268};
constexpr Point kBarAt{kPageCentreX, 326}, kBarLeft{kBarAt.x - 215, kBarAt.y};
constexpr double kBlinkAfterMs = 1000, kBlinkMs = 500;
constexpr double kStepMs = 500;
// The blink keeps setting the preview bar's alpha, so hiding the bar that way would not last; it
// is shrunk to a sliver instead.
constexpr double kSpentPreview = 0.01;

}  // namespace

void FateEnhanceFrame::Build(const Group& page) {
  // The bars are drawn anew from the stored experience, so a goal left from an earlier reply no
  // longer applies.
  barGoal_.reset();
  // Stores the present target and compares the previous one with it: foods chosen for another fate
  // are dropped, while a rebuild for the same fate keeps them.
  if (std::exchange(fed_, options_) != options_) EmptySlots();
  // A chosen card may have been used up or locked since; the test fails for both.
  KeepFoods([this](int uid) {
    const FateInstance* card = Local().FateInv.GetFateByUID(uid);
    return card && !card->locked;
  });
  const HeldFate fate = options_.Read(Local());
  TitleStrip(page, Text("fate_enhance"), [this] {
    EmptySlots();
    reselectTarget();
  });
  AddUiImage(page, "screen2/fate_enhance_bg.png", kAreaAt);
  const double nameRoom = AddUiImage(page, "screen2/fate_name_frm.png", kNameAt).Width() * 0.85;
  page.AddText(Fates().GetFateName(fate.fateid), kNameAt, {.size = 28, .colour = kGold, .maxWidth = nameRoom});
  picture_ = options_.AddPicture(kit, page, fate.fateid, kPictureAt);
  OnTouchPhase(picture_, Phase::Began, [this] {
    Play("uiOK");
    reselectTarget();
  });
  DrawExperience(page, fate);
  AddControls(
      page, TUT_STEP::FATE_ENHACE, [this] { QuickSelect(); }, [this] { Enhance(); });
  UpdateFoodList();
  scope_.After(kBlinkAfterMs, [this] { AfterExpBlink(); });
}

void FateEnhanceFrame::DrawExperience(const Group& page, const HeldFate& fate) {
  // At least 1, as it is a divisor below, and a double, so that the quotients keep their
  // fractions.
  const double needed = std::max(1, Fates().GetRankExp(fate.fateid));
  const double preview = static_cast<double>(fate.exp) + Local().FateInv.GetFoodSupplyExp(Foods());
  AddUiImage(page, "screen2/fate_exp_bg.png", kBarAt);
  currentBar_ = Kit::Bar(page, "screen2/fate_exp_bar.png", kBarLeft, fate.exp / needed);
  previewBar_ = Kit::Bar(page, "screen2/fate_exp_bar.png", kBarLeft, preview / needed);
  // The text stops at the need, but the ratio given to the preview bar does not: 80 experience, 50
  // from foods and a need of 100 give 100 of 100 in the text and 1.3 for the bar.
  experience_ =
      page.AddText(fmt::format("{}/{}", std::min(preview, needed), needed), kBarAt, {.size = 22, .embossed = true});
}

void FateEnhanceFrame::AfterExpBlink() {
  // The fade before may have a frame to go, and would then have the last word.
  previewBar_.CancelAnimations();
  // Above 0.9 counts as lit, since a fade cancelled just before its end leaves the alpha a little
  // below 1. The next call then turns the direction round.
  scope_.Animate(previewBar_, {.time = kBlinkMs, .alpha = previewBar_.Alpha() > 0.9 ? 0 : 1});
  scope_.After(kBlinkMs, [this] { AfterExpBlink(); });
}

// A list's return button shows the page again without a rebuild, so it must not stay half way.
void FateEnhanceFrame::OnLeave() {
  GrowthPage::OnLeave();
  if (!barGoal_) return;
  // Jumps to where the animation would have ended and clears the goal, so that a second call does
  // nothing. The slots were emptied before the goal was set, so the list redrawn below is empty.
  currentBar_.SetXScale(*std::exchange(barGoal_, std::nullopt));
  previewBar_.SetXScale(kSpentPreview);
  UpdateFoodList();
}

utils::Amount FateEnhanceFrame::Cost() const {
  return Growth().EnhanceCost(options_.Read(Local()).fateid, Foods().size());
}

void FateEnhanceFrame::UpdateFoodList() {
  const bool any = !Foods().empty();
  // Without foods there is no cost to show, and the button is unusable.
  filledSlots_ = DrawSlots(any ? std::optional(Cost()) : std::nullopt, 125);
  SetUsable(feedButton_, any);
}

Object FateEnhanceFrame::DrawFood(const Group& row, int uid, Point at) const {
  return kit.FramedFate(row, FateTarget{uid}.Read(Local()).fateid, at);
}

FateListOptions FateEnhanceFrame::ListOptions() const {
  // A target that is itself a card is named to the list; for a hero's fate there is no such card,
  // and kNone is passed.
  return {.targetid = options_.isfate ? options_.targetid : kNone, .foodlist = Foods()};
}

void FateEnhanceFrame::ListenToSlot(const Object& slot, int index) {
  OnTouchPhase(slot, Phase::Ended, [this, index] {
    Play("uiOK");
    LeaveFor<PanelFateList>().Open(FateListMode::replace, ListOptions(),
                                   [this, index](int uid) { OnReplaceFood(uid, index); });
  });
}

// The index counts from 1. The uid is written first, so the search below finds it, and its later
// copies are cleared. With 11, 12, 13 in the slots, putting 11 into slot 3 gives 11, 12, 11 and
// then 11, 12, kNone: the card stays in the earlier slot.
void FateEnhanceFrame::OnReplaceFood(int uid, int index) {
  slots_[index - 1] = uid;
  std::replace(std::ranges::find(slots_, uid) + 1, slots_.end(), uid, kNone);
}

void FateEnhanceFrame::QuickSelect() {
  auto& list = LeaveFor<PanelFateList>();
  Play("uiOK");
  // Set before the list opens. The foods are stored first and the page rebuilt after, because
  // Build draws the slots from them.
  list.SelectManyCallBack = [this](const std::vector<int>& uids) {
    SetFoods(uids);
    Init();
  };
  list.Open(FateListMode::fatematerial, ListOptions());
}

void FateEnhanceFrame::reselectTarget() {
  OnLeaveTransition();
  OpenFateTargets<FateEnhanceFrame>(*GetPrevious(), options_.isfate);
}

void FateEnhanceFrame::Enhance() {
  Play("uiOK");
  // A copy, because the slots are emptied on the reply while the eaten cards must still be removed
  // by uid.
  const std::vector<int> foods = Foods();
  // UpdateFoodList runs at the end of the animation, later than the slots are emptied, so the
  // empty case must be turned away here too.
  if (foods.empty() || !Player().CheckGold(Cost())) return;
  PostInStep<protocol::EnhanceFate>(
      TUT_STEP::FATE_ENHACE, options_.Naming(protocol::EnhanceFate::Request{.food = {foods}}),
      [this, target = options_, foods](const protocol::AnswerOf<protocol::EnhanceFate>& answer) {
        // Done for success and failure alike, and before OnEnhanced, since OnLeave relies on empty
        // slots once a goal is set.
        EmptySlots();
        if (answer.Succeeded()) return OnEnhanced(*answer, target, foods);
        if (login::ResumeTutorial(app_)) return;
        Resynchronize<protocol::FateCategory>();
        Play("uiOK");
        if (IsShown()) reselectTarget();
      });
}

void FateEnhanceFrame::OnEnhanced(const protocol::EnhanceFate::Reply& reply, FateTarget target,
                                  const std::vector<int>& foods) {
  // The target comes from the time of the request, as the page may have turned to another fate
  // since. The data is brought up to date before the test for IsShown, so a reply that arrives
  // after leaving still counts.
  HeldFate fate = target.Read(Local());
  fate.exp = reply.newexp.value_or(fate.exp);
  target.Write(Local(), fate.fateid, fate.exp);
  for (const int food : foods) Local().FateInv.RemoveFateByUID(food);
  TakeGold(reply.newgold);
  if (!IsShown()) return;

  const int needed = std::max(1, Fates().GetRankExp(fate.fateid));
  // From here on, leaving the page has an animation to finish.
  barGoal_ = static_cast<double>(fate.exp) / needed;
  experience_.Set(fmt::format("{}/{}", fate.exp, needed));
  AttachAvatar(TUT_STEP::LEAD_BATTLE_3, {"成功強化命格能力，現在鏡影流光的命格經驗值已成功累積！並獲得5個獎勵魂石！"},
               [this] { GotoScene(scenes::BattleTab, {}); });
  ShowPopup({.image = LuckImage(reply.luck), .y = 300, .growMs = 700, .alpha = 0.75, .restMs = 300, .whirlMs = 300});
  // The steps follow at 500, 1000 and 1500 ms after the reply, and the bar then grows for another
  // 1000 ms.
  scope_.After(kStepMs, [this] { PrepareMoving(); });
}

void FateEnhanceFrame::PrepareMoving() {
  Play("fate_Enhance1");
  previewBar_.SetXScale(kSpentPreview);
  for (const Object& slot : filledSlots_) {
    uiVFX::loadPetPortraitGloss(GetGroup(), slot.Position(), {PORTRAIT_SIZE, PORTRAIT_SIZE}, 300);
  }
  scope_.After(kStepMs, [this] { MovingStarAnimation(); });
}

void FateEnhanceFrame::MovingStarAnimation() {
  Play("fate_Enhance2");
  // These are still the pictures of the eaten cards; filledSlots_ is not replaced until
  // UpdateFoodList runs in the next step.
  for (const Object& slot : filledSlots_) {
    uiVFX::FateLineEffect(GetGroup(), slot.Position(), kPictureAt, 600, Random());
    slot.Animate({.time = kStepMs, .alpha = 0});
  }
  scope_.After(kStepMs, [this] { AfterStartAnimationEffect(); });
}

void FateEnhanceFrame::AfterStartAnimationEffect() {
  Play("fate_Success");
  uiVFX::FateLvlUpGlowEffect(GetGroup(), kPictureAt, 1700);
  uiVFX::EnlargeAndShrink(picture_, 500);
  // Clearing the goal at the end tells OnLeave that nothing is left to finish.
  scope_.Animate(currentBar_, {.time = 1000, .xScale = barGoal_, .onComplete = [this] { barGoal_.reset(); }});
  UpdateFoodList();
}

}  // namespace ui::screen2
