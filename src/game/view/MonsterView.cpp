/*
 * Builds and animates one figure per monster slot, spread over three groups for pictures, bars and
 * cool-down labels. BuildRound makes the figures at alpha 0, Enter or ShowAtOnce then reveals a
 * slot, and the status, HP and cool-down methods copy the battle state onto the figures when they
 * are called. Slots count from 1 and index figures_ through Of, without a range check. Timers and
 * delayed fades run in round_, so that rebuilding the round cancels them before their figures go.
 */
#include "game/view/MonsterView.hpp"

#include <fmt/format.h>

#include "game/BattleEffects.hpp"
#include "platform/Files.hpp"
#include "platform/Random.hpp"
#include "rules/utils/MonsterUtils.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"
#include "ui/common/UiUtils.hpp"

namespace game::view {
namespace {

using platform::Point;
using platform::Ref;

constexpr double kScale = 0.9, kLungeScale = 1.2;
constexpr double kGroundY = 260;
constexpr double kLungeMs = 100, kLungeHoldMs = 250;
constexpr double kEnterMs = 500, kHudEnterMs = 1000;
constexpr double kBarMs = 650, kBarFadeMs = 1150;
constexpr double kEmptyBar = 0.01;
constexpr double kShakeMs = 500;
constexpr int kShakeReach = 5;

constexpr double kLabelSize = 20;
constexpr int kAlarmCD = 2;
constexpr double kPulseMs = 1000, kPulseScale = 1.2;
constexpr platform::Colour kAlarm{255, 0, 0};
constexpr double kIconSize = 30;
/// Where a boss's entrance plays, over the monster.
constexpr double kBossEntranceY = 135;

// One line of the column at the right edge: which count to read, through a pointer to the
// SkillCounters member, and where and in what colour to write it. ShowStatus matches kCounters to
// counters_ by index, so both must keep the same order.
struct Counter {
  int SkillCounters::*turns;
  double y;
  platform::Colour colour;
};
constexpr double kCounterX = APP_WIDTH - 25;
constexpr std::array<Counter, 4> kCounters{{
    {&SkillCounters::buffAtk, 70, {255, 215, 0}},
    {&SkillCounters::freeze, 85, {135, 206, 250}},
    {&SkillCounters::ignite, 100, {255, 69, 0}},
    {&SkillCounters::petrify, 115, {112, 128, 144}},
}};

std::string BarPiece(std::string_view piece, Element element) {
  // An element outside the range from Fire to Dark borrows the dark pieces.
  const bool hasBar = element >= Element::Fire && element <= Element::Dark;
  const std::string name = utils::Lower(std::string(EntryOf(hasBar ? element : Element::Dark).name));
  return RESOURCE_UI_PATH + fmt::format("monsterhpbar_{}_{}.png", piece, name);
}

}  // namespace

MonsterView::MonsterView(const BattleContext& context, std::function<void(int)> onTap)
    : monsterGroup_(context.stage.AddGroup()),
      monsterHPGroup_(context.stage.AddGroup()),
      monsterCDGroup_(context.stage.AddGroup()),
      state_(context.state),
      effects_(context.effects),
      random_(context.random),
      data_(context.data),
      resources_(context.resources),
      decorations_(context.decorations),
      onTap_(std::move(onTap)),
      round_(context.scheduler) {}

MonsterView::~MonsterView() {
  for (const platform::Group& group : {monsterGroup_, monsterHPGroup_, monsterCDGroup_}) group.Remove();
}

void MonsterView::BuildRound() {
  // The old timers hold slots and labels of the last round, so they are cancelled before the
  // figures are cleared. shaking_ is emptied too, or the next shake would also move last round's
  // slots.
  round_.Cancel();
  shaking_.clear();
  figures_ = {};
  counters_.clear();
  for (const platform::Group& group : {monsterGroup_, monsterHPGroup_, monsterCDGroup_}) group.RemoveChildren();
  auras_ = monsterGroup_.AddGroup();

  for (const BattleMonster& monster : state_.monsters) {
    if (monster.IsLive()) AddPicture(monster);
  }
  // The order matters: LayOut needs the sizes of all the pictures, and AddHud needs the boxes that
  // LayOut works out.
  LayOut();
  utils::MonsterUtils kinds(data_);
  kinds.load(state_.setup.instanceID);
  for (const BattleMonster& monster : state_.monsters) {
    if (!monster.IsLive()) continue;
    AddHud(Of(monster.index), monster.colourtype);
    const utils::MonsterAnim* idle = kinds.getMonsterAnim(monster.pngfile);
    if (!idle) continue;
    decorations_.PlayAnimationOnTarget(Of(monster.index).sprite, {.type = idle->type,
                                                                  .duration = idle->duration,
                                                                  .speed = idle->speed,
                                                                  .auto_repeat = idle->autoRepeat,
                                                                  .repeat_interval = idle->repeat_interval});
  }
  for (const Counter& counter : kCounters) {
    counters_.push_back(monsterCDGroup_.AddText("", {kCounterX, counter.y},
                                                {.size = kLabelSize, .colour = counter.colour, .embossed = true}));
  }
  ShowStatus();
  UpdateCDLabels();
}

void MonsterView::AddPicture(const BattleMonster& monster) {
  Figure& figure = Of(monster.index);
  if (const std::string aura = RESOURCE_PETS_PATH + monster.pngfile + "_aura.png"; resources_.Exists(aura)) {
    figure.aura = auras_.AddImage(aura);
    figure.aura.SetScale(kScale);
    figure.aura.SetAlpha(0);
  }
  const platform::Image sprite = Of(monster.index).sprite =
      monsterGroup_.AddImage(RESOURCE_PETS_PATH + monster.pngfile + ".png");
  sprite.SetScale(kScale);
  sprite.SetAlpha(0);
  // Every phase is consumed, but only the end of a touch counts as a tap.
  sprite.OnTouch([this, slot = monster.index](const platform::Touch& touch) {
    if (touch.phase == platform::Phase::Ended) onTap_(slot);
    return true;
  });
}

/// Side by side, with the middle monster, or the gap between the middle two, at the centre.
void MonsterView::LayOut() {
  std::vector<Figure*> row;
  double x = 0;
  for (Figure& figure : figures_) {
    if (!figure.sprite) continue;
    figure.box = {x, kGroundY - figure.sprite.Height() * kScale, x + figure.sprite.Width() * kScale, kGroundY};
    x = figure.box.right;
    row.push_back(&figure);
  }
  if (row.empty()) return;
  // For widths of 100, 200 and 100 the middle box is centred at 200, so the row shifts by
  // APP_WIDTH / 2 - 200. For two of 100 and 200 the gap is at 100, the second box's left edge, and
  // the shift is APP_WIDTH / 2 - 100.
  const platform::Box middle = row[row.size() / 2]->box;
  const double shift = APP_WIDTH / 2 - (row.size() % 2 == 1 ? middle.Centre().x : middle.left);
  for (Figure* figure : row) {
    figure->box.left += shift;
    figure->box.right += shift;
    figure->place = figure->box.Centre();
    figure->sprite.MoveTo(figure->place);
    if (figure->aura) figure->aura.MoveTo(figure->place);
  }
}

// The bar spans the picture's bottom edge, its caps within it.
void MonsterView::AddHud(Figure& figure, Element element) {
  const Point left{figure.box.left, kGroundY}, right{figure.box.right, kGroundY};
  figure.bar = monsterHPGroup_.AddGroup();
  const platform::Image frame = figure.bar.AddImage(RESOURCE_UI_PATH + "monsterhpbar_center.png");
  frame.SetSize({figure.box.Width(), frame.Height()});
  frame.Place(Ref::Left, left);
  figure.fill = figure.bar.AddImage(BarPiece("center", element));
  figure.bar.AddImage(RESOURCE_UI_PATH + "monsterhpbar_right.png", right, Ref::Right);
  figure.leftCap = figure.bar.AddImage(BarPiece("left", element), left, Ref::Left);
  // Sizes and places the fill and records the element, so that ShowStatus redoes this only after a
  // change.
  ShowElement(figure, element);

  figure.icons = monsterHPGroup_.AddGroup();
  figure.cdLabel =
      monsterCDGroup_.AddText("", {figure.place.x, figure.box.top}, {.size = kLabelSize, .embossed = true});
  for (const platform::Object& part : std::array<platform::Object, 3>{figure.bar, figure.icons, figure.cdLabel})
    part.SetAlpha(0);
}

void MonsterView::ShowElement(Figure& figure, Element element) const {
  figure.barElement = element;
  figure.leftCap.SetPath(BarPiece("left", element));
  figure.fill.SetPath(BarPiece("center", element));
  // From under the middle of the left cap to under the right one.
  const Point start{figure.box.left + figure.leftCap.Width() / 2, kGroundY};
  // With a box from 0 to 100 and a cap 20 wide, the fill starts at 10 and is 90 wide.
  figure.fill.SetSize({figure.box.right - start.x, figure.fill.Height()});
  figure.fill.Place(Ref::Left, start);
}

// The bar, icons and label are brought in by the picture's onStart, which ties them to the same
// delay. Their fade takes twice as long, 1000 ms against 500.
void MonsterView::Enter(int slot, double delay) {
  const auto bringIn = [this, slot] {
    const Figure& figure = Of(slot);
    figure.sprite.ToFront();
    for (const platform::Object& part : std::array<platform::Object, 3>{figure.bar, figure.icons, figure.cdLabel}) {
      part.Animate({.time = kHudEnterMs, .alpha = 1});
    }
  };
  round_.Animate(Of(slot).sprite, {.time = kEnterMs, .delay = delay, .alpha = 1, .onStart = bringIn});
  if (Of(slot).aura) round_.Animate(Of(slot).aura, {.time = kEnterMs, .delay = delay, .alpha = 1});
}

void MonsterView::ShowAtOnce(int slot) const {
  const Figure& figure = Of(slot);
  for (const platform::Object& part :
       std::array<platform::Object, 4>{figure.sprite, figure.bar, figure.icons, figure.cdLabel}) {
    part.SetAlpha(1);
  }
  if (figure.aura) figure.aura.SetAlpha(1);
}

void MonsterView::ShowStatus() {
  for (const BattleMonster& monster : state_.monsters) {
    if (monster.monsterID == 0) continue;
    Figure& figure = Of(monster.index);
    // Both checks compare with what the figure last showed, so unchanged bars and icons are not
    // rebuilt.
    if (figure.barElement != monster.colourtype) ShowElement(figure, monster.colourtype);
    if (figure.shownIcons != monster.effectImages) ShowIcons(figure, monster.effectImages);
  }
  for (std::size_t i = 0; i < counters_.size(); ++i) {
    const int turns = state_.counters.*kCounters[i].turns;
    counters_[i].Set(std::to_string(turns));
    counters_[i].SetVisible(turns != 0);
  }
}

void MonsterView::ShowIcons(Figure& figure, const std::vector<EffectType>& icons) {
  figure.shownIcons = icons;
  figure.icons.RemoveChildren();
  // Icons start one icon's height below the label. With top at 160, four icons get a pitch of (260
  // - 160) / 5 = 20 and overlap by 10, while two would get 33 and are held to 30. Adding 1 to the
  // count keeps the last icon's centre above the ground line, and an empty column from dividing by
  // zero.
  const double top = figure.cdLabel.Y() + kIconSize;
  for (const bool onLeft : {true, false}) {
    std::vector<EffectType> column;
    for (const EffectType type : icons) {
      if (IconOf(type).onLeft == onLeft && std::ranges::count(column, type) == 0) column.push_back(type);
    }
    // On a small monster they overlap rather than run into the HP bar.
    const double pitch = std::min(kIconSize, (kGroundY - top) / static_cast<double>(column.size() + 1));
    Point at{onLeft ? figure.box.left + kIconSize / 2 : figure.box.right - kIconSize / 2, top};
    for (const EffectType type : column) {
      figure.icons.AddImage(RESOURCE_UI_PATH + IconOf(type).png, at).SetSize({kIconSize, kIconSize});
      at.y += pitch;
    }
  }
}

void MonsterView::UpdateHPBars() {
  for (const BattleMonster& monster : state_.monsters) {
    if (!monster.IsLive()) continue;
    Figure& figure = Of(monster.index);
    // A new change replaces the one still running, so two never pull at the same fill. At 300 of
    // 400 HP the fill goes to a scale of 0.75.
    figure.barChange.Cancel();
    if (monster.HasHP()) {
      figure.barChange = figure.fill.Animate({.time = kBarMs, .xScale = monster.currentHP / monster.maxHP});
    } else {
      // Without HP the fill shrinks and fades in 650 ms while the whole bar fades in 1150. The
      // bar's other fades are cancelled first, since one from Enter would pull its alpha back
      // towards 1.
      figure.barChange = figure.fill.Animate({.time = kBarMs, .alpha = 0, .xScale = kEmptyBar});
      figure.bar.CancelAnimations();
      figure.bar.Animate({.time = kBarFadeMs, .alpha = 0});
    }
  }
}

// A label turns red and pulses once its count is 2 or less, and an active pulse is not started
// again. With a maximum of 5, the counts 2 and 1 keep one pulse and 5 ends it. A restart at 4 ends
// it only if restartedSlot names the monster; the default 0 matches none, as slots count from 1.
void MonsterView::UpdateCDLabels(int restartedSlot) {
  if (state_.hp.currHP < 0) return;
  for (const BattleMonster& monster : state_.monsters) {
    if (monster.monsterID == 0) continue;
    Figure& figure = Of(monster.index);
    figure.cdLabel.Set(fmt::format("CD {}", monster.currentCD));
    const bool restarted = monster.index == restartedSlot && monster.currentCD > kAlarmCD;
    if (monster.currentCD <= kAlarmCD && !figure.pulse.Active()) {
      StartPulse(figure);
    } else if (restarted || monster.currentCD == monster.maxCD) {
      figure.cdLabel.SetColour(platform::kWhite);
      figure.pulse.Cancel();
    }
  }
}

void MonsterView::StartPulse(Figure& figure) {
  figure.cdLabel.SetColour(kAlarm);
  // Each beat is 500 ms of growing and 500 of shrinking, so it ends as the next begins.
  figure.pulse = round_.Every(kPulseMs, [label = figure.cdLabel] {
    label.Animate({.time = kPulseMs / 2, .scale = kPulseScale});
    label.Animate({.time = kPulseMs / 2, .delay = kPulseMs / 2, .scale = 1});
  });
}

// The monster is at full size after 100 ms, when atFullSize is called, stays so until 350 and is
// back at 450. The callback waits in round_, so a new round drops it.
void MonsterView::Lunge(int slot, platform::Callback atFullSize) {
  const platform::Image sprite = Of(slot).sprite;
  sprite.ToFront();
  sprite.Animate({.time = kLungeMs, .scale = kLungeScale});
  sprite.Animate({.time = kLungeMs, .delay = kLungeMs + kLungeHoldMs, .scale = kScale});
  if (atFullSize) round_.After(kLungeMs, std::move(atFullSize));
}

void MonsterView::Shake(int slot) {
  shaking_.insert(slot);
  if (!shake_.Active()) {
    // One frame task moves every shaking monster. Offsets of up to 5 on each axis are added to the
    // resting place, not to the last position, so a picture cannot drift away.
    shake_ = round_.EachFrame([this] {
      const auto offset = [this] { return static_cast<double>(random_.Between(-kShakeReach, kShakeReach)); };
      for (const int each : shaking_) Of(each).sprite.MoveTo(PlaceOf(each) + Point{offset(), offset()});
    });
  }
  round_.After(kShakeMs, [this] {
    shake_.Cancel();
    for (const int each : std::exchange(shaking_, {})) Of(each).sprite.MoveTo(PlaceOf(each));
  });
}

void MonsterView::ShowBossEntrance(int slot, bool alone) const {
  const Point at{PlaceOf(slot).x, kBossEntranceY};
  alone ? effects_.showBossEnter(at, monsterGroup_) : effects_.showBossEnterMulti(at, monsterGroup_);
}

void MonsterView::ShowDeath(int slot, const std::optional<LootDrop>& loot) const {
  effects_.showDeath(PlaceOf(slot), loot, monsterGroup_);
}

void MonsterView::ShowSkill(int slot, std::string_view name) const {
  effects_.showMonsterSkill({state_.MonsterAt(slot).monsterSkillID, PlaceOf(slot)}, monsterHPGroup_, name);
}

void MonsterView::ShowExplosion(int slot, Element element) const {
  effects_.showExplode(PlaceOf(slot), element, monsterHPGroup_);
}

void MonsterView::ShowTarget(int slot) const { effects_.showTarget(true, PlaceOf(slot), monsterHPGroup_); }

void MonsterView::HideTarget() const { effects_.showTarget(false, {}, monsterHPGroup_); }

void MonsterView::HideBars() const { monsterHPGroup_.SetVisible(false); }

void MonsterView::Remove(int slot) const {
  const Figure& figure = Of(slot);
  figure.sprite.Remove();
  figure.aura.Remove();
  figure.icons.Remove();
  // The label is only hidden, because UpdateCDLabels goes on setting it for any slot whose
  // monsterID is not 0.
  figure.cdLabel.SetVisible(false);
}

}  // namespace game::view
