// The real network, through libcurl's multi interface, which is polled from the frame loop.

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.hpp"
#include "platform/Network.hpp"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
// Bodies are held in memory, so an endless one must fail rather than exhaust it.
constexpr std::size_t kMaxBodyBytes = std::size_t{256} << 20;

class HttpTransfer : public Transfer {
 public:
  HttpTransfer(CURLM* multi, const HttpRequest& request) : multi_(multi) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, std::lround(request.timeoutMs));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(request.timeoutMs / 1000)));
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    // A proxy that the environment names could never reach a server on this machine.
    if (request.url.starts_with("http://127.0.0.1:") || request.url.starts_with("http://localhost:")) {
      Set(CURLOPT_NOPROXY, "*");
    }
    if (request.method == "POST") {
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else {
      // Only a GET is redirected: a form holds the session hash, which must not go to another host.
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    }
    for (const auto& [name, value] : request.headers) {
      headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers_);
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) result_ = CURLE_FAILED_INIT;
    Pump();
  }

  ~HttpTransfer() override {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  std::optional<HttpResponse> Poll() override {
    Pump();
    if (!result_) return std::nullopt;
    if (*result_ != CURLE_OK) {
      log::Info("network: {}", curl_easy_strerror(*result_));
      return HttpResponse();
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse{static_cast<int>(status), std::move(body_)};
  }

  std::int64_t BytesReceived() const override { return received_; }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_, option, value);
  }

  static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (transfer.body_.size() + size > kMaxBodyBytes) return 0;
    transfer.body_.append(data, size);
    transfer.received_ += static_cast<std::int64_t>(size);
    return size;
  }

  /// Moves every transfer on, and tells those that have finished.
  void Pump() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* finished = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
      static_cast<HttpTransfer*>(finished)->result_ = message->data.result;
    }
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::string body_;
  std::int64_t received_ = 0;
  std::optional<CURLcode> result_;
};

class HttpTransport : public Transport {
 public:
  HttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }

  ~HttpTransport() override {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  std::unique_ptr<Transfer> Start(const HttpRequest& request) override {
    return std::make_unique<HttpTransfer>(multi_, request);
  }

 private:
  CURLM* multi_ = nullptr;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport() { return std::make_unique<HttpTransport>(); }

}  // namespace platform
