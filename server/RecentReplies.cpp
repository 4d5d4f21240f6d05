#include "server/RecentReplies.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Random.hpp"
#include "rules/repository/setting/RequestKey.hpp"

namespace server {
namespace {

constexpr std::size_t kMostEntries = 1024;

}  // namespace

platform::HttpResponse RecentReplies::Once(const platform::HttpRequest& request,
                                           const std::function<platform::HttpResponse()>& answer) {
  const auto key = std::ranges::find_if(
      request.headers, [](const auto& header) { return header.first == repository::kRequestKeyHeader; });
  if (key == request.headers.end() || key->second.empty()) return answer();
  // The body holds the session hash, so only the one who asked can have a reply repeated.
  const std::string digest = platform::Md5(fmt::format("{}\n{}\n{}", key->second, request.url, request.body));
  if (const auto known = std::ranges::find(entries_, digest, &Entry::digest); known != entries_.end()) {
    return known->response;
  }
  if (entries_.size() == kMostEntries) entries_.pop_front();
  return entries_.emplace_back(Entry{digest, answer()}).response;
}

}  // namespace server
