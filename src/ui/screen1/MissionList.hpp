// The battles of the instance `Instance_ID`, the newest first, and the checks before one is chosen.
#pragma once

#include "core/localdata/ActivityInv.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen1 {

struct MissionOptions {
  std::string instanceType;
  /// It is the player's newest story instance.
  bool isNew = false;
  bool halfStamina = false;
  std::optional<core::ActivityStatus> activity;
  /// How often each battle may be played.
  std::optional<int> times;
};

class MissionList : public WithOptions<MissionOptions>,
                    public Dialogs<MissionList>,
                    public Tutorial<MissionList>,
                    public Records<MissionList> {
 public:
  using WithOptions::WithOptions;

 private:
  struct Mission {
    int id = 0;
    std::string battleID;
    utils::Amount staminaCost = 0;
    utils::Amount remainingTimes = 99;
    bool vtloot = false, newest = false;
  };

  void Build(const Group& page) override;
  std::vector<Mission> Missions() const;
  void DrawMission(const Group& row, const Mission& mission);
  void DrawDetail(const Group& row) const;
  /// The notice that the battle would answer with, when it refuses the player; empty when it lets them on.
  std::string Refusal(const Mission& mission) const;
  void Choose(const Mission& mission);
};

}  // namespace ui::screen1
