// The log. A warning means a defect of the program or its data, and fails a test; trouble that comes from outside
// (the network, a damaged file, an odd reply) and is handled is only information.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

enum class Level { Info, Warning };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// While it lives, messages are kept here instead of being printed.
class Capture {
 public:
  Capture();
  ~Capture();

  /// The warnings since the last call.
  std::vector<std::string> TakeWarnings();
  /// The latest messages of either level.
  std::vector<std::string> Messages() const;

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace platform::log
