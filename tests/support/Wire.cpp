/*
 * Passes the game's requests to the server, or to a fault in its place, and logs each with its
 * response. Carry reduces a request to an Exchange, and TakeFault picks the first injection that
 * fits and has turns left. Whether a fault calls askServer decides whether the server's state
 * changes. The log is searched with the same Fits that chooses the faults.
 */
#include "tests/support/Wire.hpp"

#include "protocol/RequestKey.hpp"
#include "tests/support/Driver.hpp"

namespace support {
namespace {

using platform::HttpResponse;
using platform::Json;

std::string_view After(std::string_view text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  return at == std::string_view::npos ? std::string_view() : text.substr(at + mark.size());
}

// The query is cut first, so that a slash in it cannot count as part of the path. After the host,
// "vtmob_ios9/shop/buy_energy.php?a=1" gives "shop/buy_energy.php". An address without a scheme or
// a path gives an empty string.
std::string PathOf(std::string_view url) {
  std::string_view path = After(After(url.substr(0, url.find('?')), "://"), "/");
  if (path.starts_with("vtmob_ios")) path = After(path, "/");
  return std::string(path);
}

bool Fits(const Exchange& exchange, std::string_view pattern) {
  return exchange.path.find(pattern) != std::string::npos || exchange.body.find(pattern) != std::string::npos;
}

// Ignores askServer, so the server never hears of the request.
Fault Answer(std::optional<HttpResponse> response) {
  return [response](const auto&) { return response; };
}

}  // namespace

std::optional<std::string> Exchange::Field(std::string_view name) const {
  // The leading & makes a name match only at the start of a field: in "uid=7&id=3" the name "id"
  // finds 3, not the end of "uid". An absent field gives nullopt, an empty one an empty string.
  const std::string form = "&" + body, start = fmt::format("&{}=", name);
  if (form.find(start) == std::string::npos) return std::nullopt;
  const std::string_view rest = After(form, start);
  return std::string(rest.substr(0, rest.find('&')));
}

Json Exchange::Reply() const { return response ? Json::Parse(response->body).value_or(Json()) : Json(); }

namespace fault {

Fault Unreachable() { return Answer(HttpResponse()); }
Fault TimeOut() { return Answer(std::nullopt); }
Fault Ret(int ret) { return Reply(Json::Object({{"ret", ret}})); }
Fault Reply(Json reply) { return Answer(HttpResponse{200, reply.Dump()}); }
constexpr const char* kNotJson = "<html>Please sign in to this network</html>";

Fault NotJson() { return Answer(HttpResponse{200, kNotJson}); }

Fault Garbled() {
  return [](const auto& askServer) {
    askServer();
    return HttpResponse{200, kNotJson};
  };
}

Fault ReplyLost() {
  return [](const auto& askServer) {
    askServer();
    return HttpResponse();
  };
}

Fault Edit(std::function<void(Json&)> edit) {
  return [edit](const auto& askServer) {
    // A reply that does not parse reaches the edit as a default Json, and the result goes out with
    // status 200 whatever the server's was.
    Json reply = Json::Parse(askServer().body).value_or(Json());
    edit(reply);
    return HttpResponse{200, reply.Dump()};
  };
}

Fault Late(platform::Clock& clock, platform::EpochSeconds seconds) {
  // The clock is held by reference and must outlive the injection. It moves only after the server
  // has answered.
  return [&clock, seconds](const auto& askServer) {
    HttpResponse reply = askServer();
    clock.SetNow(clock.Now() + seconds);
    return reply;
  };
}

}  // namespace fault

std::optional<HttpResponse> Wire::Carry(const platform::HttpRequest& request) {
  const auto key = std::ranges::find_if(
      request.headers, [](const auto& header) { return header.first == repository::kRequestKeyHeader; });
  Exchange exchange{PathOf(request.url), request.body, key == request.headers.end() ? "" : key->second};
  // A copy of the fault, so it stays valid even if running it adds injections and the vector
  // grows.
  const Fault fault = TakeFault(exchange);
  exchange.response = fault ? fault([&] { return server_(request); }) : server_(request);
  return log_.emplace_back(std::move(exchange)).response;
}

// Used-up injections stay in the list and are skipped. With X injected twice and then Y once for
// one pattern, requests one and two get X, the third gets Y and the fourth reaches the server.
Fault Wire::TakeFault(const Exchange& exchange) {
  for (Injection& injection : faults_) {
    if (injection.left <= 0 || !Fits(exchange, injection.pattern)) continue;
    --injection.left;
    return injection.fault;
  }
  return {};
}

void Wire::Inject(std::string_view pattern, Fault fault, int times) {
  faults_.push_back({std::string(pattern), std::move(fault), times});
}

std::vector<Exchange> Wire::Requests(std::string_view pattern) const {
  std::vector<Exchange> found;
  std::ranges::copy_if(log_, std::back_inserter(found), [&](const Exchange& one) { return Fits(one, pattern); });
  return found;
}

std::vector<std::string> Wire::Paths() const {
  std::vector<std::string> paths;
  for (const Exchange& exchange : log_) paths.push_back(exchange.path);
  return paths;
}

int Wire::Count(std::string_view pattern) const {
  return static_cast<int>(std::ranges::count_if(log_, [&](const Exchange& one) { return Fits(one, pattern); }));
}

// The error lists the paths that were sent, to show what came instead.
Exchange Wire::Last(std::string_view pattern) const {
  const std::vector<Exchange> found = Requests(pattern);
  if (found.empty())
    throw DriverError(fmt::format("no request fits '{}' (sent: {})", pattern, fmt::join(Paths(), " ")));
  return found.back();
}

}  // namespace support
