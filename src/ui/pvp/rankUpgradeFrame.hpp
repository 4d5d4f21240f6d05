// The arena's second tab: the player's PvP rank beside the next one, which gold buys once the honour suffices.
#pragma once

#include "rules/utils/Records.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/pvp/TabHost.hpp"

namespace ui::pvp {

class rankUpgradeFrame : public TabFrame,
                         public Requests<rankUpgradeFrame>,
                         public Dialogs<rankUpgradeFrame>,
                         public Bars<rankUpgradeFrame>,
                         public Records<rankUpgradeFrame> {
 public:
  using TabFrame::TabFrame;

 private:
  void Build(const Group& page) override;
  void AddCard(const Group& card, const utils::PvPRank& rank, std::string_view heading, const std::string& honor,
               Colour honorColour) const;
  void AddOffer(const Group& page, const utils::PvPRank& next);
  /// Says what the upgrade lacks, or asks for it.
  void Upgrade(const utils::PvPRank& next);
};

}  // namespace ui::pvp
