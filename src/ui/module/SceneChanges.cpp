/*
 * Hands a visit's scene name and parameters to the platform's scene switcher.
 */
#include "ui/module/SceneChanges.hpp"

#include "platform/Platform.hpp"

namespace ui::scenes {

void GotoScene(App& app, SceneVisit visit) {
  app.Platform().scenes.GotoScene(visit.Name(), {.params = std::move(visit).TakeParams()});
}

}  // namespace ui::scenes
