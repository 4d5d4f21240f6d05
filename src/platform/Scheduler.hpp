// Timers and the per-frame event, and the Scope that cancels whatever was started on it when it ends.
#pragma once

#include <memory>
#include <vector>

#include "platform/Clock.hpp"
#include "platform/Task.hpp"

namespace platform {

class Object;
struct Tween;

constexpr double kFrameMs = 1000.0 / 60;
/// As a count of repeats or loops.
constexpr int kEndless = 0;

class Scheduler {
 public:
  explicit Scheduler(Clock& clock) : clock_(clock) {}

  /// Timers fire in order of due time, then of creation, at most once a frame each, and never in the frame that made
  /// them.
  Task After(double ms, Callback callback) { return Every(ms, std::move(callback), 1); }
  Task Every(double ms, Callback callback, int count = kEndless);
  Task EachFrame(Callback callback) { return frame_.Add(std::move(callback)); }
  double Milliseconds() const { return clock_.Milliseconds(); }

  /// One frame: moves the clock on, fires the timers that are due, then the per-frame event.
  void Step();

 private:
  struct Timer;

  Clock& clock_;
  std::vector<std::shared_ptr<Timer>> timers_;
  Listeners<void()> frame_;
};

/// A page's or a battle's share of time. It can be used again after Cancel.
class Scope {
 public:
  explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~Scope() { Cancel(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Task After(double ms, Callback callback) { return Hold(scheduler_.After(ms, std::move(callback))); }
  Task Every(double ms, Callback callback, int count = kEndless) {
    return Hold(scheduler_.Every(ms, std::move(callback), count));
  }
  Task EachFrame(Callback callback) { return Hold(scheduler_.EachFrame(std::move(callback))); }
  Task Animate(const Object& object, Tween tween);
  /// Takes on any other task, such as a screen-wide listener.
  Task Hold(Task task);
  /// Wraps a callback that is handed to someone else, so that it does nothing once this scope has been cancelled.
  template <class Function>
  auto Guard(Function function) {
    return [life = std::weak_ptr(life_), function = std::move(function)](auto&&... args) {
      if (!life.expired()) function(std::forward<decltype(args)>(args)...);
    };
  }
  double Milliseconds() const { return scheduler_.Milliseconds(); }

  void Cancel();

 private:
  Scheduler& scheduler_;
  std::vector<Task> tasks_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>();
};

}  // namespace platform
