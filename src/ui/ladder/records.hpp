// The fights that others fought against the player's ladder position, newest first, each of which can be replayed.
#pragma once

#include "protocol/pvp_ladder.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Requests.hpp"

namespace ui::ladder {

class records : public Frame, public Requests<records> {
 public:
  using Frame::Frame;

  void OnEnterTransition() override;

 private:
  void Build(const Group& page) override;
  void DrawRow(const Group& row, int number, const protocol::LadderDefence& record) const;
  void Replay(int id) const;
};

}  // namespace ui::ladder
