#include "server/Listener.hpp"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "protocol/RequestKey.hpp"
#include "server/Server.hpp"

namespace server {
namespace {

constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr std::size_t kThreads = 4;
constexpr int kTooLarge = 413;

void Respond(Server& server, const httplib::Request& request, std::string body, httplib::Response& response) {
  const std::string url = "http://" + request.get_header_value("Host") + request.target;
  const char* key = repository::kRequestKeyHeader;
  const platform::HttpResponse answer = server.Answer({.method = request.method,
                                                       .url = url,
                                                       .body = std::move(body),
                                                       .headers = {{key, request.get_header_value(key)}}});
  response.status = answer.status;
  response.set_content(answer.body, request.path.ends_with(".php")    ? "application/json"
                                    : request.path.ends_with(".aspx") ? "text/html; charset=utf-8"
                                                                      : "application/octet-stream");
}

void Route(httplib::Server& http, Server& server) {
  http.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    Respond(server, request, {}, response);
  });
  // Read raw, because the library's own form reader stops at 8 KiB.
  http.Post(".*",
            [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
              std::string body;
              const auto keep = [&](const char* bytes, std::size_t count) {
                return body.append(bytes, count).size() <= kMaxBodyBytes;
              };
              if (!request.is_multipart_form_data() && !read(keep)) {
                response.status = kTooLarge;
                return;
              }
              Respond(server, request, std::move(body), response);
            });
}

}  // namespace

struct Listener::State {
  httplib::Server http;
  std::thread thread;
  std::atomic<bool> ended = false;
};

Listener::Listener(Server& server, const std::string& host, int port) : state_(std::make_unique<State>()) {
  httplib::Server& http = state_->http;
  Route(http, server);
  http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // An idle connection would hold up the exit for seconds.
  http.set_keep_alive_max_count(1);
  // By default the library shares its port, so that a second server on it would start and take half the requests.
  http.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  const int bound = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  address_ = fmt::format("http://{}:{}", host, bound);
  state_->thread = std::thread([state = state_.get()] {
    state->http.listen_after_bind();
    state->ended = true;
  });
  // A stop that comes before the loop runs would be lost.
  while (!http.is_running() && !state_->ended) std::this_thread::yield();
}

Listener::~Listener() {
  state_->http.stop();
  state_->thread.join();
}

}  // namespace server
