// The only road to the game server: one request at a time, with retries, and with every return code but a success
// and a refusal handled here. Every request ends in one outcome that its callback hears: a success, a refusal, or a
// loss; only one that sends the player back to the title calls back no more, since the session that waited is over.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/httpHandler/RawReply.hpp"
#include "platform/Scheduler.hpp"

namespace platform {
class Platform;
struct HttpResponse;
}  // namespace platform

namespace core {

class LocalData;
class Shell;
struct Globals;

class HttpHandler {
 public:
  using OnReply = std::function<void(const RawReply&)>;

  HttpHandler(platform::Platform& platform, std::string baseAddress, const Globals& globals, Shell& shell,
              LocalData& localData);

  /// Whether an operation that is asked for again before a reply to it has been read goes with its first key.
  enum class Repeat { kSameKey, kNewKey };

  /// False when the client is busy; the request is then dropped, and its callback hears of the loss once the client is
  /// free. An operation that changes something keeps its key until a reply to it has been read; a fetch takes a new
  /// one each time.
  bool SendRequest(std::string_view path, std::string body, OnReply callback = {}, bool alwaysRetry = false,
                   Repeat repeat = Repeat::kSameKey);
  bool IsBusy() const { return busy_; }
  /// Whether this operation went out and its reply has not been read, so that asked for again it goes with its first
  /// key. The session's hash does not count, as for the key.
  bool AwaitsReply(std::string_view path, const std::string& body) const;
  /// Runs at once, or in the first frame in which no request is in flight.
  void WhenFree(platform::Callback action);
  /// Makes a new session code and tells the server, as soon as a request can go out. Does nothing without an account.
  void UpdatePubCode(std::optional<int> uid = {}, OnReply callback = {});

 private:
  void Send(std::string_view path, std::string body, OnReply callback, bool alwaysRetry, std::string key);
  /// The key of an operation whose reply the game has not read, when this is one; else a new one.
  const std::string& KeyFor(std::string_view path, const std::string& body);
  void Post();
  void RetryLastRequest();
  void SetBusy();
  void SetFree();
  void OnResponse(const platform::HttpResponse& response);
  void OnVersionOld(const std::string& link);
  void OnAuthFail(std::optional<int> uid, const OnReply& callback);
  /// Tells the caller that its request was lost.
  void Abandon(OnReply callback);

  platform::Platform& platform_;
  std::string baseAddress_;
  const Globals& globals_;
  Shell& shell_;
  LocalData& localData_;
  platform::Scope scope_;

  /// An operation whose reply has not been read: a server may have acted on it, so when the player asks for it again,
  /// also after other operations in between (such as the sync after a suspend), it goes with the same key, and a
  /// server that has acted answers with its first reply.
  struct Unread {
    std::string path, operation, key;
  };
  std::deque<Unread>::const_iterator FindUnread(std::string_view path, const std::string& operation) const;

  bool busy_ = false;
  std::string path_, body_;
  /// The same for every post of one operation, so that a lost reply does not make the server act again.
  std::string key_;
  /// The latest first.
  std::deque<Unread> unread_;
  OnReply callback_;
  bool alwaysRetry_ = false;
  int retries_ = 0;
  int relogins_ = 0;
  /// How often this client has sent the player back to the title: a loss heard after that is no one's concern.
  int sentBack_ = 0;
};

}  // namespace core
