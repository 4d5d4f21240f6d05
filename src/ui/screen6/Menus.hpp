// What the pages of the settings tab have in common.
#pragma once

#include "ui/Frame.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen6 {

/// A menu's entry, which may be left out.
struct Choice {
  std::string_view textKey;
  bool shown = true;
  Callback action;
  std::function<void(const Group& button)> decorate;
};

/// Those that are shown; none on a platform that the settings were not made for.
std::vector<MenuEntry> Offered(const Module& game, const std::vector<Choice>& choices);

/// Five of these rows fill a list.
constexpr double kTallRowHeight = (CENTER_VIEWPORT_HEIGHT - TOP_CONTROL_HEIGHT) / 5;
Group AddTallRow(const Group& parent, std::string_view text, double top);

}  // namespace ui::screen6
