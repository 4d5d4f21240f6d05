// The battle tab and its hub, which shows the preferred team and leads to the instances, the two kinds of PvP, the
// events and the mail.
#pragma once

#include "ui/HostScene.hpp"
#include "ui/SceneId.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen1 {

class MainList : public Frame,
                 public Dialogs<MainList>,
                 public Tutorial<MainList>,
                 public Records<MainList>,
                 public SceneChanges<MainList> {
 public:
  using Frame::Frame;

  void Init() override;
  void OnEnterTransition() override;

 private:
  void Build(const Group& page) override;
  void OnLeave() override { RemoveMask(); }
  void DrawTeam() const;
  void OpenInstances();
  void OpenFormation();
  void EnterWhenOpen(bool open, SceneId<> scene) const;

  Group teamPanel_;
};

/// After a battle it opens the lists of that battle's instance over the hub.
class BattleTab : public HostOf<MainList>, public Records<BattleTab> {
 public:
  using HostOf::HostOf;

  void OnEnter(const std::any& params) override;
};

}  // namespace ui::screen1
