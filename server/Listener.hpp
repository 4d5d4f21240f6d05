// Serves a Server over real HTTP for as long as it lives. One thread reads and writes every connection as its bytes
// come, and a few others answer the requests that have arrived whole, so a client that sends slowly holds up only
// itself.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace server {

class Server;

/// A request whose request line, headers and body have not all arrived this long after the server began to wait for
/// it is closed unanswered; so is a connection whose client takes no more of its reply for as long.
constexpr std::chrono::milliseconds kRequestDeadline = std::chrono::seconds(10);
/// The request line and the headers together, and the number of headers: beyond either the answer is 431.
constexpr std::size_t kMaxHeaderBytes = std::size_t{64} << 10, kMaxHeaders = 100;
/// Beyond it the answer is 413.
constexpr std::size_t kMaxBodyBytes = std::size_t{1} << 20;
/// The connections open at once, and never more than the process's limit of open files leaves room for. A newcomer
/// beyond them closes the connection that has waited longest without a whole request.
constexpr std::size_t kMaxConnections = 1000;
/// What the bodies of the requests not yet answered may take together: a body that would take more closes the
/// connections whose bodies have waited longest, or is refused with 503 when only requests being answered hold it.
constexpr std::size_t kMaxHeldBodyBytes = std::size_t{32} << 20;

struct ListenerLimits {
  std::chrono::milliseconds deadline = kRequestDeadline;
  std::size_t headerBytes = kMaxHeaderBytes, headers = kMaxHeaders, bodyBytes = kMaxBodyBytes;
  std::size_t connections = kMaxConnections, heldBodyBytes = kMaxHeldBodyBytes;
};

class Listener {
 public:
  /// Port 0 takes a free one. Throws when the address cannot be had.
  explicit Listener(Server& server, const std::string& host = "127.0.0.1", int port = 0, ListenerLimits limits = {});
  ~Listener();

  /// Such as "http://127.0.0.1:40123".
  const std::string& Address() const { return address_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::string address_;
};

}  // namespace server
