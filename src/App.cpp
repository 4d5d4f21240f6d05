/*
 * Builds the shell, then the services that use it, and starts Entry; from then on it keeps each
 * module by its type until the run ends.
 */
#include "App.hpp"

#include "Entry.hpp"
#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "ui/GameShell.hpp"

App::App(platform::Platform& platform, const core::Settings& settings)
    : platform_(platform),
      shell_(std::make_unique<ui::GameShell>(*this)),
      services_(std::make_unique<core::Services>(platform, settings, *shell_)) {
  Get<Entry>().Start();
}

App::~App() {
  // A module may use those that were made before it, so the latest goes first.
  byType_.clear();
  while (!modules_.empty()) modules_.pop_back();
}

void* App::Lookup(std::type_index type) const {
  const auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

// A module arrives here fully constructed, so those its constructor asked for already stand before
// it.
void* App::Keep(std::type_index type, std::shared_ptr<void> module) {
  modules_.push_back(std::move(module));
  return byType_[type] = modules_.back().get();
}
