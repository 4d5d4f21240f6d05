// The replies to the latest requests. The game posts a request again when it hears nothing, and if only the reply was
// lost, that must not buy or draw a second time.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Network.hpp"

namespace server {

class RecentReplies {
 public:
  /// Calls `answer` unless a request with the same key and address and one of the same `forms` of its body has been
  /// answered before. Only a success and a refusal are kept: after any other answer nothing was done, and a repeat
  /// must be tried again.
  platform::HttpResponse Once(const platform::HttpRequest& request, const std::vector<std::string>& forms,
                              const std::function<platform::HttpResponse()>& answer);

 private:
  struct Entry {
    std::vector<std::string> digests;
    platform::HttpResponse response;
  };

  std::deque<Entry> entries_;
};

}  // namespace server
