#include "ui/ladder/laddermain.hpp"

#include "ui/bottomOverlay.hpp"
#include "ui/ladder/Standings.hpp"
#include "ui/ladder/ladderToday.hpp"

namespace ui::ladder {

void laddermain::Build(const Group& page) {
  Get<btmOverlay>().Show(false);
  BuildTabs(page,
            {{"ladder_today", &Get<ladderToday>()},
             {"ladder_this_week", &Get<ladderWeek>()},
             {"ladder_last_week", &Get<ladderLastWeek>()},
             {"ladder_legend", &Get<ladderLegend>()}},
            {.tabWidth = 120, .tabAreaTop = 31, .reloadsSelected = false});
  ReloadFrame();
}

// The ladder hides the tab bar from its entrance on, and a tab can still be touched while the bar slides away: so
// every way out of the scene brings it back, the return button's and a tab's alike.
void screen_ladder::OnExit() {
  HostOf::OnExit();
  Get<ladderToday>().Clean();
  Get<btmOverlay>().Show(true);
}

}  // namespace ui::ladder
