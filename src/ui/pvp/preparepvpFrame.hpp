// The last page before a fight in the arena or on the ladder: it shows the PvP team, checks it and asks for the fight.
#pragma once

#include "protocol/pvp_ladder.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/pvp/TabHost.hpp"

namespace ui::pvp {

class preparepvpFrame : public TabFrame,
                        public Requests<preparepvpFrame>,
                        public Dialogs<preparepvpFrame>,
                        public Bars<preparepvpFrame>,
                        public Records<preparepvpFrame>,
                        public SceneChanges<preparepvpFrame> {
 public:
  using TabFrame::TabFrame;

  void StartPvPArenaBattle();

  bool isLadder = false;
  /// The ladder position to attack.
  int challengeIdx = 0;

 private:
  void Build(const Group& page) override;
  void AddLeaderFate(const Group& panel, int fateid) const;
  void AddSkill(const Group& panel, const PetInstance& hero, double y) const;

  void Fight();
  void OfferAttempts();
  /// Adds `pets`, and shows the reason of a refusal.
  template <class Op>
  void PostFight(typename Op::Request request, void (preparepvpFrame::*onSuccess)(const typename Op::Reply&));
  void OnArenaReply(const protocol::ArenaBattle::Reply& reply);
  void OnLadderReply(const protocol::LadderBattle::Reply& reply);
  /// The reply's `myteam`, else the team as the game knows it. Also takes over the rank and the prayers that it
  /// reports.
  game_pvp::PvPTeamRecord OwnSide(const std::optional<game_pvp::PvPTeamRecord>& team) const;
};

}  // namespace ui::pvp
