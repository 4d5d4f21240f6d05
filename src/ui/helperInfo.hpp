// The news ticker: the server's messages roll through a strip from right to left, one after the other.
#pragma once

#include "ui/Module.hpp"

namespace ui {

class helperInfo {
 public:
  helperInfo(const Group& parent, platform::Scheduler& scheduler);

  /// One message a line.
  void SetTotalText(std::string_view text);
  /// Starts the current message from the right edge.
  void StartRolling();
  void NextMessage();
  void PauseRolling() { scope_.Cancel(); }
  void ChangePos(Point at) const;
  Group GetGroup() const { return group_; }

 private:
  Scope scope_;
  Group group_;
  Label text_;
  std::vector<std::string> messages_{""};
  std::size_t current_ = 0;
};

}  // namespace ui
