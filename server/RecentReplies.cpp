/*
 * Hashes a request's key with its address and each form of its body, and answers from a stored
 * entry that shares a digest, so that the operation does not run again. Without a key nothing is
 * looked up or stored.
 */
#include "server/RecentReplies.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Random.hpp"
#include "protocol/RequestKey.hpp"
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

platform::HttpResponse RecentReplies::Once(const platform::HttpRequest& request, const std::vector<std::string>& forms,
                                           const std::function<platform::HttpResponse()>& answer) {
  const auto key = std::ranges::find_if(
      request.headers, [](const auto& header) { return header.first == repository::kRequestKeyHeader; });
  if (key == request.headers.end() || key->second.empty()) return answer();
  std::vector<std::string> digests;
  for (const std::string& form : forms) {
    digests.push_back(platform::Md5(fmt::format("{}\n{}\n{}", key->second, request.url, form)));
  }
  const auto known = std::ranges::find_if(entries_, [&](const Entry& entry) {
    // One shared digest is enough: an entry kept with forms A and B also answers a repeat that
    // brings B and C.
    return std::ranges::find_first_of(entry.digests, digests) != entry.digests.end();
  });
  if (known != entries_.end()) return known->response;
  platform::HttpResponse response = answer();
  if (!Settles(response)) return response;
  // A repeat does not renew its entry, so with 1024 kept the next settled reply drops the one
  // stored first.
  if (entries_.size() == kMostEntries) entries_.pop_front();
  return entries_.emplace_back(Entry{std::move(digests), std::move(response)}).response;
}

}  // namespace server
