// The flash that greets each level that a fed hero passes.
#pragma once

#include "ui/Module.hpp"

namespace ui::screen2::lvlupanimation {

/// Not yet playing; it removes itself at its end.
inline Sprite CreateAnAnim(const Group& parent) {
  const Sprite flash =
      parent.AddSprite({RESOURCE_VFX_PATH + "herolvlup.png", 185, 85, 20}, {.name = "ComboCross", .time = 2000});
  flash.OnEnd([flash] { flash.Remove(); });
  return flash;
}

}  // namespace ui::screen2::lvlupanimation
