// The short way to another scene, without a transition. The scenes are named in ui/Scenes.hpp, each with the type of
// its parameters, and a module that goes to one includes it.
#pragma once

#include <type_traits>
#include <utility>

#include "ui/Module.hpp"
#include "ui/SceneId.hpp"

namespace ui {
namespace scenes {

void GotoScene(App& app, SceneVisit visit);

}  // namespace scenes

template <class Self>
class SceneChanges {
 protected:
  void GotoScene(SceneVisit visit) const { scenes::GotoScene(Self_().app(), std::move(visit)); }
  template <class Params>
  void GotoScene(SceneId<Params> scene, std::type_identity_t<Params> params) const {
    GotoScene(SceneVisit(scene, std::move(params)));
  }

 private:
  const Self& Self_() const { return static_cast<const Self&>(*this); }
};

}  // namespace ui
