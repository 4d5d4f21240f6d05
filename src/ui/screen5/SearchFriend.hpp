// Shows the player's own id, and finds another player by theirs.
#pragma once

#include "ui/common/InputPage.hpp"

namespace ui::screen5 {

class SearchFriend : public InputPage {
 public:
  using InputPage::InputPage;

 private:
  void Build(const Group& page) override;
  void Search();
  void GenerateSearchTargetPanel(const AllyRecord& found);
};

}  // namespace ui::screen5
