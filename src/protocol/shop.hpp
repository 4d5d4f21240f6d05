// The operations of the draws, the stamina refill and the larger bags.
#pragma once

#include "protocol/Operation.hpp"
#include "protocol/Records.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace protocol {

/// An item of a mixed draw: a fate card or a hero, as its `type` says, with the fields of its own record.
struct MixedDrawItem {
  static constexpr int kFate = 1;
  static constexpr int kHero = 2;

  int type = 0;
  /// Only the one that `type` names is there.
  Inline<std::optional<utils::PetInstance>> pet;
  Inline<std::optional<utils::FateInstance>> fate;

  ORBFATE_FIELDS(pet, fate, type)
  static void AfterReading(MixedDrawItem& item) {
    if (item.type != kHero) item.pet.value.reset();
    if (item.type != kFate) item.fate.value.reset();
  }
};

struct DrawRequest {
  Signed session;
  /// The currency's code and the number of draws, such as "bc10".
  Token mode;

  ORBFATE_FIELDS(session, mode)
};

/// The reply of all three draws. The balance of the mode's currency comes back, and the list of the operation, with
/// the items in the order in which they were drawn.
struct Drawn {
  std::optional<utils::Amount> newbc, newfp, newep;
  /// The all-fit fragments of the drawn side that come with a premium draw.
  std::optional<utils::Amount> fragment_gain;
  std::optional<std::vector<utils::PetInstance>> pets;
  std::optional<std::vector<utils::FateInstance>> fate;
  std::optional<std::vector<MixedDrawItem>> loot;

  ORBFATE_FIELDS(newbc, newfp, newep, fragment_gain, pets, fate, loot)
};

/// Heroes, for premium currency or friendship points.
struct DrawPets {
  static constexpr std::string_view kPath = "shop/draw_pet.php";
  using Request = DrawRequest;
  using Reply = Drawn;
  using Refusal = Reason;
};

/// Fate cards, for premium currency or friendship points.
struct DrawFates {
  static constexpr std::string_view kPath = "shop/draw_fate.php";
  using Request = DrawRequest;
  using Reply = Drawn;
  using Refusal = Reason;
};

/// Heroes and fate cards mixed, for event points.
struct DrawWithEventPoints {
  static constexpr std::string_view kPath = "shop/draw_eventpoint.php";
  using Request = DrawRequest;
  using Reply = Drawn;
  using Refusal = Reason;
};

/// Full stamina.
struct BuyEnergy {
  static constexpr std::string_view kPath = "shop/buy_energy.php";
  using Request = SessionOnly;
  using Reply = Charged;
  using Refusal = Reason;
};

/// One more expansion of the hero bag.
struct BuyPetBag {
  static constexpr std::string_view kPath = "shop/buy_pet_bag.php";
  using Request = SessionOnly;
  using Reply = Charged;
  using Refusal = Reason;
};

/// One more expansion of the friend list.
struct BuyFriendBag {
  static constexpr std::string_view kPath = "shop/buy_friend_bag.php";
  using Request = SessionOnly;
  using Reply = Charged;
  using Refusal = Reason;
};

/// One more expansion of the fate bag.
struct BuyFateBag {
  static constexpr std::string_view kPath = "shop/buy_fate_bag.php";
  using Request = SessionOnly;
  using Reply = Charged;
  using Refusal = Reason;
};

using ShopOperations =
    OperationList<DrawPets, DrawFates, DrawWithEventPoints, BuyEnergy, BuyPetBag, BuyFriendBag, BuyFateBag>;

}  // namespace protocol
