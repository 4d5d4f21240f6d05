// The boot: from the publisher's logo through the patch check and the loading of data and sounds to the title scene.
#pragma once

#include "ui/Module.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/SceneChanges.hpp"

namespace ui::login {

class GameFileLoader : public Module, public Records<GameFileLoader>, public SceneChanges<GameFileLoader> {
 public:
  explicit GameFileLoader(App& app) : Module(app), scope_(Scheduler()) {}

  void StartLoading();

 private:
  void VersionManagerLoading(const Object& logo);
  void RepositoryLoading();
  void SoundLoading();
  void GlobalClassLoading();

  Scope scope_;
  Group cover_;
};

/// The game's logo, at the place that the boot and the title scene share.
Image AddCoverLogo(const Group& parent);
/// Where the line under it stands.
constexpr Point kCoverTextAt{300, 700};

}  // namespace ui::login
