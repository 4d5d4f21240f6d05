// The local game server, which answers HTTP requests however they reach it: from a Listener, or in the tests straight
// from the client's transport. Any thread may call it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.hpp"
#include "platform/Network.hpp"

namespace server {

struct World;

/// The most replies kept for repeats under one account, the newest: far more operations than a player makes in the
/// day between a lost reply and its repeat, and a flood of its own pushes out only its own.
constexpr int kKeptForAnAccount = 2000;
/// The most kept for the posts that prove no account (registrations, sign-ins), all together.
constexpr int kKeptWithoutAccount = 10000;

struct ServerOptions {
  /// The folder of the state file. Without one the state lives in memory.
  std::filesystem::path data;
  std::filesystem::path resources;
  /// Optional; see Content.hpp.
  std::filesystem::path patches;
  std::string secretKey;
  std::uint64_t seed = 1;
  std::function<platform::EpochSeconds()> now = [] { return platform::Clock().Now(); };
  /// Two things that this server does beyond what the game needs of any server. Tests turn them off to play against a
  /// plain one: a request posted again with the same key gets the first reply, and a start of the battle that is
  /// open gets that battle again.
  bool repeatsReplies = true, resendsOpenBattle = true;
};

class Server {
 public:
  /// Throws when the state file cannot be opened.
  explicit Server(ServerOptions options);
  ~Server();

  /// Answers a patch's file whole; `FileAt` lets a caller send it in pieces instead.
  platform::HttpResponse Respond(const platform::HttpRequest& request);
  /// The file on disk that answers a GET of the address: a patch's file. Null for any other address. It is found
  /// without waiting for the operations, as `Respond` answers it.
  std::optional<std::filesystem::path> FileAt(const std::string& url) const;
  /// Reads or changes the state in one transaction, as an operator would.
  void Edit(const std::function<void(World&)>& work);
  /// Makes the device's account that of a seasoned player (see Players.hpp), and answers its uid.
  int StockVeteran(const std::string& deviceId);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server
