// The operations of friends and friend requests.
#pragma once

#include <cstdint>

#include "protocol/Operation.hpp"
#include "protocol/Records.hpp"

namespace protocol {

/// Another player by the user id.
struct SearchFriend {
  static constexpr std::string_view kPath = "friend/searchfriend.php";
  static constexpr bool kFetch = true;
  struct Request {
    Signed session;
    /// As typed, less the displayed ids' base; the server refuses one that names no player.
    std::int64_t searchid = 0;

    ORBFATE_FIELDS(session, searchid)
  };
  struct Reply {
    AllyEntry data;

    ORBFATE_FIELDS(data)
  };
  using Refusal = Reason;
};

/// The user id of the other player: the one asked, the requester, or the friend.
struct FriendRequest {
  Signed session;
  int friendid = 0;

  ORBFATE_FIELDS(session, friendid)
};

/// Asks another player for friendship.
struct NewRequest {
  static constexpr std::string_view kPath = "friend/newrequest.php";
  using Request = FriendRequest;
  using Reply = Nothing;
  using Refusal = Reason;
};

struct AcceptRequest {
  static constexpr std::string_view kPath = "friend/acceptrequest.php";
  using Request = FriendRequest;
  /// kAdded, kRequesterFull when the requester's list is full, or kRequesterGone when the requester is gone.
  using Reply = Result;
  static constexpr std::string_view kAdded = "added", kRequesterFull = "max_friend", kRequesterGone = "deleted";
  using Refusal = Reason;
};

struct RejectRequest {
  static constexpr std::string_view kPath = "friend/rejectrequest.php";
  using Request = FriendRequest;
  using Reply = Nothing;
  using Refusal = Reason;
};

/// Ends a friendship on both sides.
struct DeleteFriend {
  static constexpr std::string_view kPath = "friend/deletefriend.php";
  using Request = FriendRequest;
  using Reply = Nothing;
  using Refusal = Reason;
};

using FriendOperations = OperationList<SearchFriend, NewRequest, AcceptRequest, RejectRequest, DeleteFriend>;

}  // namespace protocol
