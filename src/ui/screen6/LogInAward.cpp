/*
 * Draws the stamp card as a grid of days, shows what each award is, and sells a missing stamp. The
 * local countdown record drives it all: Build reads it, and a purchase updates it and then builds
 * the page again. Touching a currency award opens a small pop-up for as long as the touch lasts,
 * while a hero or fate opens its own page on release.
 */
#include "ui/screen6/LogInAward.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "ui/Layout.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelFateDetail.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/screen6/AwardDetail.hpp"

namespace ui::screen6 {
namespace {

constexpr int kDaysPerRow = 5;
constexpr double kCellGap = 10;
constexpr double kGridTop = 144;
constexpr Point kHeadingAt{kPageCentreX, 108}, kStatusAt{kPageCentreX, 564};
constexpr Point kIconOffset{0, -14}, kDayOffset{0, 41};
constexpr platform::Size kIconSize{60, 60};

bool IsItem(const core::DayAward& award) { return award.type == "pet" || award.type == "fate"; }

}  // namespace

void LogInAward::Build(const Group& page) {
  // The page is built again after a purchase, so a mask from the earlier pass is taken away before
  // a new one is attached.
  RemoveMaskOf({TUT_STEP::DAILY_AWARD});
  if (AttachMaskTo(TUT_STEP::DAILY_AWARD, Get<btmOverlay>().GetFriendIcon(), {.verticalArrow = true})) {
    Notice(Text("stamp_award_received"));
  }
  AddHeader(page);
  const core::CountdownInv& card = Local().CountdownInv;
  // With no countdown there is just the header, with its way back and the buy button.
  if (!card.GetCountdown()) return;
  // The grid stops at the card's fixed number of days, even when the event lasts longer.
  for (int day = 1; day <= std::min(card.GetTotalDay(), utils::kStampCardDays); ++day) AddDay(page, day);
  AddUiImage(page, "countdown/btm_label.png", kStatusAt);
  page.AddText(Text("countdown_status") + card.GetStatusString(), kStatusAt, {.size = 30, .embossed = true});
}

void LogInAward::OnLeave() {
  RemoveMaskOf({TUT_STEP::DAILY_AWARD});
  // The pop-up is registered with the previous page and not with this one, so it is closed here
  // explicitly.
  Get<AwardDetail>().OnLeaveTransition();
}

void LogInAward::AddHeader(const Group& page) {
  AddUiImage(page, "countdown/top_label.png", kHeadingAt);
  SpringIn(kit.TitlePlate(page, Local().CountdownInv.GetDurationString()), {0, -100}, 1000);
  kit.ReturnButton(page, [this] { CloseAndRefresh(); });
  const Group buy = kit.ImageButton(
      page, "sortbtn.png", {APP_WIDTH - RETURN_BTN_WIDTH / 2, kTitleY}, [this] { OfferStamp(); }, Text("buy_stamp"));
  SpringInFromRight(buy);
}

void LogInAward::AddDay(const Group& page, int day) {
  const core::CountdownInv& card = Local().CountdownInv;
  // Stamps are counted and not matched to dates: with 3 stamps, days 1 to 3 are stamped, and the
  // next stamp fills day 4.
  const bool stamped = day <= std::ssize(card.GetStamps());
  const Image cell = AddUiImage(page, stamped ? "countdown/day_bg1.png" : "countdown/day_bg0.png");
  // Columns run from -2 to 2 around the centre. Day 6 has 5 % 5 - 2 = -2 and 5 / 5 = 1, so it
  // opens the second row.
  const int column = (day - 1) % kDaysPerRow - kDaysPerRow / 2, row = (day - 1) / kDaysPerRow;
  cell.MoveTo({kPageCentreX + column * (cell.Width() + kCellGap), kGridTop + (row + 0.5) * (cell.Height() + kCellGap)});
  page.AddText(fmt::format("{}日", day), cell.Position() + kDayOffset, {.size = 20, .embossed = true});

  const core::DayAward* award = card.GetAwardOnDay(day);
  if (!award) return;
  const Point at = cell.Position() + kIconOffset;
  // A stamped day shows the collected mark in place of its award and takes no touches.
  if (stamped) return void(AddUiImage(page, "countdown/collected.png", at));
  // The award is copied into the handler, so a later touch does not rely on the pointer into the
  // countdown record.
  AddAwardIcon(page, *award, at).OnTouch([this, award = *award, at](const Touch& touch) {
    OnAwardTouch(touch.phase, award, at);
    return true;
  });
}

Image LogInAward::AddAwardIcon(const Group& page, const core::DayAward& award, Point at) const {
  // For a currency the type names the image, so "gold" loads countdown/goldIcon.png. For a hero or
  // fate, kind is the id to look up.
  if (!IsItem(award)) return AddUiImage(page, "countdown/" + award.type + "Icon.png", at);
  const bool isHero = award.type == "pet";
  if (isHero && !Pets().GetPetData(award.kind)) return {};
  const Image icon =
      page.AddImage(isHero ? Pets().GetPetPortaitPath(award.kind) : Fates().GetFateIconPath(award.kind), at);
  icon.SetSize(kIconSize);
  return icon;
}

void LogInAward::OnAwardTouch(Phase phase, const core::DayAward& award, Point at) {
  if (phase == Phase::Began && !IsItem(award)) GetPrevious()->Register<AwardDetail>().Init({award, at});
  if (phase != Phase::Ended) return;
  // Called for every award, although only currencies open the pop-up. That does no harm, since
  // leaving does nothing while the pop-up is not shown.
  Get<AwardDetail>().OnLeaveTransition();
  if (award.type == "pet") Forward<PanelHeroDetail>({{.petid = award.kind}});
  if (award.type == "fate") Forward<PanelFateDetail>({.fateid = award.kind});
}

void LogInAward::OfferStamp() {
  const core::CountdownInv& card = Local().CountdownInv;
  // Both checks come before the question, so the player is not asked to confirm a purchase that is
  // not needed or may not be paid for.
  if (!card.CanBuyStamp()) return Notice(Text("no_need_buy_stamp"));
  if (!Player().MaySpendBC()) return;
  Confirm(Text("confirm_buy_stamp"), Text("confirm_buy_stamp_msg", {{"cost", card.GetBuyStampCost()}}), [this] {
    // The countdown's id is read when the player confirms, not when the question is put.
    Post<protocol::BuyStamp>({.countdown = Local().CountdownInv.GetCountDownID()},
                             [this](const protocol::AnswerOf<protocol::BuyStamp>& answer) { OnStampBought(answer); });
  });
}

void LogInAward::OnStampBought(const protocol::AnswerOf<protocol::BuyStamp>& answer) {
  if (answer.Lost()) return;
  if (!answer.Succeeded()) return Notice(OutsideText(answer.Refused().reason));
  const bool awarded = answer->award.has_value();
  Notice(Text(awarded ? "stamp_award_received" : "buy_stamp_success"));
  // An award that came with the stamp sets off a fresh synchronization of the mails.
  if (awarded) Resynchronize<protocol::MailCategory>();
  // The new balance is stored before the stats are refreshed, and the stamp before the page is
  // built again, so that both draw from the updated records. Each is optional in the answer, and a
  // missing one leaves its record as it was.
  if (answer->newbc) Player().bc = *answer->newbc;
  RefreshStats();
  if (answer->stamp) Local().CountdownInv.UpdateStamp(*answer->stamp);
  // The records are updated even if the player has left in the meantime, but the page is rebuilt
  // only while it is shown.
  if (IsShown()) Init();
}

}  // namespace ui::screen6
