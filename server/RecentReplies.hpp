// The replies to the latest requests. The game posts a request again when it hears nothing, and if only the reply was
// lost, that must not buy or draw a second time.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Network.hpp"

namespace server {

class RecentReplies {
 public:
  /// Calls `answer` unless a request with the same key, address and `operation` has been answered before. Only a
  /// success and a refusal are kept: after any other answer nothing was done, and a repeat must be tried again.
  platform::HttpResponse Once(const platform::HttpRequest& request, std::string_view operation,
                              const std::function<platform::HttpResponse()>& answer);

 private:
  struct Entry {
    std::string digest;
    platform::HttpResponse response;
  };

  std::deque<Entry> entries_;
};

}  // namespace server
