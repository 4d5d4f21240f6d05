// The operations of combining and decomposing fragments.
#pragma once

#include <optional>
#include <vector>

#include "protocol/Operation.hpp"
#include "rules/utils/Instances.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace protocol {

/// A kind's own fragments, with all-fit ones where they fall short, into a hero or a fate card.
struct CombineFragment {
  static constexpr std::string_view kPath = "fragment/combine_fragment.php";
  struct Request {
    Signed session;
    /// The fragments' name in the bag, such as "P12" or "F3".
    std::string type;
    /// Token::True() while the player prefers all-fit fragments; never sent otherwise.
    std::optional<Token> use_allfit;

    ORBFATE_FIELDS(session, type, use_allfit)
  };
  struct Reply {
    /// The new hero, for a hero's fragments; its kind comes in `petid`.
    std::optional<std::vector<utils::PetInstance>> pet;
    std::optional<int> petid;
    /// The new card, for a fate's fragments; its kind comes in `fateid`.
    std::optional<std::vector<utils::FateInstance>> fate;
    std::optional<int> fateid;
    /// The kind's own fragments and the all-fit ones that the combination used.
    utils::Amount type_used = 0;
    utils::Amount allfit_used = 0;
    std::optional<utils::Amount> new_gold;

    ORBFATE_FIELDS(pet, petid, fate, fateid, type_used, allfit_used, new_gold)
  };
  using Refusal = Reason;
};

/// Ash into one all-fit fragment.
struct CombineAsh {
  static constexpr std::string_view kPath = "fragment/combine_ash.php";
  struct Request {
    Signed session;
    /// kPets or kFates.
    Token type;

    ORBFATE_FIELDS(session, type)
  };
  static constexpr std::string_view kPets = "pet", kFates = "fate";
  struct Reply {
    /// The all-fit fragments and the ash that the player now holds.
    std::optional<utils::Amount> new_fragment;
    std::optional<utils::Amount> new_ash;

    ORBFATE_FIELDS(new_fragment, new_ash)
  };
  using Refusal = Reason;
};

/// A hero into the heroes' ash.
struct DecomposePet {
  static constexpr std::string_view kPath = "fragment/decompose_pet.php";
  struct Request {
    Signed session;
    int pet_uid = 0;

    ORBFATE_FIELDS(session, pet_uid)
  };
  struct Reply {
    std::optional<int> pet_uid;
    /// The ash that the player now holds.
    std::optional<utils::Amount> new_ash;

    ORBFATE_FIELDS(pet_uid, new_ash)
  };
  using Refusal = Reason;
};

using FragmentOperations = OperationList<CombineFragment, CombineAsh, DecomposePet>;

}  // namespace protocol
