// The short ways to the server: an operation's request, and a fresh copy of some of the player's data. A module that
// names Requests<Self> among its bases includes the protocol's header of the operations that it posts.
#pragma once

#include <functional>
#include <string_view>

#include "core/httpHandler/Answer.hpp"
#include "protocol/synchronize.hpp"
#include "ui/Module.hpp"

namespace ui {

using core::Reply;

namespace requests {

/// False when another request is in flight. The callback runs only for "success" and "user_input_error", and also
/// when the page has been left meanwhile.
/// A fetch goes with a new key each time; see `protocol::Fetch`.
bool Post(App& app, std::string_view path, std::string body, std::function<void(const Reply&)> onReply, bool fetch);
/// The fields that open a signed request.
protocol::Signed Session(App& app);
/// Marks the categories stale and fetches them.
void Resynchronize(App& app, protocol::CategorySet categories, Callback onDone = {});

}  // namespace requests

template <class Self>
class Requests {
 protected:
  /// False when another request is in flight. The callback gets the reply or the refusal, and runs also when the page
  /// has been left meanwhile.
  template <protocol::Operation Op>
  bool Post(typename Op::Request request, core::OnAnswer<Op> onAnswer = {}) const {
    if constexpr (protocol::SignedRequest<typename Op::Request>)
      static_cast<protocol::Signed&>(request.session) = requests::Session(Self_().app());
    std::function<void(const Reply&)> onReply;
    if (onAnswer)
      onReply = [onAnswer = std::move(onAnswer)](const Reply& reply) { onAnswer(core::ReadAnswer<Op>(reply)); };
    return requests::Post(Self_().app(), Op::kPath, protocol::EncodeForm(request), std::move(onReply),
                          protocol::Fetch<Op>);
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
