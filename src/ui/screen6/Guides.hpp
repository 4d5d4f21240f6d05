// The guides: two lists that lead to the rules of a PvP battle and to the table of ranks. Each page returns straight to
// the settings menu.
#pragma once

#include "rules/utils/GameData.hpp"
#include "ui/module/Records.hpp"
#include "ui/screen6/DimmingPage.hpp"

namespace ui::screen6 {

class GameBibleListFrame : public Frame {
 public:
  using Frame::Frame;

 private:
  void Build(const Group& page) override;
};

class PVPRulesList : public Frame {
 public:
  using Frame::Frame;

 private:
  void Build(const Group& page) override;
};

class pvpBattleRulesFrame : public DimmingPage, public Records<pvpBattleRulesFrame> {
 public:
  explicit pvpBattleRulesFrame(App& app) : DimmingPage(app), rules_(Data().PvPRules()) {}

 private:
  void Build(const Group& page) override;

  std::vector<std::string> rules_;
};

class RankListFrame : public DimmingPage, public Records<RankListFrame> {
 public:
  using DimmingPage::DimmingPage;

 private:
  void Build(const Group& page) override;
};

}  // namespace ui::screen6
