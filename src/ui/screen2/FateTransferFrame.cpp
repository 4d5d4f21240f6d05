/*
 * Runs a transfer from the choice of a source to the show of its result. A choice in one of the
 * lists comes back through TakeSource, which draws the source and enables the button. A press
 * checks the gold and the two fates before the request goes out, and a successful answer changes
 * the local inventories before any animation starts. The show is a chain of timed steps that ends
 * in ShowOutcome, and `result_` is set for as long as it runs.
 */
#include "ui/screen2/FateTransferFrame.hpp"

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

constexpr Point kBackgroundAt{kPageCentreX, 300}, kTargetAt{150, 225}, kSourceAt{450, 225}, kNameOffset{0, 105};
constexpr Point kChanceAt{kPageCentreX, 415}, kCostAt{kPageCentreX, 470};
constexpr double kNameWidth = 200, kNameSize = 24, kNoFateSize = 28;
constexpr double kPopupGrowMs = 1000;

}  // namespace

void FateTransferFrame::Build(const Group& page) {
  // The page is drawn with an empty slot and a disabled button, so a source or a result from
  // before must not survive a rebuild.
  source_.reset();
  result_.reset();
  TitleStrip(page, Text("fate_transfer"), [this] { reselectTarget(); });
  AddUiImage(page, "fate/transfer_bg.png", kBackgroundAt);
  transferButton_ =
      kit.StyleButton(page, Text("btn_transfer"), {kPageCentreX, kButtonsY}, [this] { OnTransferPress(); });
  SetUsable(transferButton_, false);
  sourceBlock_ = page.AddGroup();
  targetFate_ = page.AddText("", kTargetAt + kNameOffset, {.maxWidth = kNameWidth});
  // The slot has to exist before GenerateTargetInfo, which puts the tutorial's spotlight on
  // `sourcePicture_`.
  ClearMaterialInfo(0.021);
  GenerateTargetInfo();
}

// TakeSource and ChangeTarget also call this themselves when a list's choice brings the page back.
void FateTransferFrame::OnEnterTransition() {
  Frame::OnEnterTransition();
  Getparent()->SetCurrentFrame(*this);
}

// The lists show the page again without a rebuild, so it must not stay half way.
void FateTransferFrame::OnLeave() {
  GrowthPage::OnLeave();
  // A set `result_` means that the show was cut short, so its end state is drawn at once.
  if (result_) ShowOutcome();
}

void FateTransferFrame::GenerateTargetInfo() {
  if (!source_) AttachMaskTo(TUT_STEP::FATE_TRANSFER, sourcePicture_);
  // ChangeTarget gets here without a rebuild, when the portrait of the former target is still on
  // the page.
  portrait_.Remove();
  portrait_ = kit.Portrait(GetGroup(), Target().Read(Local()).petid, kTargetAt);
  OnTouchPhase(portrait_, Phase::Began, [this] { ChangeTarget(); });
  RefreshTargetFate();
}

// OnTransferred writes the new fate before the show begins, but the label keeps the old one until
// ShowOutcome calls this.
void FateTransferFrame::RefreshTargetFate() const {
  const int fateid = Target().Read(Local()).fateid;
  targetFate_.SetFontSize(fateid == kNone ? kNoFateSize : kNameSize);
  targetFate_.Set(fateid == kNone ? Text("no_fate") : Fates().GetFateName(fateid));
}

void FateTransferFrame::ClearMaterialInfo(double slotAlpha) {
  // The name, the cost and the chance are children of the block too, so they go together with the
  // old picture.
  sourceBlock_.RemoveChildren();
  sourcePicture_ = AddUiImage(sourceBlock_, "fate/material_frm.png", kSourceAt);
  sourcePicture_.SetAlpha(slotAlpha);
  OnTouchPhase(sourcePicture_, Phase::Ended, [this] { ChooseSource(); });
}

