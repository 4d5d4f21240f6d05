// The handle of anything that calls back later (a timer, a transition, a listener, a request), and the list that keeps
// listeners safe to add and cancel while it is being called.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

using Callback = std::function<void()>;

/// What a Task refers to. Its owner keeps it alive while its handler runs, and drops it once it has ended.
struct TaskState {
  virtual ~TaskState() = default;
  bool ended = false;
  bool paused = false;
};

/// Dropping the handle cancels nothing. Every operation is harmless on an empty or ended task.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

  void Cancel() const;
  /// A paused timer or transition keeps its remaining time; a paused listener hears nothing.
  void Pause() const;
  void Resume() const;
  /// Not yet finished or cancelled.
  bool Active() const;

 private:
  std::weak_ptr<TaskState> state_;
};

template <class Signature>
class Listeners {
 public:
  using Handler = std::function<Signature>;

  Task Add(Handler handler) {
    std::erase_if(entries_, [](const auto& entry) { return entry->ended; });
    entries_.push_back(std::make_shared<Entry>());
    entries_.back()->handler = std::move(handler);
    return Task(entries_.back());
  }

  /// Calls those that were listening when the call began. For handlers that answer: whether any answered true.
  template <class... Args>
  bool Call(const Args&... args) const {
    bool consumed = false;
    for (const auto& entry : std::vector(entries_)) {
      if (entry->ended || entry->paused) continue;
      if constexpr (std::is_void_v<typename Handler::result_type>) {
        entry->handler(args...);
      } else {
        consumed = entry->handler(args...) || consumed;
      }
    }
    return consumed;
  }

  bool Empty() const {
    for (const auto& entry : entries_) {
      if (!entry->ended) return false;
    }
    return true;
  }

  void Clear() {
    const auto dropped = std::move(entries_);
    entries_.clear();
    for (const auto& entry : dropped) entry->ended = true;
  }

 private:
  struct Entry : TaskState {
    Handler handler;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform
