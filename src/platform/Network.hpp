// Asynchronous HTTP. A completion always arrives in a later frame, on the one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Task.hpp"

namespace platform {

class Clock;
class Directory;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  /// For the connection, and for any stretch in which nothing arrives.
  double timeoutMs = 15000;
};

struct HttpResponse {
  /// 0 for a network error: no connection, a time-out, or a body cut short.
  int status = 0;
  std::string body;

  bool IsError() const { return status == 0; }
  bool Succeeded() const { return status >= 200 && status < 300; }
};

bool IsWebAddress(std::string_view url);

/// One request under way; destroying it abandons the request.
class Transfer {
 public:
  virtual ~Transfer() = default;

  /// The response, once it is whole.
  virtual std::optional<HttpResponse> Poll() = 0;
  virtual std::int64_t BytesReceived() const { return 0; }
};

/// It must outlive its transfers.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual std::unique_ptr<Transfer> Start(const HttpRequest& request) = 0;
};

/// The real network, with certificates verified.
std::unique_ptr<Transport> MakeHttpTransport();

/// Hands each request to a function as it is sent. An answer of nothing leaves the request to time out.
using HttpFunction = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
std::unique_ptr<Transport> MakeInProcessTransport(HttpFunction answer, const Clock& clock, double latencyMs = 0);

class Network {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  using Progress = std::function<void(std::int64_t bytes)>;

  explicit Network(std::unique_ptr<Transport> transport);
  ~Network();

  /// An address that is not http(s) ends as a network error. A cancelled request never calls back.
  Task Send(const HttpRequest& request, Completion onDone, Progress onProgress = {});
  Task Get(const std::string& url, Completion onDone) { return Send({.url = url}, std::move(onDone)); }
  Task Post(const std::string& url, const std::string& body, Completion onDone) {
    return Send({.method = "POST", .url = url, .body = body}, std::move(onDone));
  }
  /// Stores the file, atomically, only when the whole body came with a status of 2xx.
  Task Download(const std::string& url, Directory& directory, const std::string& path,
                std::function<void(bool stored)> onDone, Progress onProgress = {});

  bool Busy() const;
  /// Delivers what has arrived; called once a frame.
  void Step();

 private:
  struct Pending;

  std::unique_ptr<Transport> transport_;
  std::vector<std::shared_ptr<Pending>> pending_;
};

}  // namespace platform
