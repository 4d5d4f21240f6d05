#include "ui/prizeSpin/Draws.hpp"

#include "core/httpHandler/Form.hpp"
#include "core/httpHandler/Reply.hpp"
#include "core/localdata/LocalData.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/login/GameStart.hpp"

namespace ui::prizeSpin {
namespace {

using utils::Side;

struct CurrencyTerms {
  std::string_view code, price, newBalance, refusal;
};

constexpr std::array<CurrencyTerms, 3> kCurrencies{{{"bc", "CASH_DRAW_PRICE", "newbc", "not_enough_bc"},
                                                    {"fp", "FP_DRAW_PRICE", "newfp", "not_enough_fp"},
                                                    {"ep", "EVENTPOINT_DRAWCOST", "newep", "not_enough_ep"}}};

struct KindTerms {
  std::string_view path, list;
};

constexpr std::array<KindTerms, 3> kKinds{
    {{"shop/draw_pet.php", "pets"}, {"shop/draw_fate.php", "fate"}, {"shop/draw_eventpoint.php", "loot"}}};
/// The `type` of an item of a mixed draw.
constexpr int kFateItem = 1;
constexpr int kHeroItem = 2;

const CurrencyTerms& TermsOf(Currency currency) { return kCurrencies.at(static_cast<std::size_t>(currency)); }
const KindTerms& TermsOf(DrawKind kind) { return kKinds.at(static_cast<std::size_t>(kind)); }

}  // namespace

utils::Amount& Draws::Balance(Currency currency) const {
  return currency == Currency::bc ? Player().bc : currency == Currency::fp ? Player().fp : Player().vteventpoint;
}

int Draws::Price(const DrawMode& mode) const { return Data().WholeConstant(TermsOf(mode.currency).price) * mode.times; }

bool Draws::CanPay(const DrawMode& mode) const {
  const bool theTutorialsDraw = mode.kind == DrawKind::pet && mode.times == 1;
  if (mode.currency == Currency::bc && !Player().MaySpendBC(theTutorialsDraw)) return false;
  const bool enough = Balance(mode.currency) >= Price(mode);
  if (!enough) Notice(Text(TermsOf(mode.currency).refusal));
  return enough;
}

void Draws::Send(const DrawMode& mode, bool takeFragments, std::function<void(const DrawRevealRecord&)> onDone) const {
  const Form form = SignedForm().Add("mode", fmt::format("{}{}", TermsOf(mode.currency).code, mode.times));
  Post(TermsOf(mode.kind).path, form, [=, this](const Reply& reply) {
    if (!reply.Succeeded()) {
      if (!login::ResumeTutorial(app_)) Resynchronize({"player"});
      return onDone({.mode = mode, .refused = true});
    }
    const DrawRevealRecord drawn{mode, Store(mode.kind, reply)};
    // The tutorial goes on from the drawn hero's page.
    const PetInstance* first =
        drawn.targetsTable.empty() ? nullptr : Local().PetsInv.GetPetByUID(drawn.targetsTable.front().uid);
    if ((!first || !Pets().GetPetData(first->petid)) && login::ResumeTutorial(app_)) {
      return onDone({.mode = mode, .refused = true});
    }
    if (mode.kind == DrawKind::pet) Local().gallery.saveState();
    reply.Take(TermsOf(mode.currency).newBalance, Balance(mode.currency));
    RefreshStats();
    if (takeFragments && mode.kind != DrawKind::generic) {
      core::FragmentInv& fragments = Local().FragmentInv;
      const Side side = mode.kind == DrawKind::pet ? Side::Pet : Side::Fate;
      fragments.UpdateAllFitCount(side, fragments.GetAllFitCount(side) + reply["fragment_gain"].Int());
    }
    onDone(drawn);
  });
}

std::vector<DrawnItem> Draws::Store(DrawKind kind, const Reply& reply) const {
  std::vector<DrawnItem> items;
  for (const platform::Json& record : reply[TermsOf(kind).list].Items()) {
    const int type = kind == DrawKind::generic ? record["type"].Int() : kind == DrawKind::pet ? kHeroItem : kFateItem;
    if (type == kHeroItem) {
      const PetInstance pet = PetInstance::FromRecord(record);
      Local().PetsInv.AddPet(pet);
      items.push_back({Side::Pet, pet.uid, pet.petid});
    } else if (type == kFateItem) {
      const FateInstance card = FateInstance::FromRecord(record);
      Local().FateInv.AddFate(card);
      items.push_back({Side::Fate, card.uid, card.fateid});
    }
  }
  return items;
}

}  // namespace ui::prizeSpin
