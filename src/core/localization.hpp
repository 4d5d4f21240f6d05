// Every text that the player sees, by its key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.hpp"

namespace core {

class VersionRepository;

class Localization {
 public:
  explicit Localization(VersionRepository& repository) : repository_(repository) {}

  /// A missing key logs a warning and comes back between "!!" and "!!".
  std::string Get(std::string_view key) const;
  /// For a key that came from outside, whose absence is no defect of ours.
  std::string GetOutside(std::string_view key) const;
  std::optional<std::string> Find(std::string_view key) const;
  void Reload();

 private:
  VersionRepository& repository_;
  platform::Json table_;
};

}  // namespace core
