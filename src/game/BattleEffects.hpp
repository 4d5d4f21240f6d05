// The battle's visual effects, as the engine asks for them. An effect only draws: the engine changes the state itself
// (it also clears a broken ball's smudge), and never waits for one but the victory and the defeat, whose continue goes
// through the engine's operations.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Object.hpp"
#include "rules/game/BattleSetup.hpp"
#include "rules/game/BattleTables.hpp"

namespace game {

constexpr double kBallScale = 0.93;

/// A ball of the board, whose frames are the codes 1 to 17, or a symbol of the reel. The engine puts its scale and
/// alpha back when it is used again.
struct ShownBall {
  platform::Sprite sprite;
  int myColour = 0;
};

struct ShownPet {
  /// The hero's kind, its place in the team from 1, and its skill.
  int id = 0, index = 0, skillID = 0;
  /// The centre of its portrait.
  platform::Point at;
};

struct ShownMonster {
  /// Its own skill, whose name a caption without one shows.
  int monsterSkillID = 0;
  /// The centre of its picture at rest.
  platform::Point at;
};

enum class BreakKind { Plain, Ulti, Combo };

struct RollingNumber {
  double from = 0, to = 0;
  std::string prefix, postfix;
  /// Rolls in place, without being lifted.
  bool isStatic = false;
};

class BattleEffects {
 public:
  virtual ~BattleEffects() = default;

  virtual void load() = 0;
  virtual void destroy() = 0;
  /// The group made by load.
  virtual platform::Group getDisplayObjects() const = 0;

  virtual void showBallBreakVFX(const ShownBall& ball, BreakKind kind) = 0;
  /// Square or Cross.
  virtual void showCombo(platform::Point at, Special kind) = 0;
  /// The Colour ball's chain; the first ball is the Colour ball.
  virtual void showCombo(const std::vector<ShownBall>& balls, int colour) = 0;
  virtual void showComboBG(platform::Point at, int combo) = 0;
  virtual void hideComboBG() = 0;
  virtual void showComboBurst(platform::Point at) = 0;

  virtual void showProjectile(platform::Point from, platform::Point to, Element element, bool withSound) = 0;
  virtual void showExplode(platform::Point at, Element element, const platform::Group& group) = 0;
  virtual void showHurt() = 0;

  virtual void showTarget(bool shown, platform::Point at, const platform::Group& group) = 0;
  /// Also shows the drop and adds it to the scene's counters.
  virtual void showDeath(platform::Point at, const std::optional<LootDrop>& loot, const platform::Group& group) = 0;
  virtual void hideLoot() = 0;
  /// Without a name, that of the monster's own skill; without either, nothing.
  virtual void showMonsterSkill(const ShownMonster& monster, const platform::Group& group, std::string_view name) = 0;
  virtual void showBossEnter(platform::Point at, const platform::Group& group) = 0;
  virtual void showBossEnterMulti(platform::Point at, const platform::Group& group) = 0;

  virtual void showPetAttack(const ShownPet& pet) = 0;
  virtual void showPetReady(const ShownPet& pet) = 0;
  virtual void hidePetReady(const ShownPet& pet) = 0;
  virtual void showPetSkill(const ShownPet& pet) = 0;
  virtual double getPetSkillDelay() const = 0;

  /// The text keeps its own reference point, and is told from others by its handle.
  virtual void showTextExpand(const platform::Text& text, const RollingNumber& number) = 0;
  virtual void showTextExpandBounce(double from, double to, platform::Point at, platform::Colour colour) = 0;

  /// These lead on through Battle's game_RequestLoot, game_GotoLootScene, game_RequestLose and game_GotoMainScene.
  virtual void showGameWon() = 0;
  virtual void showGameWonWithEntrust() = 0;
  virtual void hideGameWon() = 0;
  virtual void showGameLost() = 0;
  virtual void hideGameLost() = 0;
};

}  // namespace game
