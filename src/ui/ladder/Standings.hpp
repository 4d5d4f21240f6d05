// The ladder's three standings: this week, last week and the legends. Each is fetched once a login.
#pragma once

#include "protocol/pvp_ladder.hpp"
#include "ui/common/PerPlayer.hpp"
#include "ui/ladder/LadderList.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/pvp/TabHost.hpp"

namespace ui::ladder {

class Standings : public pvp::TabFrame, public Requests<Standings>, public Records<Standings> {
 public:
  Standings(App& app, std::string_view mode) : TabFrame(app), mode_(mode) {}

  void Init() override;

 protected:
  struct State {
    bool fetched = false;
    Entries entries;
    std::optional<int> ownPosition;
    int ownScore = 0;
  };

  /// The hundred rows of a week, over a panel with the player's own position and score, which it answers.
  Group BuildWeek(const Group& page, std::string_view panelImage, double listBottom, std::int64_t initialPosition);
  void ViewPlayer(int position);

  PerPlayer<State> kept_{Local()};

 private:
  void RequestLastInfo();
  void DrawWeekRow(const Group& row, int position);

  std::string_view mode_;
};

class ladderWeek : public Standings {
 public:
  explicit ladderWeek(App& app) : Standings(app, protocol::LadderMode::kThisWeek) {}

 private:
  void Build(const Group& page) override;
};

class ladderLastWeek : public Standings {
 public:
  explicit ladderLastWeek(App& app) : Standings(app, protocol::LadderMode::kLastWeek) {}

 private:
  void Build(const Group& page) override;
};

class ladderLegend : public Standings {
 public:
  explicit ladderLegend(App& app) : Standings(app, protocol::LadderMode::kLegend) {}

 private:
  void Build(const Group& page) override;
  void DrawRow(const Group& row, int position);
};

}  // namespace ui::ladder
