// The table of operations. Each file under operations/ answers the operations that its protocol header of
// src/protocol declares, and adds them here with Serve.
#pragma once

#include <functional>
#include <type_traits>

#include "protocol/Operation.hpp"
#include "server/Request.hpp"

namespace server {

/// Checks the session hash and brings the account's stamina and daily counters up to date; refuses a bad hash.
Account& SignedIn(World& world, const PostedForm& request);

struct Route {
  /// Whether it runs only with a valid session hash.
  bool isSigned = false;
  /// Answers the fields of a successful reply.
  std::function<Json(World&, const PostedForm&)> run;
};
using Routes = std::map<std::string, Route, std::less<>>;

/// The request read by its declaration; a field that is missing or has another form refuses the operation.
template <protocol::Declared Fields>
Fields Decode(const PostedForm& request) {
  try {
    return protocol::DecodeForm<Fields>(request.Fields());
  } catch (const protocol::Malformed&) {
    throw Rejection{};
  }
}

/// The request of an operation, from a form or from the JSON object that it declares as its body.
template <protocol::Operation Op>
typename Op::Request DecodeRequest(const PostedForm& request) {
  if constexpr (protocol::JsonRequest<Op>) {
    return protocol::DecodeReply<typename Op::Request>(Json::Parse(request.Body()).value_or(Json()));
  } else {
    return Decode<typename Op::Request>(request);
  }
}

/// Adds the handler of an operation. One whose request is signed takes the account too, and runs only after the
/// session hash has been checked.
template <protocol::Operation Op, class Handler>
void Serve(Routes& routes, Handler handler) {
  using Request = typename Op::Request;
  constexpr bool isSigned = protocol::SignedRequest<Request>;
  routes[std::string(Op::kPath)] = {
      isSigned, [handler](World& world, const server::PostedForm& form) -> Json {
        if constexpr (isSigned) {
          Account& account = SignedIn(world, form);
          return protocol::EncodeReply<typename Op::Reply>(handler(world, account, DecodeRequest<Op>(form)));
        } else {
          return protocol::EncodeReply<typename Op::Reply>(handler(world, DecodeRequest<Op>(form)));
        }
      }};
}

/// Adds the handler of an open operation that also takes the scheme and host that the client used.
template <protocol::Operation Op, class Handler>
void ServeFrom(Routes& routes, Handler handler) {
  routes[std::string(Op::kPath)] = {
      false, [handler](World& world, const server::PostedForm& form) -> Json {
        return protocol::EncodeReply<typename Op::Reply>(handler(world, form.Origin(), DecodeRequest<Op>(form)));
      }};
}

void AddBattle(Routes& routes);
void AddCollection(Routes& routes);
void AddArena(Routes& routes);
void AddFragments(Routes& routes);
void AddGrowth(Routes& routes);
void AddActivityCode(Routes& routes);
void AddCountdown(Routes& routes);
void AddFriend(Routes& routes);
void AddLadder(Routes& routes);
void AddLogin(Routes& routes);
void AddMail(Routes& routes);
void AddNotification(Routes& routes);
void AddPointExchange(Routes& routes);
void AddShop(Routes& routes);
void AddSynchronization(Routes& routes);
void AddTutorial(Routes& routes);
void AddUser(Routes& routes);

inline Routes AllRoutes() {
  Routes routes;
  AddBattle(routes);
  AddCollection(routes);
  AddArena(routes);
  AddFragments(routes);
  AddGrowth(routes);
  AddActivityCode(routes);
  AddCountdown(routes);
  AddFriend(routes);
  AddLadder(routes);
  AddLogin(routes);
  AddMail(routes);
  AddNotification(routes);
  AddPointExchange(routes);
  AddShop(routes);
  AddSynchronization(routes);
  AddTutorial(routes);
  AddUser(routes);
  return routes;
}

}  // namespace server
