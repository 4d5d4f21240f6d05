// Numbers that count to their new value: a text of the engine's that rolls, and a damage number that bounces off a
// monster.
#pragma once

#include "game/vfx/Effect.hpp"

namespace game::vfx {

class vfxTextExpand : public Effect {
 public:
  using Effect::Effect;

  void load(bool preload, const Group& parent) override;
  /// A text that is still rolling takes only the new numbers, and starts again.
  void show(const Label& text, const RollingNumber& roll);

 private:
  struct Entry {
    Label text;
    RollingNumber roll;
    Point home;
    double start;
  };

  /// False once the roll is over.
  bool Advance(const Entry& entry) const;

  std::vector<Entry> entries_;
};

class vfxTextExpandBounce : public Effect {
 public:
  using Effect::Effect;

  /// Its group lies at the top level, above the scene.
  void load(bool preload, const Group& parent) override;
  void show(double from, double to, Point at, Colour colour);

 private:
  struct Entry {
    Label text;
    Point home;
    double from, to;
    double start, loopStart;
    double direction, drop;
    int bounces = 0;
  };

  Point SpreadFrom(Point at) const;
  /// False after the last bounce.
  bool Advance(Entry& entry);

  std::vector<Entry> entries_;
};

}  // namespace game::vfx
