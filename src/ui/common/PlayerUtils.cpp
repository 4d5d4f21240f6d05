/*
 * Checks stamina first, then the hero bag, then the fate bag, and stops at the first failure, so
 * the player gets one message at a time.
 */
#include "ui/common/PlayerUtils.hpp"

#include "core/localdata/LocalData.hpp"
#include "ui/common/BagFullHandlingFrame.hpp"
#include "ui/screen4/MainList.hpp"

namespace ui {

bool PlayerUtils::ValidateBattleRequirement(Frame* page, utils::Amount staminaCost) const {
  const core::PlayerInv& player = Player();
  if (player.energy < staminaCost) {
    // A refill is offered only if full stamina would cover the cost. With a maximum of 50 and a
    // cost of 60 there is just the notice.
    const bool refillHelps = player.GetMaxEnergy() >= staminaCost;
    refillHelps ? Get<screen4::MainList>().Offer(screen4::Goods::Energy, "energy_not_enough")
                : Notice(Text("energy_not_enough"));
    return false;
  }
  return ValidateBag(page, utils::Side::Pet, Local().PetsInv.GetPetsCount(), player.GetMaxHeroBag(),
                     player.GetMaxHeroBagAllowed()) &&
         ValidateBag(page, utils::Side::Fate, Local().FateInv.GetFateCount(), player.GetMaxFateBag(),
                     player.GetMaxFateBagAllowed());
}

bool PlayerUtils::ValidateBag(Frame* page, utils::Side side, int held, int size, int largestSize) const {
  // A bag that is exactly full passes: 100 of 100 is fine, 101 is not.
  if (held <= size) return true;
  const bool heroes = side == utils::Side::Pet;
  // A bag already at its largest size gets a plain notice, even when there is a page.
  if (size >= largestSize) {
    Notice(Text(heroes ? "hero_bag_limit" : "fate_bag_limit"));
  } else if (page) {
    page->Register<BagFullHandlingFrame>().Init(side);
  } else {
    Notice(Text(heroes ? "hero_bag_not_enough" : "fate_bag_not_enough"));
  }
  return false;
}

}  // namespace ui
