// One run of the game. The App owns the services and every module (page, dialog, scene), and makes a module at its
// first use, so that nothing is global and a test can start, kill and restart the game in one process.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {
class Platform;
}
namespace core {
class Shell;
struct Services;
struct Settings;
}  // namespace core

class App {
 public:
  /// Starts the game at the publisher's logo. The platform must outlive it.
  App(platform::Platform& platform, const core::Settings& settings);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  platform::Platform& Platform() const { return platform_; }
  core::Services& Services() const { return *services_; }

  /// The run's one instance of a module, constructed from the App at its first use.
  template <class Module>
  Module& Get() {
    if (Module* module = Find<Module>()) return *module;
    return *static_cast<Module*>(Keep(typeid(Module), std::make_shared<Module>(*this)));
  }

  /// Null until the module has been used.
  template <class Module>
  Module* Find() const {
    return static_cast<Module*>(Lookup(typeid(Module)));
  }

 private:
  void* Lookup(std::type_index type) const;
  void* Keep(std::type_index type, std::shared_ptr<void> module);

  platform::Platform& platform_;
  std::unique_ptr<core::Shell> shell_;
  std::unique_ptr<core::Services> services_;
  std::vector<std::shared_ptr<void>> modules_;
  std::unordered_map<std::type_index, void*> byType_;
};
