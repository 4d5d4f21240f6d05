// One operation's form, and the way to refuse it. A refusal is thrown and undoes everything that the operation did, so
// an operation may check and change in whatever order reads best.
#pragma once

#include "protocol/Form.hpp"
#include "protocol/Records.hpp"
#include "protocol/Replies.hpp"
#include "server/World.hpp"

namespace server {

using platform::Json;

enum class ReturnCode { Success = 1, NoNetwork, DbBusy, AuthFail, InputError, VersionOld };

struct Rejection {
  /// The reply's fields besides `ret`.
  Json fields;
  ReturnCode code = ReturnCode::InputError;
};

/// Refuses unless the condition holds.
void Require(bool condition);
/// Refuses unless the condition holds, with the fields of the operation's declared refusal.
template <protocol::Declared Fields>
void Require(bool condition, const Fields& refusal) {
  if (!condition) throw Rejection{protocol::EncodeReply(refusal)};
}
/// Refuses when the balance is short.
void Pay(utils::Amount& balance, double price);
/// Refuses while the tutorial keeps the premium currency for its hero draw, unless this is that draw, and otherwise
/// pays as Pay does.
void PayPremium(Account& account, double price, bool onTheTutorialsDraw = false);

/// The time from which the stamina's next point counts, as a reply carries it. It goes with the stamina in every reply
/// that tells the stamina, so that the game counts the next point from where this server does.
std::string StaminaTime(const utils::PlayerRecord& player);
/// The stamina and its time, for a reply that tells both.
protocol::Stamina StaminaOf(const utils::PlayerRecord& player);

/// The item under a key, such as an owned hero; refuses when there is none.
template <class Map>
auto& Existing(Map& items, const typename Map::key_type& key) {
  auto* item = utils::Find(items, key);
  Require(item != nullptr);
  return *item;
}

/// Undoes the percent escapes, and in a form also the "+" for a space.
std::string Unescape(std::string_view text, bool inForm);

/// A form as it came. Every field is read through a declaration: an operation's request (see Routes.hpp), and the
/// session and the game's version, which the server checks before any operation.
class PostedForm {
 public:
  PostedForm(std::string origin, std::string body);

  /// The scheme and host that the client used.
  const std::string& Origin() const { return origin_; }
  const std::string& Body() const { return body_; }
  const protocol::FormFields& Fields() const { return fields_; }

 private:
  std::string origin_, body_;
  protocol::FormFields fields_;
};

}  // namespace server
