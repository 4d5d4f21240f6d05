// Every operation of the server that a screen reaches, and the way to it.
#pragma once

#include "tests/endurance/Survivor.hpp"

namespace support {

struct Operation {
  /// The declared path that its request goes to.
  std::string path;
  /// What tells its request on the wire: the path, or the field that tells one use of a path from another.
  std::string request;
  Scenario scenario;
  /// Ends with the touch that sends the request.
  std::function<void(Survivor&)> reach;
  /// There the player has to reach the tutorial's end afterwards, and elsewhere another tab.
  bool inTutorial = false;
};

inline void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.request; }

std::vector<Operation> AllOperations();

}  // namespace support
