// The replies to the latest requests. The game posts a request again when it hears nothing, and if only the reply was
// lost, that must not buy or draw a second time.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/Network.hpp"

namespace server {

class RecentReplies {
 public:
  /// Calls `answer` unless the same request has come with the same key before.
  platform::HttpResponse Once(const platform::HttpRequest& request,
                              const std::function<platform::HttpResponse()>& answer);

 private:
  struct Entry {
    std::string digest;
    platform::HttpResponse response;
  };

  std::deque<Entry> entries_;
};

}  // namespace server
