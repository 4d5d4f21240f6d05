/*
 * Lists the fragments of one side, heroes or fates, below a row that turns ash into all-fit
 * fragments. Build reads the records and the switch, and a row gets its callback if the fragments
 * suffice. A tap leads to OfferCombination, which asks, checks the gold and posts the request;
 * OnCombined then books the reply in the local inventories. The amounts shown beforehand are a
 * forecast, while those deducted come from the reply.
 */
#include "ui/screen2/CombineFragment.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/fragment.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/PanelFateDetail.hpp"
#include "ui/common/PanelFateList.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/screen2/DecomposeFragment.hpp"

namespace ui::screen2 {
namespace {

using utils::Side;

constexpr Point kSwitchAt{kPageCentreX, 96}, kTickAt{52, 94};
/// Only a touch this near the left edge turns the switch.
constexpr double kSwitchReach = 100;
constexpr double kRebuildAfterMs = 200;
constexpr double kListTop = 122, kRowHeight = 140;

}  // namespace

void CombineFragment::Build(const Group& page) {
  const std::vector<core::FragmentRecord> records = Fragments().GetList(options_.type);
  // The records are copied into the callback, so it does not depend on a local of Build.
  const auto drawRow = [this, records](const Group& card, int index) {
    if (index == 0) return DrawAshRow(card);
    if (index <= std::ssize(records)) DrawFragmentRow(card, records[index - 1]);
  };
  // Three records make five rows: 0 is the ash row, 1 to 3 are the fragments, and 4 matches
  // neither case in drawRow and stays blank.
  AddList(page, {kListTop, kRowHeight, static_cast<int>(records.size()) + 2, drawRow});
  AddAllFitSwitch(page);
  AddHeader(page, Text("combine_fragment"), Text("decompose"), [this] { SwitchToDecomposition(); });
}

void CombineFragment::AddAllFitSwitch(const Group& page) {
  AddUiImage(page, "fragment/use_fitall_bg.png", kSwitchAt).OnTouch([this](const Touch& touch) {
    if (touch.phase != Phase::Began || touch.at.x >= kSwitchReach) return true;
    useAllFit_ = !useAllFit_;
    OnLeaveTransition();
    // The plans and the rows' callbacks are worked out while building, so a turned switch takes
    // effect through a rebuild.
    scope_.After(kRebuildAfterMs, [this] { Init(); });
    return true;
  });
  if (useAllFit_) AddUiImage(page, "fragment/use_fitall_tick.png", kTickAt);
}

void CombineFragment::DrawAshRow(const Group& card) {
  constexpr int kNeed = utils::FragmentUtils::kAshPerAllFit;
  const utils::Amount ash = Fragments().GetAllFitAshCount(options_.type);
  const bool enough = utils::FragmentUtils::CanCombineAsh(ash);
  DrawCard(card, Text("combine_autofit"), Text("combine"), enough ? Callback([this] { ConvertAsh(); }) : nullptr);
  AddUiImage(card, "fragment/allfit_icon.png", kRowIconAt);
  AddLine(card, 1, fmt::format("{}/{}", ash, kNeed));
  AddLine(card, 2, enough ? Text("can_combine") : Text("not_enough_ash"), enough);
}

void CombineFragment::DrawFragmentRow(const Group& card, const core::FragmentRecord& record) {
  const int id = record.id, need = Rules().getFragmentAmountRequired(options_.type, id);
  // Empty if the fragments do not suffice with the switch as it stands; the row then gets null for
  // its callback and says that there are not enough.
  const auto plan =
      utils::GrowthUtils::PlanCombination(need, record.amount, Fragments().GetAllFitCount(options_.type), useAllFit_);
  DrawCard(card, IsForHeroes() ? Pets().GetPetName(id) : Fates().GetFateName(id), Text("combine"),
           plan ? Callback([this, record, plan] { OfferCombination(record, *plan); }) : nullptr);
  IsForHeroes() ? Object(kit.Portrait(card, id, kRowIconAt)) : kit.FramedFate(card, id, kRowIconAt);
  OnTapped(AddUiImage(card, "fragment/overlay.png", kRowIconAt), [this, id] { ShowDetail(id); });
  // The flag of this line is a coarser sign than the plan: for a need of 15, integer division
  // makes it true from 7 fragments on.
  AddLine(card, 1, fmt::format("{}{}/{}", Text("normal_fragment_count"), record.amount, need),
          need / 2 <= record.amount);
  AddLine(card, 2,
          plan ? Text("allfit_fragment_required") + std::to_string(plan->allfit_touse) : Text("not_enough_fragment"),
          plan.has_value());
}

void CombineFragment::ShowDetail(int id) {
  IsForHeroes() ? Forward<PanelHeroDetail>({.petinst = {.petid = id}}) : Forward<PanelFateDetail>({.fateid = id});
}

void CombineFragment::SwitchToDecomposition() {
  // DecomposeFragment lists heroes alone, so fates go to the card list in its decompose mode.
  IsForHeroes() ? LeaveInFavourOf<DecomposeFragment>(*this).Init(options_)
                : LeaveFor<PanelFateList>().Open(FateListMode::decompose);
}

void CombineFragment::ConvertAsh() {
  Post<protocol::CombineAsh>(
      {.type = {std::string(IsForHeroes() ? protocol::CombineAsh::kPets : protocol::CombineAsh::kFates)}},
      [this, side = options_.type](const protocol::AnswerOf<protocol::CombineAsh>& answer) {
        if (!answer.Succeeded()) return;
        // The reply brings new totals, not differences; one that is absent leaves the local total
        // as it is.
        if (const auto count = answer->new_fragment) Fragments().UpdateAllFitCount(side, *count);
        if (const auto ash = answer->new_ash) Fragments().UpdateAllFitAshCount(side, *ash);
        Report(Text("combine_allfitfragment_success"));
      });
}

// The plan's amounts go into the question but not into the request, which names the fragment's
// type and whether all-fit fragments may be used.
void CombineFragment::OfferCombination(const core::FragmentRecord& record, utils::Combination plan) {
  const Side side = options_.type;
  const utils::Amount gold_touse = Rules().getFragmentGoldRequired(side, record.id);
  const std::string question = Text(
      "confirm_to_combine_msg", {{"normal", plan.normal_touse}, {"allfit", plan.allfit_touse}, {"gold", gold_touse}});
  Confirm(Text("confirm_to_combine"), question, [this, side, record, gold_touse] {
    // The gold is checked after the player's consent, against the price named in the question; if
    // it fails, nothing is posted.
    if (!Player().CheckGold(gold_touse)) return;
    protocol::CombineFragment::Request request{.type = record.type};
    if (useAllFit_) request.use_allfit = protocol::Token::True();
    Post<protocol::CombineFragment>(
        request, [this, side, id = record.id](const protocol::AnswerOf<protocol::CombineFragment>& answer) {
          if (answer.Succeeded()) OnCombined(*answer, side, id);
        });
  });
}

void CombineFragment::OnCombined(const protocol::CombineFragment::Reply& reply, Side side, int id) {
  const bool hero = side == Side::Pet;
  const utils::Loot loot{.pet = reply.pet.value_or(std::vector<PetInstance>{}),
                         .fate = reply.fate.value_or(std::vector<FateInstance>{})};
  hero ? Local().PetsInv.AddPetFromLoot(loot) : Local().FateInv.AddFateFromLoot(loot);
  TakeGold(reply.new_gold);
  // The id in the reply goes before the one asked for. It must be settled before the counts below,
  // or another kind's fragments would be reduced.
  id = (hero ? reply.petid : reply.fateid).value_or(id);
  core::FragmentInv& fragments = Fragments();
  // These are amounts used, unlike the totals in ConvertAsh: with 30 held and a type_used of 18,
  // 12 are stored.
  fragments.UpdateNormalFragmentCount(side, id, fragments.GetNormalFragmentCount(side, id) - reply.type_used);
  fragments.UpdateAllFitCount(side, fragments.GetAllFitCount(side) - reply.allfit_used);
  Report(hero ? Text("combine_pet_success") : Text("combine_fate_success"));
}

}  // namespace ui::screen2
