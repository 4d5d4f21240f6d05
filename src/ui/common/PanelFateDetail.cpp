/*
 * Shows one fate and, depending on the options, a button that toggles its lock or selects it.
 * Build looks for the owned card by uid and falls back on the catalogue id, then leaves the
 * picture and texts to DrawFate. RequestLock changes the local card only once the server's answer
 * has succeeded, and passes the outcome to PanelLockNotice.
 */
#include "ui/common/PanelFateDetail.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/collection.hpp"
#include "rules/game_pvp/PvPUtils.hpp"
#include "rules/utils/FateUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelLockNotice.hpp"

namespace ui {
namespace {

constexpr Point kIconAt{kPageCentreX, 194};
constexpr double kIconScale = 1.3;
constexpr Point kNumberAt{kPageCentreX, 104};
constexpr Point kNameAt{kPageCentreX, 296};
constexpr Point kDescriptionAt{kPageCentreX, 388};
constexpr Point kBarAt{kPageCentreX, 482};
constexpr Point kButtonAt{kPageCentreX, 574};

}  // namespace

// Keeps the last three digits, so 7 and 1007 both give No.007.
std::string FateNumber(int fateid) { return fmt::format("No.{:03}", fateid % 1000); }

void PanelFateDetail::Build(const Group& page) {
  // Each build allows one more lock request.
  lockSent_ = false;
  const FateInstance* card = Local().FateInv.GetFateByUID(options_.uid);
  const int fateid = card ? card->fateid : options_.fateid;
  DrawFate(page, fateid);
  if (card && Fates().CanFateLvlup(fateid)) kit.FateBar(page, fateid, card->exp, kBarAt).SetScale(1.3);
  kit.ReturnButton(page, [this] { Back(); });

  const auto addButton = [&](std::string_view key, Callback action) {
    return kit.ImageButton(page, "btn_medium.png", kButtonAt, std::move(action), Text(key),
                           {.size = 40, .embossed = true});
  };
  // The lock button wins if a select function is set as well; a catalogue entry without a select
  // function gets neither.
  if (card && options_.isfrombag) {
    addButton(card->locked ? "unlock" : "lock", [this] { RequestLock(); });
  } else if (options_.onSelectCallBack) {
    // The button keeps its own copy of the function, which a later change of options_ cannot
    // touch.
    const Group select = addButton("select", [this, onSelect = options_.onSelectCallBack] {
      OnLeaveTransition();
      onSelect();
    });
    AttachMaskTo({TUT_STEP::FATE_TRANSFER, TUT_STEP::FATE_ENHACE}, select);
  }
}

void PanelFateDetail::DrawFate(const Group& page, int fateid) const {
  AddUiImage(page, "fate/detail_bg.png", {kPageCentreX, TOP_CONTROL_HEIGHT}, Ref::Top);
  page.AddImage(Fates().GetFateFrameName(fateid), kIconAt).SetScale(kIconScale);
  kit.FateIcon(page, fateid, kIconAt).SetScale(kIconScale);
  const utils::FateKind* fate = Fates().GetFateInfo(fateid);
  // An unknown id ends with background, frame and icon, as all that follows reads the record.
  if (!fate) return;
  page.AddText(FateNumber(fateid), kNumberAt, {.size = 20, .embossed = true});
  const Label name =
      page.AddText(fate->name, kNameAt, {.size = 35, .colour = kGold, .embossed = true, .maxWidth = 280});
  // The mark follows the drawn width: a name 200 wide puts it 145 right of the name's centre.
  if (!game_pvp::IsFatePvPUsable(*fate)) AddUiImage(page, "pvp_x.png", kNameAt + Point{name.Width() / 2 + 45, 0});
  AddUiImage(page, "fate/desc_frm.png", kDescriptionAt);
  page.AddText(fate->description, kDescriptionAt, {.size = 22, .wrapWidth = 390, .align = Align::Centre});
}

void PanelFateDetail::RequestLock() {
  // The old value comes back from the exchange, so the first tap passes and further ones stop here
  // until the next Build.
  if (std::exchange(lockSent_, true)) return;
  const int uid = options_.uid;
  Post<protocol::LockFate>({.fateuid = uid}, [this, uid](const protocol::AnswerOf<protocol::LockFate>& answer) {
    // Looked up afresh, because the card Build found may be gone when the answer arrives.
    FateInstance* card = Local().FateInv.GetFateByUID(uid);
    if (card && answer.Succeeded()) card->locked = !card->locked;
    Get<PanelLockNotice>().Report(*this, answer.Succeeded(), card && card->locked);
  });
}

}  // namespace ui
