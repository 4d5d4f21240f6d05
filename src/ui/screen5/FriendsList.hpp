// The player's friends, sorted by their lead heroes. A row opens the card from which the friend can be deleted.
#pragma once

#include "platform/Widgets.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"

namespace ui::screen5 {

class FriendsList : public Frame, public Records<FriendsList> {
 public:
  using Frame::Frame;

  /// The sort key stays.
  void CleanUp() override;

 private:
  void Build(const Group& page) override;
  void AddHeader(const Group& page);
  void onSortType(const std::string& key);
  void RenderRow(const Group& row, const AllyRecord& ally);

  std::string sortKey_ = "lvl";
  std::vector<AllyRecord> friends_;
  platform::TableView list_;
  Label sortCaption_;
};

}  // namespace ui::screen5
