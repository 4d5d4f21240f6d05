// The arena's third tab: the rank's daily reward, and the win-point rewards that have not been collected.
#pragma once

#include "protocol/pvp_arena.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/pvp/TabHost.hpp"

namespace ui::pvp {

class rewardFrame : public TabFrame,
                    public Requests<rewardFrame>,
                    public Dialogs<rewardFrame>,
                    public Bars<rewardFrame>,
                    public Records<rewardFrame> {
 public:
  using TabFrame::TabFrame;

 private:
  void Build(const Group& page) override;
  void DrawDailyRow(const Group& row);
  void DrawWinPointRow(const Group& row, int index);
  /// The background, the title, and the reward with its icon.
  void DrawReward(const Group& row, std::string_view title, const std::string& type, int count, double y) const;
  void AddCollectButton(const Group& row, double y, bool live, Callback collect) const;
  /// Shows how it went, and refreshes the page.
  template <class Op>
  void Collect(typename Op::Request request, std::function<void(const typename Op::Reply&)> apply);
  void TakeLoot(const protocol::CollectWinPointReward::Reply& reply) const;
};

}  // namespace ui::pvp
