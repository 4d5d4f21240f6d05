/*
 * Builds the parts of a team display from data the caller passes in, and looks up only the level
 * limit and the player's maximum cost itself. Nothing here is kept or updated later, so a changed
 * team needs its parts built again.
 */
#include "ui/common/TeamBoard.hpp"

#include "core/localdata/PlayerInv.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/PvEUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/module/Records.hpp"

namespace ui {

void AddTeamTabs(const Group& page, double bottom, int selected, const std::function<void(int team)>& onPress) {
  constexpr double kLeft = 40, kWidth = 79, kHeight = 51;
  std::vector<platform::TabOptions> tabs;
  for (int team = 1; team <= utils::kTeamCount; ++team) {
    // Teams count from 1. The callback and the number are captured by value, because a tab is
    // pressed long after this loop and the caller's reference are gone.
    tabs.push_back({UI_ASSETS_PATH + "team/team_tab_off.png", UI_ASSETS_PATH + "team/team_tab_on.png",
                    std::to_string(team), [onPress, team] { onPress(team); }});
  }
  const Box box{kLeft, bottom - kHeight, kLeft + kWidth * utils::kTeamCount, bottom};
  platform::TabBar(page, box, std::move(tabs)).Select(selected);
}

void AddTeamLevel(const Kit& kit, const Group& parent, const PetInstance& hero, Point portraitAt) {
  const bool atMax = hero.level >= records::Pets(kit.app()).GetPetMaxLevel(hero.petid);
  kit.LevelPlate(parent, atMax ? "Lv MAX" : fmt::format("Lv.{}", hero.level), portraitAt + Point{0, 38});
}

Group AddTeamBoard(const Kit& kit, const Group& parent, Point at, int cost, const utils::TeamTotals& totals) {
  constexpr double kLeftColumnEnd = -20, kRightColumnEnd = 252, kLineHeight = 36;
  const Group board = parent.AddGroup(at);
  AddUiImage(board, "team/team_tab_info.png");
  const auto whole = [](double total) { return std::to_string(utils::FloorToInt(total)); };
  const auto attack = [&](std::string_view element) {
    // An element's place in `kElements` is also its index in `totals.attack`, so the two must keep
    // the same order, and the name must be one that the list contains.
    return whole(totals.attack.at(std::ranges::find(utils::kElements, element) - utils::kElements.begin()));
  };
  const auto addColumn = [&](double right, std::initializer_list<std::string> values) {
    // Four values stand evenly about the board's centre, at -54, -18, 18 and 54. A fifth would
    // break that balance.
    for (double line = -1.5; const std::string& value : values) {
      board.AddText(value, {right, kLineHeight * line++}, {.size = 24, .ref = Ref::Right});
    }
  };
  addColumn(kLeftColumnEnd, {fmt::format("{}/{}", cost, records::Player(kit.app()).GetMaxCost()), whole(totals.Regen),
                             attack("Fire"), attack("Water")});
  addColumn(kRightColumnEnd, {whole(totals.HP), attack("Wood"), attack("Light"), attack("Dark")});
  return board;
}

}  // namespace ui
