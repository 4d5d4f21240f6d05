// What the formation and the battle preparation both show of a team: its tabs, its heroes' levels and its totals.
#pragma once

#include "ui/common/Kit.hpp"

namespace utils {
struct TeamTotals;
}

namespace ui {

/// A tab for each team, standing on the line `bottom`.
void AddTeamTabs(const Group& page, double bottom, int selected, const std::function<void(int team)>& onPress);
/// The plate at the lower edge of the portrait that stands at the position.
void AddTeamLevel(const Kit& kit, const Group& parent, const PetInstance& hero, Point portraitAt);
/// 584 × 184; the totals are rounded down.
Group AddTeamBoard(const Kit& kit, const Group& parent, Point at, int cost, const utils::TeamTotals& totals);

}  // namespace ui
