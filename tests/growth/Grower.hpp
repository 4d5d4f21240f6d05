// A player with a small bag of known uids, and the ways into the hero tab's pages.
#pragma once

#include "core/localdata/LocalData.hpp"
#include "server/GrowthDice.hpp"
#include "tests/support/Player.hpp"

namespace support {

constexpr int kGold = 100000;
/// Hero 245 leads team 1. The other heroes' uids follow its own, and the cards' count from 201.
constexpr int kLeader = 100;
/// Rolls that bring no luck and fail whatever can fail, and that bring the best.
constexpr int kUnlucky = 99, kLucky = 0;

inline Scenario Owning(std::vector<utils::PetInstance> heroes, std::vector<utils::FateInstance> cards = {},
                       int roll = kUnlucky) {
  return Veteran().WithGold(kGold).With([=](server::World& world, server::Account& account) {
    world.store.Shared<server::GrowthDice>().fixed = roll;
    account.pets = {{kLeader, {.petid = 245, .uid = kLeader}}};
    account.fates.clear();
    account.fragments.clear();
    account.player.teams = {utils::Team{kLeader, -1, -1, -1, -1}};
    account.leader = kLeader;
    account.lastItemUid = 300;
    const auto stock = [](auto& bag, const auto& items, int uid) {
      for (auto item : items) {
        item.uid = uid++;
        bag[item.uid] = item;
      }
    };
    stock(account.pets, heroes, kLeader + 1);
    stock(account.fates, cards, 201);
  });
}

inline std::string Portrait(int petid) { return fmt::format("portrait/P{:04}.png", petid); }
inline std::string Icon(int fateid) { return fmt::format("F{:04}.png", fateid); }

class Grower : public Player {
 public:
  using Player::Player;

  /// Taps each in turn, and waits for what it opens.
  Grower& Go(std::initializer_list<std::string> names) {
    for (const std::string& name : names) Tap(name).Settle();
    return *this;
  }
  /// A mini button of the menu, such as "pet" and "lvlup".
  Grower& Open(const std::string& category, const std::string& action) {
    OpenTab(Tab::Heroes);
    return Go({category + "_btn1.png", category + "_" + action + "_btn.png"});
  }
  Grower& PickHero(int petid) { return Go({Portrait(petid), "select"}); }
  Grower& PickCard(int fateid) { return Go({Icon(fateid), "select"}); }
  Grower& QuickSelect(std::initializer_list<std::string> foods) {
    return Go({"btn_quick_select"}).Go(foods).Go({"btn_select"});
  }
  /// A food slot, from 1.
  Grower& TapSlot(int slot) {
    Tap(Point{300 + (slot - 3) * 115.0, 617}).Settle();
    return *this;
  }

  bool Reads(std::string_view key, std::string_view value) const { return Sees(Text(key).append(value)); }
  bool SeesMenu() const { return !FindTouchable("team_btn1.png").empty(); }
  bool SeesTabBar() const { return Sees("main/006_1.png"); }
  utils::PetInstance Hero(int uid) const { return Local().PetsInv.HeroesOf({uid}).front(); }
  /// How often a sound was played since sounds were last taken.
  auto Heard(std::string_view file) {
    return std::ranges::count_if(TakeSounds(),
                                 [&](const std::string& sound) { return sound.find(file) != sound.npos; });
  }
};

}  // namespace support
