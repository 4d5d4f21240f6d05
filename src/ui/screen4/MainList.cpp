/*
 * Lists four goods and sells them for premium currency. A tap goes through Choose, which turns
 * away goods already at their limit, then Offer, which asks with the price, and Buy, which posts
 * the request. Goods and the new balance are booked only when the server's answer reports success.
 */
#include "ui/screen4/MainList.hpp"

#include "core/localdata/PlayerInv.hpp"
#include "protocol/shop.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen4 {
namespace {

struct Listing {
  std::string_view title, question, atLimit, bought, icon;
};

// Indexed by the number of the Goods value without a range check, so the rows must follow the
// enumeration's order and a new value needs its own row.
constexpr std::array<Listing, 4> kListings{{
    {"buy_energy", "buy_energy_msg", "energy_already_max", "buy_energy_success", "shop/energy.png"},
    {"buy_hero_bag", "buy_hero_bag_msg", "hero_bag_limit", "buy_pet_bag_success", "shop/hero_bag.png"},
    {"buy_friend", "buy_friend_msg", "friend_bag_limit", "buy_friend_bag_success", "shop/friend_bag.png"},
    {"buy_fate_bag", "buy_fate_bag_msg", "fate_bag_limit", "buy_fate_bag_success", "shop/fate_bag.png"},
}};
constexpr Point kIconAt{-205, 0};

const Listing& ListingOf(Goods goods) { return kListings[static_cast<std::size_t>(goods)]; }

}  // namespace

void MainList::Build(const Group& page) {
  MenuTitle(page, Text("cash_store"));
  std::vector<MenuEntry> entries;
  for (const Goods goods : {Goods::Energy, Goods::HeroBag, Goods::FriendBag, Goods::FateBag}) {
    entries.push_back({Text(ListingOf(goods).title), [this, goods] { Choose(goods); },
                       [goods](const Group& button) { AddUiImage(button, ListingOf(goods).icon, kIconAt); }});
  }
  // The list stays locked up to and including the tutorial's final step.
  kit.MenuList(page, std::move(entries)).SetLocked(TutorialStep() <= TUT_STEP::FINAL);
}

void MainList::Choose(Goods goods) { IsAtLimit(goods) ? Notice(Text(ListingOf(goods).atLimit)) : Offer(goods); }

bool MainList::IsAtLimit(Goods goods) const {
  const core::PlayerInv& player = Player();
  if (goods == Goods::HeroBag) return player.GetMaxHeroBag() >= player.GetMaxHeroBagAllowed();
  if (goods == Goods::FriendBag) return player.GetMaxFriendBag() >= player.GetMaxFriendBagAllowed();
  if (goods == Goods::FateBag) return player.GetMaxFateBag() >= player.GetMaxFateBagAllowed();
  // What is left is energy, which counts as full at or above the maximum.
  return player.energy >= player.GetMaxEnergy();
}

// The limit is tested in Choose and not here, so a caller from another page settles that question
// itself.
void MainList::Offer(Goods goods, std::string_view title) {
  const Listing& listing = ListingOf(goods);
  Confirm(Text(title.empty() ? listing.title : title),
          Text(listing.question, {{"cost", Constant(utils::PriceKey(goods))}}), [this, goods] { Buy(goods); });
}

void MainList::Buy(Goods goods) {
  // The balance is checked on confirming, not on opening the question, as it may have changed in
  // between.
  if (!Player().CheckBC(Data().WholeConstant(utils::PriceKey(goods)))) return;
  // One handler serves all four requests, so the answers of the other three must fit the type
  // named here.
  const auto onAnswer = [this, goods](const protocol::AnswerOf<protocol::BuyEnergy>& answer) {
    // A lost one is asked for again with the same key, and then answered as the first time.
    if (answer.Lost()) return;
    // A refusal suggests that the local figures differ from the server's, so the player's data are
    // fetched again and nothing is delivered.
    if (!answer.Succeeded()) return Resynchronize<protocol::PlayerCategory>();
    Notice(Text(ListingOf(goods).bought));
    // The server's balance replaces the local one instead of the price being subtracted; without
    // one in the answer, the balance stays as it is.
    if (answer->newbc) Player().bc = *answer->newbc;
    utils::Deliver(Data(), Player(), goods, Now());
    // Comes last so that the bar shows both the new balance and the delivered goods.
    RefreshStats();
  };
  switch (goods) {
    case Goods::Energy:
      Post<protocol::BuyEnergy>({}, onAnswer);
      break;
    case Goods::HeroBag:
      Post<protocol::BuyPetBag>({}, onAnswer);
      break;
    case Goods::FriendBag:
      Post<protocol::BuyFriendBag>({}, onAnswer);
      break;
    case Goods::FateBag:
      Post<protocol::BuyFateBag>({}, onAnswer);
      break;
  }
}

}  // namespace ui::screen4
