#include "core/httpHandler/HttpHandler.hpp"

#include <algorithm>

#include "core/Shell.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Log.hpp"
#include "platform/Platform.hpp"
#include "protocol/Replies.hpp"
#include "protocol/RequestKey.hpp"
#include "protocol/login.hpp"
#include "rules/repository/setting/returncode.hpp"

namespace core {
namespace {

using platform::Json;
using repository::ReturnCode;

constexpr int kMaxRetries = 3;
constexpr int kMaxRelogins = 3;
constexpr double kRetryAfterMs = 1000;
/// More operations than a player leaves unanswered between two that are read.
constexpr std::size_t kMostUnread = 16;

/// Whether the server declined to check a login since that login to the account failed too often of late: asking again
/// after the wait mends it, so the player is told to wait rather than that the network failed.
bool TellsToWait(const RawReply& login) {
  return !login.Succeeded() && !login.IsLost() &&
         protocol::DecodeReply<protocol::Reason>(login).reason == protocol::kLoginsWait;
}

}  // namespace

HttpHandler::HttpHandler(platform::Platform& platform, std::string baseAddress, const Globals& globals, Shell& shell,
                         LocalData& localData)
    : platform_(platform),
      baseAddress_(std::move(baseAddress)),
      globals_(globals),
      shell_(shell),
      localData_(localData),
      scope_(platform.scheduler) {}

bool HttpHandler::SendRequest(std::string_view path, std::string body, OnReply callback, bool alwaysRetry,
                              Repeat repeat) {
  if (busy_) {
    platform::log::Info("{} not sent: another request is in flight", path);
    Abandon(std::move(callback));
    return false;
  }
  const std::string key =
      repeat == Repeat::kSameKey ? KeyFor(path, body) : platform::SecretHex(repository::kRequestKeyDigits);
  Send(path, std::move(body), std::move(callback), alwaysRetry, key);
  return true;
}

void HttpHandler::Send(std::string_view path, std::string body, OnReply callback, bool alwaysRetry, std::string key) {
  path_ = path;
  body_ = std::move(body);
  key_ = std::move(key);
  callback_ = std::move(callback);
  alwaysRetry_ = alwaysRetry;
  retries_ = 0;
  Post();
}

const std::string& HttpHandler::KeyFor(std::string_view path, const std::string& body) {
  std::string operation = repository::WithoutSessionHash(body);
  if (const auto known = FindUnread(path, operation); known != unread_.end()) return known->key;
  if (unread_.size() == kMostUnread) unread_.pop_back();
  return unread_
      .emplace_front(std::string(path), std::move(operation), platform::SecretHex(repository::kRequestKeyDigits))
      .key;
}

bool HttpHandler::AwaitsReply(std::string_view path, const std::string& body) const {
  return FindUnread(path, repository::WithoutSessionHash(body)) != unread_.end();
}

std::deque<HttpHandler::Unread>::const_iterator HttpHandler::FindUnread(std::string_view path,
                                                                        const std::string& operation) const {
  return std::ranges::find_if(
      unread_, [&](const Unread& unread) { return unread.path == path && unread.operation == operation; });
}

void HttpHandler::WhenFree(platform::Callback action) {
  if (!busy_) return action();
  scope_.After(0, [this, action = std::move(action)] { WhenFree(action); });
}

void HttpHandler::Post() {
  const platform::HttpRequest request{
      .method = "POST", .url = baseAddress_ + path_, .body = body_, .headers = {{repository::kRequestKeyHeader, key_}}};
  scope_.Hold(
      platform_.network.Send(request, [this](const platform::HttpResponse& response) { OnResponse(response); }));
  SetBusy();
}

void HttpHandler::RetryLastRequest() {
  retries_ = std::min(retries_ + 1, kMaxRetries);
  Post();
}

void HttpHandler::SetBusy() {
  busy_ = true;
  shell_.ShowNetworkWait(true);
}

void HttpHandler::SetFree() {
  busy_ = false;
  shell_.ShowNetworkWait(false);
}

void HttpHandler::OnResponse(const platform::HttpResponse& response) {
  SetFree();
  if (response.IsError() && (retries_ < kMaxRetries || alwaysRetry_)) {
    SetBusy();
    scope_.After(kRetryAfterMs, [this] { RetryLastRequest(); });
    return;
  }
  const OnReply callback = std::exchange(callback_, {});
  const Json reply = Json::Parse(response.body).value_or(Json());
  const auto code = static_cast<ReturnCode>(protocol::DecodeReply<protocol::Returned>(reply).ret);
  switch (code) {
    case ReturnCode::success:
    case ReturnCode::user_input_error:
      relogins_ = 0;
      // Read at last: asked for again, it is a new operation.
      std::erase_if(unread_, [this](const Unread& unread) { return unread.key == key_; });
      if (callback) callback(RawReply(reply, code == ReturnCode::success));
      return;
    case ReturnCode::version_old:
      return OnVersionOld(protocol::DecodeReply<protocol::VersionRefused>(reply).link.value_or(""));
    case ReturnCode::user_auth_fail:
      return OnAuthFail(protocol::DecodeReply<protocol::SessionRefused>(reply).uid, callback);
    case ReturnCode::no_net_work:
    case ReturnCode::db_busy:
      break;
  }
  platform::log::Info("{} failed: status {}, code {}", path_, response.status, static_cast<int>(code));
  shell_.ErrorConnection();
  Abandon(callback);
}

void HttpHandler::Abandon(OnReply callback) {
  // Once the client is free again, so that what the caller does next goes out, after a new login if one was sent.
  if (!callback) return;
  WhenFree([this, callback = std::move(callback), sentBack = sentBack_] {
    if (sentBack == sentBack_) callback(RawReply::Lost());
  });
}

void HttpHandler::OnVersionOld(const std::string& link) {
  shell_.ShowNotice("version_old", [this, link] { platform_.native.OpenUrl(link); });
  ++sentBack_;
  shell_.ReturnToTitle();
}

void HttpHandler::OnAuthFail(std::optional<int> uid, const OnReply& callback) {
  if (!globals_.LOADING_COMPLETE) {
    shell_.ErrorConnection();
    return Abandon(callback);
  }
  if (relogins_ < kMaxRelogins) {
    // The caller hears of the loss as soon as the new login has been answered, before anything else can go out, so
    // that what it sends next goes with the new code. The network notice waits for that answer: a lost login has shown
    // it already, and a login that must wait shows the wait instead.
    return UpdatePubCode(uid, [this, callback](const RawReply& login) {
      if (!login.IsLost() && !TellsToWait(login)) shell_.ErrorConnection();
      if (callback) callback(RawReply::Lost());
    });
  }
  shell_.ErrorConnection();
  if (localData_.Account_Type == kNamedAccount) shell_.ShowNotice("account_login_auth_fail");
  localData_.ClearAccountData();
  ++sentBack_;
  shell_.ReturnToTitle();
  relogins_ = 0;
}

void HttpHandler::UpdatePubCode(std::optional<int> uid, OnReply callback) {
  // A code that the server never hears of would fail the next operation, so it is made only when it can be sent.
  WhenFree([this, uid, callback = std::move(callback)] {
    const int user = uid.value_or(localData_.UserID);
    if (user == utils::kNone) {
      if (callback) callback(RawReply::Lost());
      return;
    }
    localData_.UpdateLocalPassword();
    // A key of its own, so that the operation that waits for a reply keeps its key through the new login.
    const auto told = [this, callback](const RawReply& login) {
      // The session stays, and a later login, once the wait is over, lets the player go on.
      if (TellsToWait(login)) shell_.ShowNotice(protocol::kLoginsWait);
      if (callback) callback(login);
    };
    Send(protocol::EasyLogIn::kPath,
         protocol::EncodeForm(protocol::EasyLogIn::Request{.uid = user, .proof = localData_.LoginProof()}), told, false,
         platform::SecretHex(repository::kRequestKeyDigits));
    ++relogins_;
  });
}

}  // namespace core
