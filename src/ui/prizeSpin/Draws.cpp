/*
 * Sends a draw, stores what the reply brings, sets the new balance and hands the result to the
 * caller's callback. The draw kind selects the server operation, and the currency selects the
 * price, balance and refusal text. When an answer is lost, the uids held at sending are kept in
 * lost_; if a later answer to the same draw is a refusal during the tutorial, fresh data is
 * compared with them to find what was drawn.
 */
#include "ui/prizeSpin/Draws.hpp"

#include <type_traits>

#include "core/localdata/LocalData.hpp"
#include "protocol/shop.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/ShopUtils.hpp"
#include "ui/login/GameStart.hpp"

namespace ui::prizeSpin {
namespace {

using protocol::Drawn;
using protocol::MixedDrawItem;
using utils::Side;

// Ties a currency to the field of the reply that carries its new balance and to the text shown
// when it runs short.
struct CurrencyTerms {
  utils::DrawCurrency currency;
  std::optional<utils::Amount> Drawn::*newBalance;
  std::string_view refusal;
};

// The rows must keep the order of Currency, whose value is the index: bc is 0, fp 1, ep 2.
constexpr std::array<CurrencyTerms, 3> kCurrencies{{{utils::DrawCurrency::bc, &Drawn::newbc, "not_enough_bc"},
                                                    {utils::DrawCurrency::fp, &Drawn::newfp, "not_enough_fp"},
                                                    {utils::DrawCurrency::ep, &Drawn::newep, "not_enough_ep"}}};

// Currency::special is 3, past the last row, so at() throws std::out_of_range for it.
const CurrencyTerms& TermsOf(Currency currency) { return kCurrencies.at(static_cast<std::size_t>(currency)); }

utils::DrawChoice ChoiceOf(const DrawMode& mode) { return {TermsOf(mode.currency).currency, mode.times}; }

}  // namespace

// The reference leads into the player's record itself, and Send writes the new balance through it.
utils::Amount& Draws::Balance(Currency currency) const {
  return currency == Currency::bc ? Player().bc : currency == Currency::fp ? Player().fp : Player().vteventpoint;
}

utils::Amount Draws::Price(const DrawMode& mode) const { return utils::DrawPrice(Data(), ChoiceOf(mode)); }

bool Draws::CanPay(const DrawMode& mode) {
  const bool theTutorialsDraw = mode.kind == DrawKind::pet && mode.times == 1;
  // This gate applies to bc even when a reply is unread, and its refusal shows no notice from
  // here.
  if (mode.currency == Currency::bc && !Player().MaySpendBC(theTutorialsDraw)) return false;
  // The price of an unread draw may already be gone from the balance. With 300 held and a price of
  // 300, a fetched record may show 0, and comparing would block asking again.
  if (ReplyUnread(mode)) return true;
  const bool enough = Balance(mode.currency) >= Price(mode);
  if (!enough) Notice(Text(TermsOf(mode.currency).refusal));
  return enough;
}

protocol::DrawRequest Draws::RequestOf(const DrawMode& mode) { return {.mode = {utils::DrawModeText(ChoiceOf(mode))}}; }

// The tag carries the operation as a type, so one generic lambda can serve all three. Any kind
// other than pet or fate takes the last branch.
template <class Act>
bool Draws::ByOperation(DrawKind kind, const Act& act) {
  if (kind == DrawKind::pet) return act(std::type_identity<protocol::DrawPets>{});
  if (kind == DrawKind::fate) return act(std::type_identity<protocol::DrawFates>{});
  return act(std::type_identity<protocol::DrawWithEventPoints>{});
}

bool Draws::ReplyUnread(const DrawMode& mode) const {
  return ByOperation(mode.kind, [&]<class Op>(std::type_identity<Op>) { return AwaitsReply<Op>(RequestOf(mode)); });
}

void Draws::Send(const DrawMode& mode, bool takeFragments, OnDrawn onDone) {
  const protocol::DrawRequest request = RequestOf(mode);
  // What was held when a draw that is no longer unread went out says nothing of this one.
  if (!ReplyUnread(mode)) std::erase_if(*lost_, [&](const LostDraw& lost) { return lost.mode == mode; });
  // The holdings are captured now, before the request goes out, and not when the answer comes.
  const auto onAnswer = [=, this, held = Holding(mode)](const protocol::AnswerOf<protocol::DrawPets>& answer) {
    // Asked for again, a lost draw goes with the same key and is answered as the first time, paid once.
    if (answer.Lost()) {
      const bool first = std::ranges::count(*lost_, mode, &LostDraw::mode) == 0;
      // Only the first loss is recorded. If 1 and 2 were held then and a fetch has since brought
      // the drawn 3, a later snapshot would hold 3 too and hide it from the comparison.
      if (first && ReplyUnread(mode)) lost_->push_back(held);
      return onDone({.mode = mode, .refused = true});
    }
    const auto lost = std::ranges::find(*lost_, mode, &LostDraw::mode);
    // Copied out before the erase, because TakeUpALostDraw still needs the holdings.
    const std::optional<LostDraw> wasLost = lost == lost_->end() ? std::nullopt : std::optional(*lost);
    if (wasLost) lost_->erase(lost);
    if (!answer.Succeeded()) {
      // Only during the tutorial, its final step included, can new items be put down to the draw.
      // Later on a refusal is reported as such.
      if (wasLost && Globals().nTutorialStep <= TUT_STEP::FINAL) return TakeUpALostDraw(*wasLost, onDone);
      if (!login::ResumeTutorial(app_)) Resynchronize<protocol::PlayerCategory>();
      return onDone({.mode = mode, .refused = true});
    }
    const Drawn& reply = *answer;
    // Stored before Reveal, which looks the first item up in the hero inventory.
    const DrawRevealRecord drawn{mode, Store(mode.kind, reply)};
    // The reply carries the balance itself and not a difference, so it replaces the old one; if it
    // is absent, the old one stays.
    if (const auto& balance = reply.*TermsOf(mode.currency).newBalance) Balance(mode.currency) = *balance;
    // The gain is added to one side's count, 40 and 5 giving 45, and a missing gain counts as 0. A
    // generic draw has no single side and is passed over.
    if (takeFragments && mode.kind != DrawKind::generic) {
      core::FragmentInv& fragments = Local().FragmentInv;
      const Side side = mode.kind == DrawKind::pet ? Side::Pet : Side::Fate;
      fragments.UpdateAllFitCount(side, fragments.GetAllFitCount(side) + reply.fragment_gain.value_or(0));
    }
    Reveal(drawn, onDone);
  };
  ByOperation(mode.kind, [&]<class Op>(std::type_identity<Op>) { return Post<Op>(request, onAnswer); });
}

Draws::LostDraw Draws::Holding(const DrawMode& mode) const {
  LostDraw held{.mode = mode};
  for (const auto& [uid, pet] : Local().PetsInv.GetInv()) held.heroes.insert(uid);
  for (const auto& [uid, card] : Local().FateInv.GetInv()) held.cards.insert(uid);
  return held;
}

void Draws::TakeUpALostDraw(const LostDraw& lost, OnDrawn onDone) {
  // Fragments are fetched along with the bags, since the lost reply's fragment_gain was never
  // added here.
  Resynchronize<protocol::PlayerCategory, protocol::PetCategory, protocol::FateCategory, protocol::FragmentCategory>(
      [=, this] {
        DrawRevealRecord drawn{.mode = lost.mode};
        // The uids missing from the old holdings are the drawn ones: with 4 and 7 held then and 4,
        // 7 and 9 now, 9 was drawn. A generic draw goes through both bags, heroes first.
        if (lost.mode.kind != DrawKind::fate) {
          for (const auto& [uid, pet] : Local().PetsInv.GetInv()) {
            if (!lost.heroes.contains(uid)) drawn.targetsTable.push_back({Side::Pet, uid, pet.petid});
          }
        }
        if (lost.mode.kind != DrawKind::pet) {
          for (const auto& [uid, card] : Local().FateInv.GetInv()) {
            if (!lost.cards.contains(uid)) drawn.targetsTable.push_back({Side::Fate, uid, card.fateid});
          }
        }
        if (!drawn.targetsTable.empty()) return Reveal(drawn, onDone);
        // Nothing came of it: the server refused the draw itself.
        login::ResumeTutorial(app_);
        onDone({.mode = lost.mode, .refused = true});
      });
}

void Draws::Reveal(const DrawRevealRecord& drawn, const OnDrawn& onDone) {
  // The tutorial goes on from the drawn hero's page.
  const PetInstance* first =
      drawn.targetsTable.empty() ? nullptr : Local().PetsInv.GetPetByUID(drawn.targetsTable.front().uid);
  // ResumeTutorial is called only when the first item is not found as a known hero. If it returns
  // false, the reveal goes on as usual.
  if ((!first || !Pets().GetPetData(first->petid)) && login::ResumeTutorial(app_)) {
    return onDone({.mode = drawn.mode, .refused = true});
  }
  if (drawn.mode.kind == DrawKind::pet) Local().gallery.saveState();
  // Redrawn before the callback, so the status bar already has the new balance when the caller
  // reacts.
  RefreshStats();
  onDone(drawn);
}

// Puts the reply's items into the inventories and lists them in the reply's order. A list that is
// absent counts as empty.
std::vector<DrawnItem> Draws::Store(DrawKind kind, const Drawn& reply) const {
  std::vector<DrawnItem> items;
  const auto addHero = [&](const PetInstance& pet) {
    Local().PetsInv.AddPet(pet);
    items.push_back({Side::Pet, pet.uid, pet.petid});
  };
  const auto addFate = [&](const FateInstance& card) {
    Local().FateInv.AddFate(card);
    items.push_back({Side::Fate, card.uid, card.fateid});
  };
  if (kind == DrawKind::pet) {
    for (const PetInstance& pet : reply.pets.value_or(std::vector<PetInstance>{})) addHero(pet);
  } else if (kind == DrawKind::fate) {
    for (const FateInstance& card : reply.fate.value_or(std::vector<FateInstance>{})) addFate(card);
  } else {
    for (const MixedDrawItem& item : reply.loot.value_or(std::vector<MixedDrawItem>{})) {
      // The two parts are tested separately, so an entry with both a hero and a card yields two
      // items, and one with neither yields none.
      if (item.pet.value) addHero(*item.pet.value);
      if (item.fate.value) addFate(*item.fate.value);
    }
  }
  return items;
}

}  // namespace ui::prizeSpin
