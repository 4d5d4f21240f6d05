/*
 * Checks the draw and shop rules against a few in-memory game files, so that the expected numbers
 * can be worked out from the fixture's JSON. The draw rules turn a mode text into a currency and a
 * count and back, then derive items and price from that choice. Delivery changes a player record
 * in place and takes the full stamina of a level from the same data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/utils/ShopUtils.hpp"

namespace utils {
namespace {

using testing::FieldsAre;
using testing::Optional;

class ShopRules : public testing::Test {
 protected:
  const platform::Json files_ = platform::Json::Parse(R"({
    "repository/setting/game_constants": {
      "CASH_DRAW_PRICE": 30, "FP_DRAW_PRICE": "200.7", "EVENTPOINT_DRAWCOST": 100,
      "BASE_BAG_VOLUME": 40, "BAG_EXP_INCRE": 5, "BASE_FATE_VOLUME": 30, "FATE_EXP_INCRE": 3, "FRIEND_EXP_INCRE": 2},
    "repository/setting/player": {"1": {"energy": "20", "cost": "15", "friends": "10"},
                                  "2": {"energy": "22", "cost": "16", "friends": "10"}}
  })")
                                    .value();
  // Reads files_ through the captured this, so files_ has to stay declared above it.
  GameData data_{[this](const std::string& name) { return files_[name]; }};
};

TEST_F(ShopRules, ADrawsModeCountAndPriceGoTogether) {
  // Only the bc ten-draw hands out more than it charges for: 11 items at 10 * 30 = 300. The fp
  // price of "200.7" is cut to 200 before it is multiplied, so ten draws cost 2000 and not 2007.
  const struct {
    std::string_view mode;
    DrawCurrency currency;
    int times, items, price;
  } cases[] = {{"bc1", DrawCurrency::bc, 1, 1, 30},  {"bc10", DrawCurrency::bc, 10, 11, 300},
               {"fp1", DrawCurrency::fp, 1, 1, 200}, {"fp10", DrawCurrency::fp, 10, 10, 2000},
               {"ep1", DrawCurrency::ep, 1, 1, 100}, {"ep10", DrawCurrency::ep, 10, 10, 1000}};
  for (const auto& [mode, currency, times, items, price] : cases) {
    SCOPED_TRACE(mode);
    const DrawChoice choice{currency, times};
    EXPECT_EQ(DrawModeText(choice), mode);
    EXPECT_THAT(ReadDrawMode(mode), Optional(FieldsAre(currency, times)));
    EXPECT_EQ(DrawItemCount(choice), items);
    EXPECT_EQ(DrawPrice(data_, choice), price) << "the price of one draw as a whole number, times the draws";
  }
  for (const std::string_view mode : {"", "bc", "bc2", "bc100", "BC1", "xp1", "fp10 ", "1"}) {
    EXPECT_EQ(ReadDrawMode(mode), std::nullopt) << mode;
  }
}

TEST_F(ShopRules, APurchaseDeliversOnlyWhatItSells) {
  constexpr platform::EpochSeconds kNow = 100000;
  // The old update time differs from kNow to show which purchase moves it: stamina does, and the
  // bags leave it at kNow - 250.
  const PlayerRecord before{{.level = 2, .bagexpand = 1, .fateexpand = 2, .friendexpand = 3, .energy = 5}, kNow - 250};
  const struct {
    Goods goods;
    Amount bags, fates, friends, energy;
    std::optional<platform::EpochSeconds> updated;
  } cases[] = {{Goods::Energy, 1, 2, 3, 22, kNow},
               {Goods::HeroBag, 2, 2, 3, 5, kNow - 250},
               {Goods::FateBag, 1, 3, 3, 5, kNow - 250},
               {Goods::FriendBag, 1, 2, 4, 5, kNow - 250}};
  for (const auto& [goods, bags, fates, friends, energy, updated] : cases) {
    SCOPED_TRACE(PriceKey(goods));
    PlayerRecord player = before;
    Deliver(data_, player, goods, kNow);
    EXPECT_EQ(player.bagexpand, bags);
    EXPECT_EQ(player.fateexpand, fates);
    EXPECT_EQ(player.friendexpand, friends);
    EXPECT_EQ(player.energy, energy) << "the full stamina of the player's level";
    EXPECT_EQ(player.energyupdatetime, updated);
    // Goods without a counter to expand must have no limit key either, and the other way round.
    EXPECT_EQ(ExpansionsOf(player, goods) == nullptr, MostExpansionsKey(goods).empty());
  }
}

}  // namespace
}  // namespace utils
