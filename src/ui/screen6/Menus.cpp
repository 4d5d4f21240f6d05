/*
 * Filters a table of choices into menu entries and draws the tall rows that several settings pages
 * share.
 */
#include "ui/screen6/Menus.hpp"

#include "platform/Platform.hpp"
#include "ui/Layout.hpp"

namespace ui::screen6 {

std::vector<MenuEntry> Offered(const Module& game, const std::vector<Choice>& choices) {
  constexpr std::string_view kPlatforms = "Android|iPhone OS|Win|Linux";
  std::vector<MenuEntry> entries;
  // A platform whose name does not occur in the list gets an empty menu, whatever the choices say.
  if (kPlatforms.find(game.Platform().Name()) == kPlatforms.npos) return entries;
  for (const Choice& choice : choices) {
    if (choice.shown) entries.push_back({game.Text(choice.textKey), choice.action, choice.decorate});
  }
  return entries;
}

Group AddTallRow(const Group& parent, std::string_view text, double top) {
  constexpr platform::Size kSize{APP_WIDTH * 0.9, kTallRowHeight};
  // Callers give the row's upper edge, while the group sits at its middle, hence the added half
  // height.
  const Group row = parent.AddGroup({kPageCentreX, top + kTallRowHeight / 2});
  AddUiImage(row, "ui_mission_bg.png", {}, kSize);
  row.AddText(text, {}, {.size = 40, .embossed = true, .maxWidth = kSize.width * 0.85});
  return row;
}

}  // namespace ui::screen6
