// The friends and mail tab: its menu, and the scene that starts from it.
#pragma once

#include "ui/HostScene.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::screen5 {

class MainList : public Frame, public Tutorial<MainList>, public Records<MainList> {
 public:
  using Frame::Frame;

  void GotoMail();

 private:
  void Build(const Group& page) override;
  void OnLeave() override { RemoveMask(); }
};

class FriendsTab : public HostOf<MainList> {
 public:
  using HostOf::HostOf;

  void OnEnter(const std::any& params) override;
};

}  // namespace ui::screen5
