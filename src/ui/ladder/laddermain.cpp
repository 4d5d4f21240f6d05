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

void laddermain::Leave() {
  Get<btmOverlay>().Show(true);
  TabHost::Leave();
}

void screen_ladder::OnExit() {
  HostOf::OnExit();
  Get<ladderToday>().Clean();
}

}  // namespace ui::ladder
