// Serves a Server over real HTTP, on threads of its own, for as long as it lives.
#pragma once

#include <memory>
#include <string>

namespace server {

class Server;

class Listener {
 public:
  /// Port 0 takes a free one. Throws when the address cannot be had.
  explicit Listener(Server& server, const std::string& host = "127.0.0.1", int port = 0);
  ~Listener();

  /// Such as "http://127.0.0.1:40123".
  const std::string& Address() const { return address_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::string address_;
};

}  // namespace server
