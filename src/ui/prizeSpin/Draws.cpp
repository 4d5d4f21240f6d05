#include "ui/prizeSpin/Draws.hpp"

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

struct CurrencyTerms {
  utils::DrawCurrency currency;
  std::optional<utils::Amount> Drawn::*newBalance;
  std::string_view refusal;
};

constexpr std::array<CurrencyTerms, 3> kCurrencies{{{utils::DrawCurrency::bc, &Drawn::newbc, "not_enough_bc"},
                                                    {utils::DrawCurrency::fp, &Drawn::newfp, "not_enough_fp"},
                                                    {utils::DrawCurrency::ep, &Drawn::newep, "not_enough_ep"}}};

const CurrencyTerms& TermsOf(Currency currency) { return kCurrencies.at(static_cast<std::size_t>(currency)); }

utils::DrawChoice ChoiceOf(const DrawMode& mode) { return {TermsOf(mode.currency).currency, mode.times}; }

}  // namespace

utils::Amount& Draws::Balance(Currency currency) const {
  return currency == Currency::bc ? Player().bc : currency == Currency::fp ? Player().fp : Player().vteventpoint;
}

utils::Amount Draws::Price(const DrawMode& mode) const { return utils::DrawPrice(Data(), ChoiceOf(mode)); }

bool Draws::CanPay(const DrawMode& mode) const {
  const bool theTutorialsDraw = mode.kind == DrawKind::pet && mode.times == 1;
  if (mode.currency == Currency::bc && !Player().MaySpendBC(theTutorialsDraw)) return false;
  if (std::ranges::count(unread_, mode) > 0) return true;
  const bool enough = Balance(mode.currency) >= Price(mode);
  if (!enough) Notice(Text(TermsOf(mode.currency).refusal));
  return enough;
}

void Draws::Send(const DrawMode& mode, bool takeFragments, std::function<void(const DrawRevealRecord&)> onDone) {
  const protocol::DrawRequest request{.mode = {utils::DrawModeText(ChoiceOf(mode))}};
  const auto onAnswer = [=, this](const protocol::AnswerOf<protocol::DrawPets>& answer) {
    // Asked for again, a lost draw goes with the same key and is answered as the first time, paid once.
    if (answer.Lost()) {
      if (std::ranges::count(unread_, mode) == 0) unread_.push_back(mode);
      return onDone({.mode = mode, .refused = true});
    }
    std::erase(unread_, mode);
    if (!answer.Succeeded()) {
      if (!login::ResumeTutorial(app_)) Resynchronize<protocol::PlayerCategory>();
      return onDone({.mode = mode, .refused = true});
    }
    const Drawn& reply = *answer;
    const DrawRevealRecord drawn{mode, Store(mode.kind, reply)};
    // The tutorial goes on from the drawn hero's page.
    const PetInstance* first =
        drawn.targetsTable.empty() ? nullptr : Local().PetsInv.GetPetByUID(drawn.targetsTable.front().uid);
    if ((!first || !Pets().GetPetData(first->petid)) && login::ResumeTutorial(app_)) {
      return onDone({.mode = mode, .refused = true});
    }
    if (mode.kind == DrawKind::pet) Local().gallery.saveState();
    if (const auto& balance = reply.*TermsOf(mode.currency).newBalance) Balance(mode.currency) = *balance;
    RefreshStats();
    if (takeFragments && mode.kind != DrawKind::generic) {
      core::FragmentInv& fragments = Local().FragmentInv;
      const Side side = mode.kind == DrawKind::pet ? Side::Pet : Side::Fate;
      fragments.UpdateAllFitCount(side, fragments.GetAllFitCount(side) + reply.fragment_gain.value_or(0));
    }
    onDone(drawn);
  };
  if (mode.kind == DrawKind::pet) {
    Post<protocol::DrawPets>(request, onAnswer);
  } else if (mode.kind == DrawKind::fate) {
    Post<protocol::DrawFates>(request, onAnswer);
  } else {
    Post<protocol::DrawWithEventPoints>(request, onAnswer);
  }
}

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
      if (item.pet.value) addHero(*item.pet.value);
      if (item.fate.value) addFate(*item.fate.value);
    }
  }
  return items;
}

}  // namespace ui::prizeSpin
