/*
 * Runs HTTP requests as transfers that are polled. Send starts a transfer and returns a task that
 * shares its state; Step polls each one that is neither ended nor paused, and makes the callbacks.
 * The in-process transport gets its answer from a function at once, but its transfer holds the
 * answer back until the clock reaches the due time.
 */
#include "platform/Network.hpp"

#include <algorithm>
#include <cctype>

#include "platform/Clock.hpp"
#include "platform/Files.hpp"

namespace platform {
namespace {

class InProcessTransfer : public Transfer {
 public:
  InProcessTransfer(HttpResponse response, const Clock& clock, double waitMs)
      : response_(std::move(response)), clock_(clock), dueMs_(clock.Milliseconds() + waitMs) {}

  std::optional<HttpResponse> Poll() override {
    if (clock_.Milliseconds() < dueMs_) return std::nullopt;
    received_ = static_cast<std::int64_t>(response_.body.size());
    // The body is moved out, so a transfer gives its response only once. Step marks the request as
    // ended after that and does not poll it again.
    return std::move(response_);
  }
  std::int64_t BytesReceived() const override { return received_; }

 private:
  HttpResponse response_;
  const Clock& clock_;
  double dueMs_;
  std::int64_t received_ = 0;
};

class InProcessTransport : public Transport {
 public:
  InProcessTransport(HttpFunction answer, const Clock& clock, double latencyMs)
      : answer_(std::move(answer)), clock_(clock), latencyMs_(latencyMs) {}

  std::unique_ptr<Transfer> Start(const HttpRequest& request) override {
    std::optional<HttpResponse> response = answer_(request);
    // Without an answer the transfer waits for the request's whole time-out and then yields a
    // default response, whose status of 0 means a network error.
    const double waitMs = response ? latencyMs_ : request.timeoutMs;
    return std::make_unique<InProcessTransfer>(std::move(response).value_or(HttpResponse()), clock_, waitMs);
  }

 private:
  HttpFunction answer_;
  const Clock& clock_;
  double latencyMs_;
};

}  // namespace

bool IsWebAddress(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd + 3 == url.size()) return false;
  std::string scheme(url.substr(0, schemeEnd));
  // The cast to unsigned char is required, since std::tolower is undefined for other negative
  // values than EOF.
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 127; };
  return (scheme == "http" || scheme == "https") && std::ranges::none_of(url, isControl);
}

std::unique_ptr<Transport> MakeInProcessTransport(HttpFunction answer, const Clock& clock, double latencyMs) {
  return std::make_unique<InProcessTransport>(std::move(answer), clock, latencyMs);
}

struct Network::Pending : TaskState {
  /// Null for an address that was refused.
  std::unique_ptr<Transfer> transfer;
  Completion onDone;
  Progress onProgress;
  // The byte count last passed to onProgress, which is called again only when the count has grown.
  std::int64_t reported = 0;
};

Network::Network(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

Network::~Network() = default;

Task Network::Send(const HttpRequest& request, Completion onDone, Progress onProgress) {
  const auto pending = std::make_shared<Pending>();
  // A refused address gets no transfer. Step then ends it with a status of 0, so that its
  // completion also arrives later and not from within this call.
  if (IsWebAddress(request.url)) pending->transfer = transport_->Start(request);
  pending->onDone = std::move(onDone);
  pending->onProgress = std::move(onProgress);
  pending_.push_back(pending);
  return Task(pending);
}

Task Network::Download(const std::string& url, Directory& directory, const std::string& path,
                       std::function<void(bool stored)> onDone, Progress onProgress) {
  // The directory is captured by reference and must outlive the request. onDone is called without
  // a check, so it must not be empty.
  auto store = [&directory, path, onDone = std::move(onDone)](const HttpResponse& response) {
    onDone(response.Succeeded() && directory.Write(path, response.body));
  };
  return Send({.url = url}, std::move(store), std::move(onProgress));
}

bool Network::Busy() const {
  // A paused request still counts as busy.
  return std::ranges::any_of(pending_, [](const auto& pending) { return !pending->ended; });
}

void Network::Step() {
  // Works on a copy of the list, because a callback may send a request and so grow pending_. Such
  // a request is first polled in the next step.
  for (const auto& pending : std::vector(pending_)) {
    if (pending->ended || pending->paused) continue;
    const std::optional<HttpResponse> response = pending->transfer ? pending->transfer->Poll() : HttpResponse();
    if (pending->transfer && pending->onProgress && pending->transfer->BytesReceived() > pending->reported) {
      pending->reported = pending->transfer->BytesReceived();
      pending->onProgress(pending->reported);
    }
    // Checked again because onProgress may have cancelled the request, and then onDone must not be
    // called.
    if (!response || pending->ended) continue;
    // Set before the callback, so that Busy no longer counts this request while onDone runs.
    pending->ended = true;
    if (pending->onDone) pending->onDone(*response);
  }
  std::erase_if(pending_, [](const auto& pending) { return pending->ended; });
}

}  // namespace platform
