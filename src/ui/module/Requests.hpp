// The short ways to the server: an operation's request, and a fresh copy of some of the player's data. A module that
// names Requests<Self> among its bases includes the protocol's header of the operations that it posts.
#pragma once

#include <functional>
#include <string_view>

#include "core/httpHandler/Post.hpp"
#include "protocol/synchronize.hpp"
#include "ui/Module.hpp"

namespace ui {

using core::RawReply;

namespace requests {

core::HttpHandler& Http(App& app);
/// The fields that open a signed request.
protocol::Signed Session(App& app);
/// Marks the categories stale and fetches them.
void Resynchronize(App& app, protocol::CategorySet categories, Callback onDone = {});

}  // namespace requests

template <class Self>
class Requests {
 protected:
  /// As core::Post: false when another request is in flight. The callback gets the reply or the refusal, and runs
  /// also when the page has been left meanwhile.
  template <core::FormOperation Op>
  bool Post(typename Op::Request request, core::OnAnswer<Op> onAnswer = {}) const {
    App& app = Self_().app();
    return core::Post<Op>(
        requests::Http(app), [&app] { return requests::Session(app); }, std::move(request), std::move(onAnswer));
  }
  /// As core::AwaitsReply: whether this request went out and its reply has not been read.
  template <core::FormOperation Op>
  bool AwaitsReply(typename Op::Request request) const {
    App& app = Self_().app();
    return core::AwaitsReply<Op>(
        requests::Http(app), [&app] { return requests::Session(app); }, std::move(request));
  }
  /// Such as `Resynchronize<protocol::PetCategory, protocol::FateCategory>()`.
  template <protocol::SyncCategory... Categories>
  void Resynchronize(Callback onDone = {}) const {
    requests::Resynchronize(Self_().app(), protocol::CategorySet::Of<Categories...>(), std::move(onDone));
  }

 private:
  const Self& Self_() const { return static_cast<const Self&>(*this); }
};

}  // namespace ui
