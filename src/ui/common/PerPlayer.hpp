// A module's memory of one player, which starts afresh when another logs in or the player logs out.
#pragma once

#include "core/localdata/LocalData.hpp"

namespace ui {

template <class State>
class PerPlayer {
 public:
  explicit PerPlayer(const core::LocalData& local) : local_(local) {}

  State* operator->() {
    if (std::exchange(generation_, local_.Generation()) != local_.Generation()) state_ = {};
    return &state_;
  }
  State& operator*() { return *operator->(); }

 private:
  const core::LocalData& local_;
  int generation_ = local_.Generation();
  State state_;
};

}  // namespace ui
