// Today's ladder: who holds each position, the attacks on those above the player, prayers and the premium box.
#pragma once

#include "protocol/pvp_ladder.hpp"
#include "ui/common/PerPlayer.hpp"
#include "ui/ladder/LadderList.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/pvp/TabHost.hpp"

namespace ui::ladder {

class ladderToday : public pvp::TabFrame,
                    public Requests<ladderToday>,
                    public Dialogs<ladderToday>,
                    public Bars<ladderToday>,
                    public Records<ladderToday> {
 public:
  using TabFrame::TabFrame;

  /// Opens the fight's preparation, after offering to pay for it when no attempt is left.
  void ProceedChallenge(int position);
  void WinLadderBattle();
  /// The list is then fetched at the next opening, however fresh it is.
  void MarkDataDirty() { kept_->dataDirty = true; }
  /// As of the last fetch, oldest first.
  std::vector<protocol::LadderDefence> ladderRecords() { return kept_->ladderRecords; }

 private:
  struct State {
    Entries holders;
    std::vector<protocol::LadderDefence> ladderRecords;
    bool dataDirty = false;
    platform::EpochSeconds fetchedAt = 0;
    int challenged = 0;
  };

  void Build(const Group& page) override;
  void DrawRow(const Group& row, int position);
  void AddInformation(const Group& panel);
  void RequestLastInfo();
  void ViewHolder(int position);
  void OpenPreparation(int position);
  double PrayPrice() const;
  void Pray();
  void CollectBox();

  PerPlayer<State> kept_{Local()};
  /// One past the last position for a player who holds none.
  std::int64_t ladderRank_ = 0;
};

}  // namespace ui::ladder
