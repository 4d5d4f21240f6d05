#include "server/RecentReplies.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Random.hpp"
#include "rules/repository/setting/RequestKey.hpp"
#include "server/Request.hpp"

namespace server {
namespace {

constexpr std::size_t kMostEntries = 1024;

bool Settles(const platform::HttpResponse& response) {
  const auto code =
      static_cast<ReturnCode>(platform::Json::Parse(response.body).value_or(platform::Json())["ret"].Int());
  return code == ReturnCode::Success || code == ReturnCode::InputError;
}

}  // namespace

platform::HttpResponse RecentReplies::Once(const platform::HttpRequest& request, std::string_view operation,
                                           const std::function<platform::HttpResponse()>& answer) {
  const auto key = std::ranges::find_if(
      request.headers, [](const auto& header) { return header.first == repository::kRequestKeyHeader; });
  if (key == request.headers.end() || key->second.empty()) return answer();
  const std::string digest = platform::Md5(fmt::format("{}\n{}\n{}", key->second, request.url, operation));
  if (const auto known = std::ranges::find(entries_, digest, &Entry::digest); known != entries_.end()) {
    return known->response;
  }
  platform::HttpResponse response = answer();
  if (!Settles(response)) return response;
  if (entries_.size() == kMostEntries) entries_.pop_front();
  return entries_.emplace_back(Entry{digest, std::move(response)}).response;
}

}  // namespace server
