// shop/: the draws, the stamina refill and the larger bags.

#include "rules/utils/FragmentUtils.hpp"
#include "server/Draws.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using utils::PlayerRecord;
using utils::Side;

constexpr double kHeroShareOfMixedDraws = 60;

struct Purchase {
  bool premium = false;
  int items = 0;
  /// With the new balance.
  Json reply;
};

Purchase PayForDraw(World& world, Account& account, const std::string& mode, std::string_view currency,
                    bool heroes = false) {
  const bool ten = mode == fmt::format("{}10", currency);
  Require(ten || mode == fmt::format("{}1", currency));
  const bool premium = currency == "bc";
  PlayerRecord& player = account.player;
  utils::Amount& balance = premium ? player.bc : currency == "fp" ? player.fp : player.vteventpoint;
  const char* price = premium ? "CASH_DRAW_PRICE" : currency == "fp" ? "FP_DRAW_PRICE" : "EVENTPOINT_DRAWCOST";
  const double cost = world.data.Constant(price) * (ten ? 10 : 1);
  if (premium) {
    PayPremium(account, cost, heroes && !ten);
  } else {
    Pay(balance, cost);
  }
  return {premium, !ten ? 1 : premium ? 11 : 10, Json::Object({{fmt::format("new{}", currency), balance}})};
}

Json DrawOne(World& world, Account& account, Side side, bool premium) {
  return side == Side::Pet ? account.AddPet(DrawPetKind(world, premium)).ToRecord()
                           : account.AddFate(DrawFateKind(world, premium)).ToRecord();
}

template <Side kSide>
Json DrawOfSide(World& world, Account& account, const Request& request) {
  const std::string& mode = request.Text("mode");
  auto [premium, count, reply] =
      PayForDraw(world, account, mode, mode.starts_with("bc") ? "bc" : "fp", kSide == Side::Pet);
  Json items = Json::Array();
  for (int i = 0; i < count; ++i) items.Push(DrawOne(world, account, kSide, premium));

  const Switches& switches = world.store.Shared<Switches>();
  if (premium && (kSide == Side::Pet ? switches.pet_fragment_on : switches.fate_fragment_on)) {
    account.fragments[utils::get_fragement_allfit_name(kSide)] += count;
    reply.Set("fragment_gain", count);
  }
  // A player who quits during the reveal must not come back to a draw that can no longer be paid.
  if (premium && kSide == Side::Pet && account.tutstep == TUT_STEP::DRAW_HERO) ++account.tutstep;
  return reply.Set(kSide == Side::Pet ? "pets" : "fate", items);
}

Json DrawWithEventPoints(World& world, Account& account, const Request& request) {
  Purchase purchase = PayForDraw(world, account, request.Text("mode"), "ep");
  Json items = Json::Array();
  for (int i = 0; i < purchase.items; ++i) {
    const bool hero = world.Chance(kHeroShareOfMixedDraws);
    items.Push(DrawOne(world, account, hero ? Side::Pet : Side::Fate, world.Chance(50)).Set("type", hero ? 2 : 1));
  }
  return purchase.reply.Set("loot", items);
}

Json Charge(World& world, Account& account, std::string_view price) {
  PayPremium(account, world.data.Constant(price));
  return Json::Object({{"newbc", account.player.bc}});
}

Json BuyEnergy(World& world, Account& account, const Request&) {
  const int full = utils::LimitsOf(world.data, account.player).energy;
  Require(account.player.energy < full);
  account.player.energy = full;
  account.player.energyupdatetime = world.now;
  return Charge(world, account, "RESTORE_ENERGY_PRICE");
}

Json Expand(World& world, Account& account, utils::Amount& steps, std::string_view most, std::string_view price) {
  Require(++steps <= world.data.WholeConstant(most));
  return Charge(world, account, price);
}

Json BuyPetBag(World& world, Account& account, const Request&) {
  return Expand(world, account, account.player.bagexpand, "MAX_BAG_EXP", "BAG_EXP_PRICE");
}

Json BuyFriendBag(World& world, Account& account, const Request&) {
  return Expand(world, account, account.player.friendexpand, "MAX_FRIEND_EXP", "FRIEND_EXP_PRICE");
}

Json BuyFateBag(World& world, Account& account, const Request&) {
  return Expand(world, account, account.player.fateexpand, "MAX_FATE_EXP", "FATE_EXP_PRICE");
}

}  // namespace

void AddShop(Routes& routes) {
  Answer(routes, "shop/draw_pet.php", DrawOfSide<Side::Pet>);
  Answer(routes, "shop/draw_fate.php", DrawOfSide<Side::Fate>);
  Answer(routes, "shop/draw_eventpoint.php", DrawWithEventPoints);
  Answer(routes, "shop/buy_energy.php", BuyEnergy);
  Answer(routes, "shop/buy_pet_bag.php", BuyPetBag);
  Answer(routes, "shop/buy_friend_bag.php", BuyFriendBag);
  Answer(routes, "shop/buy_fate_bag.php", BuyFateBag);
}

}  // namespace server
