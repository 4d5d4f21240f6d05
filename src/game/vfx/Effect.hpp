// What the battle's effect modules have in common: a life from `load` to `destroy`, a display group, and sheets that
// are either held for the whole battle or live only as long as the sprites that play them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/BattleEffects.hpp"
#include "ui/Module.hpp"

namespace game::vfx {

namespace easing = platform::easing;
using platform::Callback;
using platform::Colour;
using platform::Group;
using platform::Image;
using platform::Object;
using platform::Point;
using platform::Sprite;
using ui::kScreenCentre;
using ui::Label;

constexpr Colour kCaptionGold{255, 223, 0};

/// A sheet of the effect folder, and how it plays.
struct Animation {
  std::string_view file;
  platform::Size frame;
  int frames;
  double time;
  int passes = 1;
  /// Read from the shipped resources even when a patch has brought a copy.
  bool shippedOnly = false;
};

class Effect : public ui::Module {
 public:
  explicit Effect(App& app) : Module(app), scope_(Scheduler()) {}

  /// The module's group goes into `parent`; one that draws elsewhere is given none.
  virtual void load(bool preload, const Group& parent);
  virtual void destroy();
  bool IsPreloaded() const { return !preloaded_.empty(); }

 protected:
  /// The files that preloading holds.
  virtual std::vector<std::string> Images() const { return {}; }

  std::string PathOf(const Animation& animation) const;
  /// Paused on its first frame.
  Sprite AddSprite(const Group& parent, const Animation& animation, Point at, double scale) const;
  /// Plays in the module's group, and is removed at its end.
  Sprite PlayOnce(const Animation& animation, Point at, double scale, Callback onEnd = {}) const;

  Group group_;
  platform::Scope scope_;
  std::vector<std::shared_ptr<void>> preloaded_;
};

/// Runs the transitions one after another; it ends with the object.
void AnimateInTurn(const Object& object, std::vector<platform::Tween> steps);
/// For the end of a transition.
inline Callback Removing(const Object& object) {
  return [object] { object.Remove(); };
}

}  // namespace game::vfx
