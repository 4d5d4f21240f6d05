// The fights that others fought against the player's ladder position, newest first, each of which can be replayed.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Requests.hpp"

namespace ui::ladder {

struct DefenceRecord;

class records : public Frame, public Requests<records> {
 public:
  using Frame::Frame;

  void OnEnterTransition() override;

 private:
  void Build(const Group& page) override;
  void DrawRow(const Group& row, int number, const DefenceRecord& record) const;
  void Replay(const std::string& id) const;
};

}  // namespace ui::ladder
