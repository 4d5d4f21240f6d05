/*
 * Turns draws and shop goods into prices, item counts and changes to a player record. Two constant
 * tables hold the names of the game constants, and the enum value picks the row. Prices are looked
 * up in the game data at each call, and only Deliver writes to the player.
 */
#include "rules/utils/ShopUtils.hpp"

#include <fmt/format.h>

#include <array>

namespace utils {
namespace {

struct CurrencyTerms {
  DrawCurrency currency;
  std::string_view code, price;
};

// Rows stand in the order of DrawCurrency, since TermsOf uses the enum value as the index.
constexpr std::array<CurrencyTerms, 3> kCurrencies{{{DrawCurrency::bc, "bc", "CASH_DRAW_PRICE"},
                                                    {DrawCurrency::fp, "fp", "FP_DRAW_PRICE"},
                                                    {DrawCurrency::ep, "ep", "EVENTPOINT_DRAWCOST"}}};

const CurrencyTerms& TermsOf(DrawCurrency currency) { return kCurrencies.at(static_cast<std::size_t>(currency)); }

struct GoodsTerms {
  std::string_view price, most;
};

// No row names its goods, so the order must stay that of Goods: FateBag is 3 and takes the fourth
// row.
constexpr std::array<GoodsTerms, 4> kGoods{{{"RESTORE_ENERGY_PRICE", ""},
                                            {"BAG_EXP_PRICE", "MAX_BAG_EXP"},
                                            {"FRIEND_EXP_PRICE", "MAX_FRIEND_EXP"},
                                            {"FATE_EXP_PRICE", "MAX_FATE_EXP"}}};

const GoodsTerms& TermsOf(Goods goods) { return kGoods.at(static_cast<std::size_t>(goods)); }

}  // namespace

std::string DrawModeText(const DrawChoice& choice) {
  return fmt::format("{}{}", TermsOf(choice.currency).code, choice.times);
}

// Compares with the text that DrawModeText writes, so both directions agree: "fp10" is found,
// while "fp5" and "FP10" give nothing.
std::optional<DrawChoice> ReadDrawMode(std::string_view mode) {
  for (const CurrencyTerms& terms : kCurrencies) {
    for (const int times : {1, 10}) {
      const DrawChoice choice{terms.currency, times};
      if (mode == DrawModeText(choice)) return choice;
    }
  }
  return std::nullopt;
}

// Only the count has the extra item: "bc10" brings 11 but DrawPrice multiplies by 10.
int DrawItemCount(const DrawChoice& choice) {
  return choice.currency == DrawCurrency::bc && choice.times == 10 ? 11 : choice.times;
}

Amount DrawPrice(const GameData& data, const DrawChoice& choice) {
  return data.WholeConstant(TermsOf(choice.currency).price) * choice.times;
}

std::string_view PriceKey(Goods goods) { return TermsOf(goods).price; }

std::string_view MostExpansionsKey(Goods goods) { return TermsOf(goods).most; }

Amount* ExpansionsOf(PlayerRecord& player, Goods goods) {
  switch (goods) {
    case Goods::HeroBag:
      return &player.bagexpand;
    case Goods::FriendBag:
      return &player.friendexpand;
    case Goods::FateBag:
      return &player.fateexpand;
    case Goods::Energy:
      break;
  }
  return nullptr;
}

void Deliver(const GameData& data, PlayerRecord& player, Goods goods, platform::EpochSeconds now) {
  // A null pointer marks the stamina refill, which sets energy to the player's limit instead of
  // counting an expansion.
  if (Amount* expansions = ExpansionsOf(player, goods)) {
    ++*expansions;
    return;
  }
  player.energy = LimitsOf(data, player).energy;
  player.energyupdatetime = now;
}

}  // namespace utils
