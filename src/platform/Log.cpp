/*
 * Passes messages to spdlog's default logger and lets a Capture stand in for that logger's sinks.
 * The capturing sink stores the messages along with the sinks it displaced, so nested captures
 * form a chain that ends at the original sinks.
 */
#include "platform/Log.hpp"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>
#include <utility>

namespace platform::log {

class Capture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> TakeWarnings() {
    const std::lock_guard lock(mutex_);
    return std::exchange(warnings_, {});
  }

  std::vector<std::string> Messages() {
    // The base class holds this same mutex while it calls sink_it_, so readers must take it as
    // well.
    const std::lock_guard lock(mutex_);
    return {messages_.begin(), messages_.end()};
  }

  std::vector<spdlog::sink_ptr> replaced;

 private:
  static constexpr std::size_t kMessagesKept = 4096;

  void sink_it_(const spdlog::details::log_msg& message) override {
    messages_.emplace_back(message.payload.data(), message.payload.size());
    if (message.level >= spdlog::level::warn) warnings_.push_back(messages_.back());
    // Only the oldest messages are dropped; warnings stay until they are taken.
    if (messages_.size() > kMessagesKept) messages_.pop_front();
  }
  void flush_() override {}

  std::deque<std::string> messages_;
  std::vector<std::string> warnings_;
};

void Write(Level level, std::string_view message) {
  // The message is passed as an argument, so braces in it are not read as a format.
  spdlog::log(level == Level::Warning ? spdlog::level::warn : spdlog::level::info, "{}", message);
}

Capture::Capture() : sink_(std::make_shared<Sink>()) {
  sink_->replaced = std::exchange(spdlog::default_logger()->sinks(), {sink_});
}

// If A starts before B and ends first, the walk finds A's sink in B's replaced list and puts the
// original sinks there.
Capture::~Capture() {
  // Captures may end in any order, so this one hands what it replaced to whichever holds it now.
  std::vector<spdlog::sink_ptr>* sinks = &spdlog::default_logger()->sinks();
  while (sinks->front() != sink_) sinks = &static_cast<Sink&>(*sinks->front()).replaced;
  *sinks = std::move(sink_->replaced);
}

std::vector<std::string> Capture::TakeWarnings() { return sink_->TakeWarnings(); }
std::vector<std::string> Capture::Messages() const { return sink_->Messages(); }

}  // namespace platform::log
