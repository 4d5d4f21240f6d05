// mail/: collecting an attachment.

#include "protocol/mail.hpp"

#include "server/Draws.hpp"
#include "server/OtherEdition.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

// Pays out the gift of one mail and describes it for the client. The handler removes the mail,
// checks the gift's condition and turns a draw ticket into a concrete hero or card, which joins
// the gift's own lists. This function then credits the account and builds the loot from the same
// gift.
protocol::Attachment Grant(Account& account, const Gift& gift) {
  utils::Loot loot{.gold_gain = gift.gold, .bc_gain = gift.bc, .fp_gain = gift.fp};
  for (const int petid : gift.pet) loot.pet.push_back(account.AddPet(petid));
  for (const int fateid : gift.fate) loot.fate.push_back(account.AddFate(fateid));
  for (const auto& [name, amount] : gift.fragment) {
    account.fragments[name] += amount;
    loot.fragment.push_back({name, amount});
  }
  utils::PlayerRecord& player = account.player;
  player.bc += gift.bc;
  player.gold += gift.gold;
  player.fp += gift.fp;
  player.vteventpoint += gift.ep;
  player.energy += gift.stamina;

  protocol::Attachment attachment{.loot = {loot}};
  if (gift.ep > 0) attachment.ep_gain = gift.ep;
  // The new energy and its time are sent only when the gift holds stamina, though the player is
  // credited above in either case.
  if (gift.stamina > 0) {
    attachment.new_energy = player.energy;
    attachment.energyupdatetime = StaminaTime(player);
  }
  if (!gift.special_draw.empty()) attachment.special_draw_type = gift.special_draw;
  return attachment;
}

protocol::GetMailAttachment::Reply GetMailAttachment(World& world, Account& account,
                                                     const protocol::GetMailAttachment::Request& request) {
  const int uid = request.mailuid;
  // The gift is copied, because the mail that holds it is erased next and the draws below add to
  // its lists.
  Gift gift = Existing(account.mails, uid).gift;
  account.mails.erase(uid);
  if (gift.vtreward) {
    ReachOtherEdition(world);
    Require(account.player.vtlinkstatus == 1);
  }
  // The drawn kind is only appended here; the hero itself is made in Grant, like the others of the
  // gift.
  if (gift.special_draw == protocol::DrawTicket::kPet) gift.pet.push_back(DrawPetKind(world, true));
  if (gift.special_draw == protocol::DrawTicket::kFate) gift.fate.push_back(DrawFateKind(world, true));
  return {.loottable = Grant(account, gift)};
}

}  // namespace

void AddMail(Routes& routes) { Serve<protocol::GetMailAttachment>(routes, GetMailAttachment); }

}  // namespace server
