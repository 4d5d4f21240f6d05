/*
 * Decorates the monsters from their entrance to the loot they leave. Entrances, deaths and
 * captions go into a group that the caller passes and remove themselves, while loot stays in the
 * module's own group until it is hidden. Drops and captions are built as lists of transitions that
 * AnimateInTurn puts on one timeline.
 */
#include "game/vfx/MonsterEffects.hpp"

#include "core/gameConfig.hpp"
#include "rules/utils/PetUtils.hpp"

namespace game::vfx {
namespace {

constexpr Animation kBossEntrance{"entrance_boss.png", {290, 135}, 14, 1000};
constexpr Animation kBossesEntrance{"entrance_boss_multi.png", {190, 135}, 24, 1000};
constexpr Animation kDeath{"explode_death.png", {100, 100}, 20, 1000};
constexpr Animation kSparkles{"sparkles.png", {50, 50}, 20, 1500, platform::kEndless};

constexpr double kLootLandingY = kScreenCentre.y - 200;
constexpr double kHopMs = 100;

/// A drop spins up out of the monster, falls to the ground and hops.
std::vector<platform::Tween> DropFrom(Point at) {
  // The drop turns twice while rising 50 above the monster, and after 500 ms it rests 20 above the
  // landing line. That line is fixed, so loot from monsters at different heights comes down level.
  return {{.time = 300, .y = at.y - 50, .alpha = 1, .rotation = 720, .easing = easing::OutExpo},
          {.time = kHopMs, .y = kLootLandingY, .easing = easing::InExpo},
          {.time = kHopMs, .y = kLootLandingY - 20}};
}

}  // namespace

std::vector<std::string> vfxBossEnter::Images() const { return {PathOf(kBossEntrance)}; }

void vfxBossEnter::show(Point at, const Group& group) {
  // Letting go of the sheet also makes IsPreloaded answer false from then on.
  AddSprite(group, kBossEntrance, at, 2).PlayAndRemove(scope_.Guard([this] { preloaded_.clear(); }));
}

std::vector<std::string> vfxBossEnterMulti::Images() const { return {PathOf(kBossesEntrance)}; }

void vfxBossEnterMulti::show(Point at, const Group& group) const {
  AddSprite(group, kBossesEntrance, at, 2).PlayAndRemove();
}

std::vector<std::string> vfxDeath::Images() const { return {PathOf(kDeath)}; }

void vfxDeath::show(Point at, const Group& group) const {
  AddSprite(group, kDeath, at, 2).PlayAndRemove();
  Play("monsterDeath");
}

std::vector<std::string> vfxLoot::Images() const { return {PathOf(kSparkles)}; }

// The ID counts only for the two pet types. An unknown type gives an empty path, for which show
// draws nothing.
std::string vfxLoot::IconOf(const LootDrop& loot) const {
  const auto& [lootType, lootID] = loot;
  if (lootType == "coin") return RESOURCE_UI_PATH + "loot_coin.png";
  if (lootType == "fate") return RESOURCE_UI_PATH + "loot_fate.png";
  return lootType == "pet" || lootType == "petplus" ? Pets().GetBallPathByPetID(lootID) : "";
}

void vfxLoot::show(const LootDrop& loot, Point at) const {
  const std::string path = IconOf(loot);
  if (path.empty()) return;
  const Image icon = group_.AddImage(path, at);
  icon.SetScale(0.5);
  icon.SetAlpha(0);
  std::vector<platform::Tween> hops = DropFrom(at);
  // The icon hops once more after the shared drop and ends at the same height as the sparkles, 200
  // ms after them.
  hops.push_back({.time = kHopMs, .y = kLootLandingY - 10});
  hops.push_back({.time = kHopMs, .y = kLootLandingY - 20});
  AnimateInTurn(icon, std::move(hops));

  const Sprite sparkles = AddSprite(group_, kSparkles, at, 1.5);
  sparkles.SetAlpha(0);
  // The sheet is endless, so the sparkles play on until hide empties the group.
  sparkles.Play();
  AnimateInTurn(sparkles, DropFrom(at));
}

void vfxMonsterSkill::load(bool preload, const Group& parent) {
  Effect::load(preload, parent);
  // The instance is read here and not in show, so Instance_ID must be set before loading, and
  // another instance needs another load.
  skills_.load(Globals().Instance_ID);
}

void vfxMonsterSkill::show(const ShownMonster& monster, const Group& group, std::string_view name) const {
  // A given name wins over the monster's own skill. If neither yields a text, there is no caption.
  const std::string text = name.empty() ? skills_.getMonsterSkillName(monster.monsterSkillID) : std::string(name);
  if (text.empty()) return;
  const Label caption = group.AddText(text, monster.at, {.size = 30, .colour = kCaptionGold, .embossed = true});
  caption.SetAlpha(0);
  caption.SetScale(10);
  // The caption shrinks into place in 250 ms, stays for 500, and grows and fades until 1000, when
  // it is removed.
  AnimateInTurn(caption, {{.time = 250, .alpha = 1, .scale = 1},
                          {.time = 250, .delay = 500, .alpha = 0, .scale = 10, .onComplete = Removing(caption)}});
}

void vfxTarget::show(bool shown, Point at, const Group& group) {
  // Removing the old marker first keeps it to one at a time and lets a call with shown = false
  // serve as hiding.
  marker_.Remove();
  if (shown) marker_ = group.AddImage(RESOURCE_UI_PATH + "target.png", at);
}

}  // namespace game::vfx
