/*
 * Sets up the effect modules of a battle and passes calls on to them. load, destroy and
 * PreloadedModules all walk the table from Modules, so a new effect needs an entry there to be
 * loaded and released.
 */
#include "game/gameVFX.hpp"

#include <algorithm>

#include "core/localdata/LocalData.hpp"

namespace game {
namespace {

// Levels compare upwards: at a preload_option of 2, the modules marked 0, 1 and 2 are preloaded
// and those marked 3 are not.
constexpr int kAlways = 0, kLittle = 1, kSome = 2, kAll = 3;

}  // namespace

std::vector<gameVFX::Entry> gameVFX::Modules() {
  return {{hurt_, kAll, true},          {loot_, kAll, true},
          {combo_, kAll, true},         {comboBG_, kAll, true},
          {comboBurst_, kAll, true},    {gameWon_, kAll, true},
          {gameLost_, kAll, true},      {petSkill_, kAll, true},
          {petReady_, kAll, true},      {petAttack_, kAll, true},
          {ballBreak_, kLittle, true},  {projectile_, kSome, true},
          {bossEnter_, kAlways, false}, {bossEnterMulti_, kAll, false},
          {death_, kAll, false},        {explode_, kAll, false},
          {monsterSkill_, kAll, false}, {target_, kAll, false},
          {textExpand_, kAll, false},   {textExpandBounce_, kAll, false}};
}

void gameVFX::load() {
  group_.Remove();
  group_ = Stage().AddGroup();
  // A negative option counts as 0, so the kAlways module is still preloaded.
  const int level = std::max(kAlways, Local().preload_option);
  for (const auto& [effect, preloadLevel, hasGroup] : Modules()) {
    // Modules without the shared group receive an empty one here.
    effect.load(level >= preloadLevel, hasGroup ? group_ : Group());
  }
}

void gameVFX::destroy() {
  for (const Entry& entry : Modules()) entry.effect.destroy();
  group_.Remove();
}

int gameVFX::PreloadedModules() {
  return static_cast<int>(
      std::ranges::count_if(Modules(), [](const Entry& each) { return each.effect.IsPreloaded(); }));
}

void gameVFX::showCombo(Point at, Special kind) {
  if (kind == Special::Square) combo_.showSquare(at);
  if (kind == Special::Cross) combo_.showCross(at);
}

void gameVFX::showCombo(const std::vector<ShownBall>& balls, int colour) {
  // The chain breaks its balls through this callback, so the combo module needs no link to the
  // ball-break module. It captures this object and runs after the call has returned.
  combo_.showColour({balls, colour, [this](const ShownBall& ball) { showBallBreakVFX(ball, BreakKind::Combo); }});
}

void gameVFX::showProjectile(Point from, Point to, Element element, bool withSound) {
  projectile_.show(from, to, EntryOf(element).name, withSound);
}

void gameVFX::showExplode(Point at, Element element, const Group& group) {
  explode_.show(at, EntryOf(element).name, group);
}

void gameVFX::showDeath(Point at, const std::optional<LootDrop>& loot, const Group& group) {
  death_.show(at, group);
  // Without loot only the death is shown, and onLoot is not called.
  if (!loot) return;
  showLoot(*loot, at);
  if (onLoot) onLoot(*loot);
}

}  // namespace game
