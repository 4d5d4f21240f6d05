// The connection between the game and the server in a test: it records every request, and spoils those it is told to.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.hpp"
#include "platform/Json.hpp"
#include "platform/Network.hpp"

namespace support {

/// A request and what came of it.
struct Exchange {
  /// What follows the host and the version's folder, without a query: "shop/buy_energy.php".
  std::string path;
  std::string body;
  /// Its `Idempotency-Key`.
  std::string key;
  /// What the game got; nothing for a time-out.
  std::optional<platform::HttpResponse> response;

  /// A field of the form as it was sent, still encoded.
  std::optional<std::string> Field(std::string_view name) const;
  platform::Json Reply() const;
};

/// Answers in the server's place. The server acts only when `askServer` is called.
using Fault =
    std::function<std::optional<platform::HttpResponse>(const std::function<platform::HttpResponse()>& askServer)>;

namespace fault {

/// A network error, before the server has heard anything. The game posts a request four times before it gives up.
Fault Unreachable();
/// The server acts, and its reply is lost.
Fault ReplyLost();
Fault TimeOut();
/// The server hears nothing of these three.
Fault Ret(int ret);
Fault Reply(platform::Json reply);
Fault NotJson();
/// The server acts, and its reply is changed on the way.
Fault Edit(std::function<void(platform::Json& reply)> edit);
/// The server acts, and its reply is replaced by a page that is not JSON.
Fault Garbled();
/// The server acts, and the game reads its reply so many seconds of wall time later: in another second than the one
/// at which the server counted.
Fault Late(platform::Clock& clock, platform::EpochSeconds seconds = 1);

}  // namespace fault

class Wire {
 public:
  static constexpr int kAlways = std::numeric_limits<int>::max();

  explicit Wire(std::function<platform::HttpResponse(const platform::HttpRequest&)> server)
      : server_(std::move(server)) {}

  std::optional<platform::HttpResponse> Carry(const platform::HttpRequest& request);

  /// A pattern is a part of the address or of the body, such as "sell_pet.php" or "mode=mail"; an empty one fits every
  /// request. Faults that fit the same request take their turns in the order given.
  void Inject(std::string_view pattern, Fault fault, int times = 1);
  /// Drops the faults that are left.
  void Mend() { faults_.clear(); }

  /// Oldest first.
  std::vector<Exchange> Requests(std::string_view pattern = {}) const;
  std::vector<std::string> Paths() const;
  int Count(std::string_view pattern = {}) const;
  /// Throws when there was none.
  Exchange Last(std::string_view pattern = {}) const;
  void Forget() { log_.clear(); }

 private:
  struct Injection {
    std::string pattern;
    Fault fault;
    int left = 0;
  };

  Fault TakeFault(const Exchange& exchange);

  std::function<platform::HttpResponse(const platform::HttpRequest&)> server_;
  std::vector<Injection> faults_;
  std::vector<Exchange> log_;
};

}  // namespace support
