// Who has used the codes of server/codes.json: each activity code goes once to a player, and so does one invitation.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "rules/utils/Fields.hpp"

namespace server {

struct Redemptions {
  static constexpr std::string_view kName = "redemptions";

  /// Who has used each activity code, and who an invitation.
  std::map<std::string, std::set<int>> activity;
  std::set<int> invited;

  ORBFATE_FIELDS(activity, invited)
};

}  // namespace server
