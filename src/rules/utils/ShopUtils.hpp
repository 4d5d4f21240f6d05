// What the draws cost and bring, and what each purchase of the shop delivers, as the game and its server both count
// them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.hpp"
#include "rules/utils/GameData.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace utils {

/// What pays for a draw: premium currency, friendship points or event points.
enum class DrawCurrency { bc, fp, ep };

/// A draw of one or of ten, and its currency.
struct DrawChoice {
  DrawCurrency currency = DrawCurrency::bc;
  /// 1 or 10.
  int times = 1;

  bool operator==(const DrawChoice&) const = default;
};

/// The draw's `mode`: the currency's code and the number of draws, such as "bc10".
std::string DrawModeText(const DrawChoice& choice);
/// Nothing for a mode that no draw has.
std::optional<DrawChoice> ReadDrawMode(std::string_view mode);
/// A ten-draw for premium currency brings one item more.
int DrawItemCount(const DrawChoice& choice);
/// The currency's price of one draw, as a whole number, times the draws.
Amount DrawPrice(const GameData& data, const DrawChoice& choice);

/// What the shop sells for premium currency.
enum class Goods { Energy, HeroBag, FriendBag, FateBag };

/// The game constant that holds the goods' price.
std::string_view PriceKey(Goods goods);
/// The game constant that holds the most expansions of a bag; empty for the stamina refill.
std::string_view MostExpansionsKey(Goods goods);
/// The expansions that the goods add one to; none for the stamina refill.
Amount* ExpansionsOf(PlayerRecord& player, Goods goods);
/// What a purchase gives: one more expansion of a bag, or full stamina counted from now.
void Deliver(const GameData& data, PlayerRecord& player, Goods goods, platform::EpochSeconds now);

}  // namespace utils
