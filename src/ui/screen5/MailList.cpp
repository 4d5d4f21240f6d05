/*
 * Shows the mails with their loot and collects them one by one. Collect posts the request; success
 * removes the mail, books the loot and may open a reveal, while a refusal fetches the mailbox
 * again. Answers can arrive after the page has been left, so the bookkeeping is always done but
 * the page is rebuilt only if it is shown.
 */
#include "ui/screen5/MailList.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/mail.hpp"
#include "ui/Layout.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/Kit.hpp"
#include "ui/prizeSpin/Spin10Frame.hpp"
#include "ui/screen5/MailLoot.hpp"
#include "ui/screen5/Rows.hpp"

namespace ui::screen5 {
namespace {

constexpr Point kParamsAt{kRowHeadingAt.x, 8};
constexpr Point kLabelAt{kRowHeadingAt.x + kRowTextWidth, 41};
constexpr std::size_t kMostRevealed = 11;

}  // namespace

void MailList::Build(const Group& page) {
  using namespace TUT_STEP;
  TitleStrip(page, Text("mail"), [this] { CloseAndRefresh(); });
  // The row callback keeps its own copy of the mails, so rows drawn later don't depend on changes
  // to the inventory.
  const std::vector<core::MailRecord> mails = Local().MailInv.GetMailList();
  const platform::TableView list =
      AddPanelList(*this, mails.size(), [this, mails](const Group& panel, std::size_t item) {
        const Object collect = RenderRow(panel, mails[item]);
        if (item == 0) AttachMaskTo(DAILY_AWARD, collect);
      });
  // The spotlight's hole stays where the first row was drawn, so that row must not be dragged away from it.
  list.SetLocked(TutorialStep() == DAILY_AWARD);
  // With no mail there is no collect button for the tutorial to point at, so the award step is
  // saved as done and the mask moves on to the battle icon.
  if (mails.empty() && TutorialStep() == DAILY_AWARD) {
    SaveStep(DAILY_AWARD);
    AttachMaskTo(FINAL, Get<btmOverlay>().GetBattleIcon(), {.text = kFinalStepText, .verticalArrow = true});
  }
}

Object MailList::RenderRow(const Group& panel, const core::MailRecord& mail) {
  const MailLoot loot = MailLoot::Read(*this, mail.loot);
  panel.AddText(DisplayText(mail.content), kRowHeadingAt, kRowHeading);
  panel.AddText(DisplayText(mail.params), kParamsAt, kRowLine);
  panel.AddText(loot.label, kLabelAt, {.ref = Ref::Right, .embossed = true, .maxWidth = kRowTextWidth});
  if (!loot.icon.empty()) panel.AddImage(loot.icon, kRowIconAt).SetSize({loot.iconSize, loot.iconSize});
  if (loot.isFragment) AddUiImage(panel, "fragment/overlay.png", kRowIconAt, {PORTRAIT_SIZE, PORTRAIT_SIZE});
  // The callback takes only the uid and the reward flag, as the mail itself is passed by
  // reference.
  return kit.ImageButton(
      panel, "icon_panel_btn.png", {kRowButtonX, 0},
      [this, uid = mail.uid, vtreward = loot.vtreward] { Collect(uid, vtreward); }, Text("collect"), kRowButtonLabel);
}

// A leading '#' marks a key to be looked up: "#abc" shows the text for "abc". Other text is shown
// as it is, and so is a lone "#".
std::string MailList::DisplayText(const std::string& text) const {
  return text.size() > 1 && text.front() == '#' ? OutsideText(text.substr(1)) : text;
}

void MailList::Collect(int uid, bool vtreward) {
  // A reward that needs a linked account is stopped here without a request, so the mail remains to
  // be collected later.
  if (vtreward && !Player().IsLinkToVantora()) {
    Init();
    return Notice(Text("vtaccount_not_linked"));
  }
  Post<protocol::GetMailAttachment>(
      {.mailuid = uid}, [this, uid](const protocol::AnswerOf<protocol::GetMailAttachment>& answer) {
        // Without an answer it is unknown whether the mail was collected, so nothing is changed.
        if (answer.Lost()) return;
        answer.Succeeded() ? OnCollected(uid, answer->loottable) : OnRefused(answer.Refused().why);
      });
}

void MailList::OnCollected(int uid, const protocol::Attachment& loottable) {
  const utils::Loot& loot = loottable.loot.value;
  const utils::Amount energy = loottable.new_energy.value_or(0);
  // The mail is removed before the page is rebuilt, or the new list would still offer it.
  Local().MailInv.RemoveMailByUID(uid);
  if (IsShown()) Init();
  Local().AddLootItems(loot);
  Notice(Text(energy > 0 ? "energy_restored" : "collect_mail_success"));

  core::PlayerInv& player = Player();
  // Negative gains count as zero, so a mail can't lower a balance.
  player.bc += std::max<utils::Amount>(0, loot.bc_gain);
  player.gold += std::max<utils::Amount>(0, loot.gold_gain);
  player.fp += std::max<utils::Amount>(0, loot.fp_gain);
  player.vteventpoint += std::max<utils::Amount>(0, loottable.ep_gain.value_or(0));
  // Energy comes as a new value with its update time, not as a gain to add. An absent value was
  // read as 0 above and leaves the player's energy alone.
  if (energy > 0) player.TakeEnergy(loottable.new_energy, loottable.energyupdatetime);
  if (std::max<utils::Amount>({loot.bc_gain, loot.gold_gain, loot.fp_gain, energy}) > 0) RefreshStats();
  // Comes after the loot has been added, since the reveal refers to the drawn items by their uids.
  if (IsShown()) RevealSpecialDraw(loottable.special_draw_type.value_or(""), loot);
}

void MailList::OnRefused(const std::string& why) {
  if (IsShown()) Init();
  // Only this one reason is told in its own words; every other refusal gets the general message.
  Notice(Text(why == protocol::kOtherEditionAway ? why : "collect_mail_fail"));
  Resynchronize<protocol::MailCategory>();
}

void MailList::RevealSpecialDraw(const std::string& type, const utils::Loot& loot) {
  using namespace prizeSpin;
  using protocol::DrawTicket;
  // Any type but the pet ticket starts as a fate record, but an empty or unknown type adds no
  // items, so nothing opens.
  DrawRevealRecord record{{type == DrawTicket::kPet ? DrawKind::pet : DrawKind::fate, Currency::special}};
  std::vector<DrawnItem>& items = record.targetsTable;
  if (type == DrawTicket::kPet) {
    for (const PetInstance& hero : loot.pet) items.push_back({utils::Side::Pet, hero.uid, hero.petid});
  } else if (type == DrawTicket::kFate) {
    for (const FateInstance& card : loot.fate) items.push_back({utils::Side::Fate, card.uid, card.fateid});
  }
  // The reveal takes 1 to 11 items. With 12 it is skipped, though the loot has been booked all the
  // same.
  if (!items.empty() && items.size() <= kMostRevealed) Forward<Spin10Frame>(std::move(record));
}

}  // namespace ui::screen5
