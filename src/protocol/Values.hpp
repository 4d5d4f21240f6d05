// The kinds of value that the protocol's fields hold, besides numbers, texts, lists and records.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rules/utils/Fields.hpp"

namespace protocol {

using utils::Declared;
using utils::Flag;
using utils::Inline;
using utils::Nullable;
using utils::Token;

/// Numbers joined by ";", in which no number may come twice.
struct Uids {
  std::vector<int> items;

  auto operator<=>(const Uids&) const = default;
};

/// The fields that open every signed request: the user id and the session hash.
struct Signed {
  int uid = 0;
  Token pwd;

  ORBFATE_FIELDS(uid, pwd)
};

/// The request of an operation that needs nothing besides the session.
struct SessionOnly {
  Signed session;

  ORBFATE_FIELDS(session)
};

/// The same fields in the other order, the hash first, as the forms of the other edition's link send them.
struct SignedHashFirst : Signed {
  ORBFATE_FIELDS(pwd, uid)
};

/// The refusal of most operations: a key of the texts, or nothing.
struct Reason {
  std::string reason;

  ORBFATE_FIELDS(reason)
};

/// The refusal of the operations that name their key of the texts `why`.
struct Why {
  std::string why;

  ORBFATE_FIELDS(why)
};

/// The why of an operation that needs the game's other edition while it cannot be reached; also a key of the texts.
inline constexpr std::string_view kOtherEditionAway = "mobilesrv_notavail";

/// What every reply carries besides its operation's fields: the return code, an index from 1 into the table of codes.
struct Returned {
  int ret = 0;

  ORBFATE_FIELDS(ret)
};

/// The game's version, which the requests of the logins, the patch list and the sync carry, and which the server checks
/// before any operation that carries it.
struct GameVersion {
  std::optional<int> ver;

  ORBFATE_FIELDS(ver)
};

/// What the reply to any operation carries when the server refuses the game's version: the address of a newer
/// package, if there is one.
struct VersionRefused {
  std::optional<std::string> link;

  ORBFATE_FIELDS(link)
};

/// What the reply to any signed operation may carry when the session hash is refused: the account's user id.
struct SessionRefused {
  std::optional<int> uid;

  ORBFATE_FIELDS(uid)
};

/// A key of the texts, or a word that says what came of the operation, named `result`.
struct Result {
  std::string result;

  ORBFATE_FIELDS(result)
};

/// A reply with no fields besides the return code.
struct Nothing {
  ORBFATE_FIELDS()
};

/// What stands for a reply that the game never read: lost on the way, unreadable, refused by the network or by the
/// session, or never sent because another request was in flight.
struct Unanswered {};

/// What a request's callback gets: its reply, its refusal ("user_input_error"), or nothing, when it was lost. A lost
/// request has already shown the connection notice; the page only ends what waits on it.
template <class Reply, class Refusal = Reason>
class Answer {
 public:
  explicit Answer(Reply reply) : value_(std::move(reply)) {}
  explicit Answer(Refusal refusal) : value_(std::move(refusal)) {}
  explicit Answer(Unanswered lost) : value_(lost) {}

  bool Succeeded() const { return value_.index() == 0; }
  /// Neither a success nor a refusal: the request may have been acted on or not.
  bool Lost() const { return value_.index() == 2; }
  /// Only for a success.
  const Reply& operator*() const { return std::get<0>(value_); }
  const Reply* operator->() const { return &std::get<0>(value_); }
  /// Only for a refusal.
  const Refusal& Refused() const { return std::get<1>(value_); }

 private:
  std::variant<Reply, Refusal, Unanswered> value_;
};

}  // namespace protocol
