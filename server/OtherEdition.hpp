// Stands in for the service of the game's other edition, whose accounts are listed in server/other_edition.json.
#pragma once

#include "protocol/Values.hpp"
#include "server/Routes.hpp"

namespace server {

struct OtherEdition {
  static constexpr std::string_view kName = "otherEdition";

  bool available = true;
  /// The points that each of its accounts has been sent.
  std::map<std::string, utils::Amount> points;

  ORBFATE_FIELDS(available, points)
};

/// Refuses while the service is switched off.
inline OtherEdition& ReachOtherEdition(World& world) {
  OtherEdition& edition = world.store.Shared<OtherEdition>();
  Require(edition.available, protocol::Why{std::string(protocol::kOtherEditionAway)});
  return edition;
}

}  // namespace server