// Needs `source_` to be set; TakeSource sees to that.
void FateTransferFrame::GenerateMaterialInfo() {
  const int fateid = source_->Read(Local()).fateid;
  ClearMaterialInfo();
  // From here on `sourcePicture_` is the source itself, which MovingStarAnimation fades out, while
  // the frame drawn by ClearMaterialInfo stays beneath it.
  sourcePicture_ = source_->AddPicture(kit, sourceBlock_, fateid, kSourceAt);
  OnTouchPhase(sourcePicture_, Phase::Ended, [this] { ChooseSource(); });
  sourceBlock_.AddText(Fates().GetFateName(fateid), kSourceAt + kNameOffset,
                       {.size = kNameSize, .maxWidth = kNameWidth});
  sourceBlock_.AddText(fmt::format("{}{}", Text("gold_cost"), Growth().TransferCost()), kCostAt,
                       {.colour = kGold, .embossed = true});
  sourceBlock_.AddText(fmt::format("{}{}%", Text("transfer_success_chance"), Growth().TransferChance(fateid)),
                       kChanceAt, {.size = 38, .colour = kRed, .embossed = true});
  SetUsable(transferButton_, true);
}

// Starts over through Init with another target, whereas ChangeTarget swaps the target and keeps
// the chosen source.
void FateTransferFrame::reselectTarget() {
  LeaveInFavourOf<PanelHeroList>(*this).Open(HeroListMode::fatetransfer, {}, [this](int uid) { Init({uid}); });
}

void FateTransferFrame::ChangeTarget() {
  // The hero chosen as source is handed to the list as `neguid`. A source card passes kNone,
  // because its uid counts among cards and could equal that of an unrelated hero.
  const int giver = source_ && !source_->isfate ? source_->targetid : kNone;
  LeaveFor<PanelHeroList>().Open(HeroListMode::fatetransfer, {.neguid = giver}, [this](int uid) {
    options_.targetid = uid;
    ShowAtOnce();
    GenerateTargetInfo();
    OnEnterTransition();
  });
}

void FateTransferFrame::ChooseSource() {
  const auto fromHero = [this] {
    LeaveFor<PanelHeroList>().Open(HeroListMode::fatematerial, {.targetid = options_.targetid}, [this](int uid) {
      TakeSource({uid, false});
    });
  };
  const auto fromCard = [this] {
    LeaveFor<PanelFateList>().Open(FateListMode::transfer, {}, [this](int uid) { TakeSource({uid, true}); });
  };
  Get<fateEnhanceOption>().Init({fromHero, fromCard});
}

void FateTransferFrame::TakeSource(FateTarget source) {
  source_ = source;
  // The spotlight is measured with the page at rest.
  ShowAtOnce();
  // Only a card moves the spotlight on to the button, in line with OnTransferPress, where the
  // tutorial's path needs a card as well.
  if (source.isfate) AttachMaskTo(TUT_STEP::FATE_TRANSFER, transferButton_);
  GenerateMaterialInfo();
  OnEnterTransition();
}

void FateTransferFrame::OnTransferPress() {
  if (!source_ || !Player().CheckGold(Growth().TransferCost())) return;
  // The copy travels with the request, since `source_` may be replaced or emptied before the
  // answer arrives.
  const FateTarget source = *source_;
  // Two holders without a fate both read kNone, so they count as having the same fate and are
  // turned away too.
  if (Target().Read(Local()).fateid == source.Read(Local()).fateid) return Notice(Text("fate_transfer_same_fate"));
  const auto send = [this, source] { Send(source); };
  // In the tutorial's step the transfer skips the confirmation and is sent by way of SaveStep.
  if (source.isfate && TutorialStep() == TUT_STEP::FATE_TRANSFER) return SaveStep(TUT_STEP::FATE_TRANSFER, send);
  Confirm(Text("fate_transfer"),
          source.isfate ? Text("fate_transfer_fail_may_deduct_rank") : Text("confirm_fate_transfer_from_pet"), send);
}

