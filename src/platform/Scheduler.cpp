/*
 * Timers wait in one list. Each Step moves the clock on, picks out the timers that are due, calls
 * them in order and then calls the per-frame listeners. Cancelling only marks a timer as ended;
 * the next Step drops it.
 */
#include "platform/Scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Object.hpp"

namespace platform {
namespace {

// A time that is a whole number of frames must not slip a frame through rounding.
constexpr double kRoundingMs = 0.001;

}  // namespace

struct Scheduler::Timer : TaskState {
  double interval = 0;
  double due = 0;
  int remaining = 0;
  Callback callback;
};

Task Scheduler::Every(double ms, Callback callback, int count) {
  const auto timer = std::make_shared<Timer>();
  timer->interval = ms > 0 ? ms : 0;
  timer->due = Milliseconds() + timer->interval;
  timer->remaining = count;
  timer->callback = std::move(callback);
  timers_.push_back(timer);
  return Task(timer);
}

void Scheduler::Step() {
  clock_.Advance(kFrameMs);
  const double now = Milliseconds();
  std::erase_if(timers_, [](const auto& timer) { return timer->ended; });

  // Callbacks may add timers to the main list, so the due ones are called from a list of their
  // own.
  std::vector<std::shared_ptr<Timer>> due;
  for (const auto& timer : timers_) {
    if (timer->paused) {
      timer->due += kFrameMs;
    } else if (timer->due <= now + kRoundingMs) {
      due.push_back(timer);
    }
  }
  std::ranges::stable_sort(due, {}, [](const auto& timer) { return timer->due; });

  for (const auto& timer : due) {
    if (timer->ended || timer->paused) continue;
    // Missed turns are not made up: with an interval of 5 ms the next due time becomes now, which
    // gives one call a frame.
    timer->due = std::max(timer->due + timer->interval, now);
    timer->ended = timer->remaining > 0 && --timer->remaining == 0;
    if (timer->callback) timer->callback();
  }
  frame_.Call();
}

Task Scope::Animate(const Object& object, Tween tween) { return Hold(object.Animate(std::move(tween))); }

Task Scope::Hold(Task task) {
  // Ended tasks are swept out only when the list would otherwise have to grow.
  if (tasks_.size() == tasks_.capacity()) std::erase_if(tasks_, [](const Task& held) { return !held.Active(); });
  tasks_.push_back(task);
  return task;
}

void Scope::Cancel() {
  // Replacing the flag expires the callbacks that Guard wrapped before.
  life_ = std::make_shared<bool>();
  for (const Task& task : std::exchange(tasks_, {})) task.Cancel();
}

}  // namespace platform
