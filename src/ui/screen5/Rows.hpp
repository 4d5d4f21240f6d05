// What the lists of friends, requests and mails have in common.
#pragma once

#include "platform/Widgets.hpp"
#include "ui/Frame.hpp"
#include "ui/common/PanelRow.hpp"

namespace ui::screen5 {

/// A list under the title whose rows are panels without an action, which shake when tapped. Items count from 0.
platform::TableView AddPanelList(Frame& page, std::size_t count,
                                 std::function<void(const Group& panel, std::size_t item)> render);

/// The first contact with the portrait opens the hero's page. That of a hero whom the data lacks is removed instead.
void LinkPortrait(Frame& page, const Image& portrait, const PetInstance& hero);

}  // namespace ui::screen5
