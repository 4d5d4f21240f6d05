// The choice of a friend's or a helper's hero to take into the battle.
#pragma once

#include <map>

#include "platform/Widgets.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen1 {

class AllyList : public Frame, public Tutorial<AllyList>, public Records<AllyList> {
 public:
  using Frame::Frame;

  /// With nobody to choose from, it goes straight on to the preparation.
  void Init() override;
  void OnEnterTransition() override;

 private:
  /// A helper's fate does not count, so the row tells its name and that fact in turn.
  struct BlinkTexts {
    Label fate, notFriend;
  };

  void Build(const Group& page) override;
  void DrawRow(const Group& row, int index);
  void Choose(const AllyRecord& ally);
  void PrepareBattle(std::optional<AllyRecord> ally) const;
  void onSortType(const std::string& key);
  void ShowRows();
  void NotFriendFateBlink();

  std::vector<AllyRecord> allies_;
  std::string sortKey_ = "attr";
  std::map<int, BlinkTexts> blinkTexts_;
  bool showsFates_ = false;
  platform::TableView list_;
  Label sortCaption_;
};

}  // namespace ui::screen1