void FateTransferFrame::Send(FateTarget source) {
  // The target is captured by value as well, because ChangeTarget can alter `options_.targetid`
  // while the request is under way.
  const auto onAnswer = [this, source, target = Target()](const protocol::Answer<protocol::Transferred>& answer) {
    if (answer.Succeeded()) return OnTransferred(*answer, source, target);
    // Without a success the local inventories may differ from the server's, so heroes and cards
    // are both synchronized again unless ResumeTutorial takes over.
    if (!login::ResumeTutorial(app_)) Resynchronize<protocol::PetCategory, protocol::FateCategory>();
  };
  if (source.isfate) {
    Post<protocol::TransferFateFromCard>({{.topet = options_.targetid}, source.targetid}, onAnswer);
  } else {
    Post<protocol::TransferFateFromPet>({{.topet = options_.targetid}, source.targetid}, onAnswer);
  }
}

void FateTransferFrame::OnTransferred(const protocol::Transferred& reply, FateTarget source, FateTarget target) {
  SetUsable(transferButton_, false);
  source_.reset();
  // Must come before the removal below, as a holder that is gone reads as no fate. The exp is
  // always the source's, while the reply may replace the fate: a source with fate 12 and exp 30
  // and a reply of 11 give the target fate 11 with exp 30.
  HeldFate fate = source.Read(Local());
  fate.fateid = reply.fateid.value_or(fate.fateid);
  target.Write(Local(), fate.fateid, fate.exp);
  source.isfate ? Local().FateInv.RemoveFateByUID(source.targetid) : Local().PetsInv.RemovePetByUID(source.targetid);
  TakeGold(reply.newgold);
  // Inventories and gold are settled by now, so a page that was left in the meantime misses
  // nothing but the show.
  if (!IsShown()) return;
  AttachAvatar(TUT_STEP::FATE_ENHACE, {"你已經成功繼承命格能力，現在你的角色已經擁有了命格能力！並獲得5個獎勵魂石！"},
               [this] { GotoScene(scenes::HeroTab); });
  result_ = reply.result;
  PrepareMoving();
}

// Starts the show: the star leaves at 300 ms, TransferCompleteAnimation follows at 800 ms, and
// ShowOutcome runs at 1800 ms, when the popup has grown.
void FateTransferFrame::PrepareMoving() {
  constexpr double kGlossMs = 300;
  uiVFX::loadPetPortraitGloss(GetGroup(), kSourceAt, {PORTRAIT_SIZE, PORTRAIT_SIZE}, kGlossMs);
  Play("fate_Transfer1");
  scope_.After(kGlossMs, [this] { MovingStarAnimation(); });
}

void FateTransferFrame::MovingStarAnimation() {
  uiVFX::FateLineEffect(GetGroup(), kSourceAt, kTargetAt, 700, Random());
  Play("fate_Transfer2");
  sourcePicture_.Animate({.time = 600, .alpha = 0});
  // Comes 100 ms before the source has faded out, so the two steps overlap.
  scope_.After(500, [this] { TransferCompleteAnimation(); });
}

void FateTransferFrame::TransferCompleteAnimation() {
  Play("fate_Transfer_Success");
  uiVFX::FateGlowEffect(GetGroup(), kTargetAt, 1300);
  uiVFX::EnlargeAndShrink(portrait_, 500);
  // Any result other than kBig gets the small image.
  ShowPopup({.image = result_ == protocol::Luck::kBig ? "fate/big_success.png" : "fate/small_success.png",
             .y = 400,
             .growMs = kPopupGrowMs,
             .restMs = 1000,
             .whirlMs = 1000});
  scope_.After(kPopupGrowMs, [this] { ShowOutcome(); });
}

// Reached at the end of the show or early from OnLeave. Were `result_` kept, a later OnLeave would
// come here again and wipe the picture of a source chosen since.
void FateTransferFrame::ShowOutcome() {
  result_.reset();
  RefreshTargetFate();
  ClearMaterialInfo();
}

}  // namespace ui::screen2
