// The two dialogs that explain the ladder: its rules, and what each band of positions is paid.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Records.hpp"

namespace ui::ladder {

class InfoPanel : public Dialog {
 public:
  explicit InfoPanel(App& app) : Dialog(app, {.in = 300, .out = 50}) {}

 protected:
  /// An image that closes the dialog when a touch ends on it.
  Image AddPanel(const Group& parent, std::string_view file, Point at, Ref ref = Ref::Centre);
};

class rulesFrame : public InfoPanel {
 public:
  using InfoPanel::InfoPanel;

 private:
  void Build(const Group& dialog) override;
};

class rewardsInfoFrame : public InfoPanel, public Records<rewardsInfoFrame> {
 public:
  using InfoPanel::InfoPanel;

 private:
  void Build(const Group& dialog) override;
  /// One panel, with each weekly amount divided by the share.
  void AddTable(const Group& table, std::string_view heading, double share);
};

}  // namespace ui::ladder
