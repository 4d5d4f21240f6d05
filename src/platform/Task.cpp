/*
 * These calls only flip flags that the task's owner reads later. If the state is gone, they do
 * nothing and Active answers false.
 */
#include "platform/Task.hpp"

namespace platform {

void Task::Cancel() const {
  if (const auto state = state_.lock()) state->ended = true;
}

void Task::Pause() const {
  if (const auto state = state_.lock()) state->paused = true;
}

void Task::Resume() const {
  if (const auto state = state_.lock()) state->paused = false;
}

bool Task::Active() const {
  const auto state = state_.lock();
  return state && !state->ended;
}

}  // namespace platform
