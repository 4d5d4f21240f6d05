// The story instances that the player has reached, or the event instances that are running.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"
#include "ui/screen1/MissionList.hpp"

namespace ui::screen1 {

struct InstanceListOptions {
  /// "normal" or "activity".
  std::string mode = "normal";
};

class InstanceList : public WithOptions<InstanceListOptions>,
                     public Tutorial<InstanceList>,
                     public Records<InstanceList> {
 public:
  using WithOptions::WithOptions;

  /// Hiding the calling page is up to the caller.
  void GotoMissionList(const std::string& instanceId, Frame* previous, Container* host) const;

 private:
  struct Entry {
    std::string instanceID;
    std::optional<core::ActivityStatus> activity;
    bool isNew = false, isClear = false;
  };

  void Build(const Group& page) override;
  bool IsStory() const { return options_.mode == "normal"; }
  /// The highest first.
  std::vector<Entry> GetInstanceDataWithActivity() const;
  void DrawRow(const Group& row, int index, const Entry& entry);
  void Open(const Entry& entry, bool limited, Frame* previous, Container* host) const;
};

}  // namespace ui::screen1
