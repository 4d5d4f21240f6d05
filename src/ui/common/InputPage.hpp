// A page with text fields. It fades in without sliding, hides the keyboard at a touch beside the fields, and has its
// fields only while it is shown.
#pragma once

#include "ui/Frame.hpp"
#include "ui/common/InputFields.hpp"

namespace ui {

class InputPage : public Frame {
 public:
  explicit InputPage(App& app) : Frame(app), fields_(app) {}

  void Init() override;
  void OnEnterTransition() override;

 protected:
  /// An input box centred at that height, with its caption above it. Fields count from 0 in the order of adding.
  void AddInput(const Group& page, std::string_view caption, double y,
                platform::FieldKind kind = platform::FieldKind::Plain);
  /// Cancel, which rebuilds the previous page, and beside it the page's own action when it has one.
  void AddCancelAnd(const Group& page, double y, std::string_view text, Callback action);
  /// Hides the keyboard and answers what the field holds.
  std::string TakeInput(std::size_t field) const;

  InputFields fields_;

 private:
  void OnLeave() override;
};

}  // namespace ui
