// Shows the player's own id, and finds another player by theirs.
#pragma once

#include "ui/common/InputPage.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace ui::screen5 {

class SearchFriend : public InputPage,
                     public Requests<SearchFriend>,
                     public Dialogs<SearchFriend>,
                     public Records<SearchFriend> {
 public:
  using InputPage::InputPage;

 private:
  void Build(const Group& page) override;
  void Search();
  void GenerateSearchTargetPanel(const AllyRecord& found);
};

}  // namespace ui::screen5
