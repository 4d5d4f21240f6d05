// Every operation that the game and its server speak, gathered from the headers of this folder.
#pragma once

#include "protocol/activity_code.hpp"
#include "protocol/battle.hpp"
#include "protocol/collection.hpp"
#include "protocol/countdown.hpp"
#include "protocol/fragment.hpp"
#include "protocol/friend.hpp"
#include "protocol/growth.hpp"
#include "protocol/login.hpp"
#include "protocol/mail.hpp"
#include "protocol/notification.hpp"
#include "protocol/pvp_arena.hpp"
#include "protocol/pvp_ladder.hpp"
#include "protocol/shop.hpp"
#include "protocol/synchronize.hpp"
#include "protocol/tut.hpp"
#include "protocol/user.hpp"
#include "protocol/vtpointExchange.hpp"

namespace protocol {

// Left undefined, so that joining anything but operation lists fails to compile.
template <class... Lists>
struct Joined;
// The recursion ends here, when a single list is left.
template <class... Ops>
struct Joined<OperationList<Ops...>> {
  using type = OperationList<Ops...>;
};
// Merges the first two lists and starts again with one list fewer: {A, B}, {C}, {D} becomes {A, B,
// C}, {D} and then {A, B, C, D}. The order is kept, and an operation that stands in two lists
// would appear twice, so ForEachOperation would visit it twice.
template <class... First, class... Second, class... Rest>
struct Joined<OperationList<First...>, OperationList<Second...>, Rest...> {
  using type = typename Joined<OperationList<First..., Second...>, Rest...>::type;
};

using AllOperations =
    Joined<ActivityCodeOperations, BattleOperations, CollectionOperations, CountdownOperations, FragmentOperations,
           FriendOperations, GrowthOperations, LoginOperations, MailOperations, NotificationOperations, ArenaOperations,
           LadderOperations, ShopOperations, SynchronizationOperations, TutorialOperations, UserOperations,
           PointExchangeOperations>::type;

/// Calls action.template operator()<Op>() for each operation.
template <class Action, Operation... Ops>
void ForEachOperation(OperationList<Ops...>, Action&& action) {
  (action.template operator()<Ops>(), ...);
}

}  // namespace protocol
