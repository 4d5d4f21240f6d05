// shop/: the draws, the stamina refill and the larger bags.

#include "protocol/shop.hpp"

#include <algorithm>

#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/ShopUtils.hpp"
#include "server/Draws.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using protocol::MixedDrawItem;
using utils::DrawChoice;
using utils::DrawCurrency;
using utils::PlayerRecord;
using utils::Side;

// In percent. With the even chance of a premium item, a draw comes out as 30% premium heroes, 30%
// other heroes, 20% premium fates and 20% other fates.
constexpr double kHeroShareOfMixedDraws = 60;

/// Pays for the draw of the mode, which must be one of the currencies given; the reply holds the new balance.
DrawChoice PayForDraw(World& world, Account& account, const protocol::Token& mode,
                      std::initializer_list<DrawCurrency> currencies, protocol::Drawn& reply, bool heroes = false) {
  const std::optional<DrawChoice> choice = utils::ReadDrawMode(mode.text);
  // An unreadable mode, or a currency that this kind of draw does not take, is refused before
  // anything is charged.
  Require(choice && std::ranges::find(currencies, choice->currency) != currencies.end());
  PlayerRecord& player = account.player;
  const utils::Amount cost = utils::DrawPrice(world.data, *choice);
  switch (choice->currency) {
    case DrawCurrency::bc:
      // The last argument is true only for a single draw of heroes; draws of several and draws of
      // fates pass false.
      PayPremium(account, cost, heroes && choice->times == 1);
      reply.newbc = player.bc;
      break;
    case DrawCurrency::fp:
      Pay(player.fp, cost);
      reply.newfp = player.fp;
      break;
    case DrawCurrency::ep:
      Pay(player.vteventpoint, cost);
      reply.newep = player.vteventpoint;
      break;
  }
  return *choice;
}

// One body for heroes and fates, with the side fixed at compile time. Payment in bc makes the draw
// premium, and only a premium draw brings fragments or moves the tutorial on.
template <Side kSide>
protocol::Drawn DrawOfSide(World& world, Account& account, const protocol::DrawRequest& request) {
  protocol::Drawn reply;
  const DrawChoice choice =
      PayForDraw(world, account, request.mode, {DrawCurrency::bc, DrawCurrency::fp}, reply, kSide == Side::Pet);
  const bool premium = choice.currency == DrawCurrency::bc;
  const int count = utils::DrawItemCount(choice);
  // Only the drawn side's list is set in the reply; the other stays absent.
  if constexpr (kSide == Side::Pet) {
    reply.pets.emplace();
    for (int i = 0; i < count; ++i) reply.pets->push_back(account.AddPet(DrawPetKind(world, premium)));
  } else {
    reply.fate.emplace();
    for (int i = 0; i < count; ++i) reply.fate->push_back(account.AddFate(DrawFateKind(world, premium)));
  }

  const Switches& switches = world.store.Shared<Switches>();
  // Each side has its own switch. The gain is one fragment for each item drawn, so 10 items add 10
  // to the side's all-fit fragments.
  if (premium && (kSide == Side::Pet ? switches.pet_fragment_on : switches.fate_fragment_on)) {
    account.fragments[utils::get_fragement_allfit_name(kSide)] += count;
    reply.fragment_gain = count;
  }
  // A player who quits during the reveal must not come back to a draw that can no longer be paid.
  if (premium && kSide == Side::Pet && account.tutstep == TUT_STEP::DRAW_HERO) ++account.tutstep;
  return reply;
}

protocol::Drawn DrawWithEventPoints(World& world, Account& account, const protocol::DrawRequest& request) {
  protocol::Drawn reply;
  const DrawChoice choice = PayForDraw(world, account, request.mode, {DrawCurrency::ep}, reply);
  reply.loot.emplace();
  // Side and quality are rolled anew for each item, so a draw of several promises no particular
  // mix.
  for (int i = 0, count = utils::DrawItemCount(choice); i < count; ++i) {
    const bool hero = world.Chance(kHeroShareOfMixedDraws);
    const bool premium = world.Chance(50);
    reply.loot->push_back(
        hero ? MixedDrawItem{.type = MixedDrawItem::kHero, .pet = {account.AddPet(DrawPetKind(world, premium))}}
             : MixedDrawItem{.type = MixedDrawItem::kFate, .fate = {account.AddFate(DrawFateKind(world, premium))}});
  }
  return reply;
}

/// Refuses the stamina refill while the stamina is full, and a bag's expansion past the most.
protocol::Charged Buy(World& world, Account& account, utils::Goods goods) {
  PlayerRecord& player = account.player;
  // Checked before the delivery, which changes the very stamina that is compared here.
  if (goods == utils::Goods::Energy) Require(player.energy < utils::LimitsOf(world.data, player).energy);
  utils::Deliver(world.data, player, goods, world.now);
  // Null for goods that have no count of expansions, which skips the limit. The count is read
  // after the delivery and so includes this purchase: with a most of 10, the tenth expansion
  // passes and the eleventh is refused.
  if (const utils::Amount* expansions = utils::ExpansionsOf(player, goods)) {
    Require(*expansions <= world.data.WholeConstant(utils::MostExpansionsKey(goods)));
  }
  PayPremium(account, world.data.Constant(utils::PriceKey(goods)));
  return {.newbc = player.bc};
}

// Makes a separate handler for each kind of goods, since the request carries only the session and
// cannot say what is bought.
template <utils::Goods kGoods>
protocol::Charged BuyGoods(World& world, Account& account, const protocol::SessionOnly&) {
  return Buy(world, account, kGoods);
}

}  // namespace

// The draws of heroes and fates share one template, and so do the four purchases; the template
// argument alone tells them apart.
void AddShop(Routes& routes) {
  Serve<protocol::DrawPets>(routes, DrawOfSide<Side::Pet>);
  Serve<protocol::DrawFates>(routes, DrawOfSide<Side::Fate>);
  Serve<protocol::DrawWithEventPoints>(routes, DrawWithEventPoints);
  Serve<protocol::BuyEnergy>(routes, BuyGoods<utils::Goods::Energy>);
  Serve<protocol::BuyPetBag>(routes, BuyGoods<utils::Goods::HeroBag>);
  Serve<protocol::BuyFriendBag>(routes, BuyGoods<utils::Goods::FriendBag>);
  Serve<protocol::BuyFateBag>(routes, BuyGoods<utils::Goods::FateBag>);
}

}  // namespace server
