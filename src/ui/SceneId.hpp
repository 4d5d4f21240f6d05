// A scene's name tied to the type of its parameters, so that the game can enter a scene only with what it reads. The
// platform's scenes carry the name and the parameters untyped; the registry of the game's scenes is ui/Scenes.hpp.
#pragma once

#include <any>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ui {

/// `void` for a scene that takes no parameters. The constants in ui/Scenes.hpp are the only ones.
template <class Params = void>
struct SceneId {
  std::string_view name;

  /// What the scene was entered with; null when it was entered by its name alone, through the platform.
  const Params* Given(const std::any& params) const requires(!std::is_void_v<Params>) {
    return std::any_cast<Params>(&params);
  }
  /// The same, or the defaults.
  Params Read(const std::any& params) const requires(!std::is_void_v<Params>) {
    const Params* given = Given(params);
    return given ? *given : Params();
  }
};

/// A scene with parameters of its own type: the one way to say where to go.
class SceneVisit {
 public:
  /// Implicit, so that a scene without parameters is named alone.
  SceneVisit(SceneId<> scene) : name_(scene.name) {}
  template <class Params>
  SceneVisit(SceneId<Params> scene, std::type_identity_t<Params> params)
      : name_(scene.name), params_(std::move(params)) {}

  std::string_view Name() const { return name_; }
  /// In the untyped form that the platform's scenes carry.
  std::any TakeParams() && { return std::move(params_); }

 private:
  std::string_view name_;
  std::any params_;
};

}  // namespace ui
