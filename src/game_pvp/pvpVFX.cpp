/*
 * Plays the replay's effects on a layer of its own, between load and destroy. Timed steps run in
 * one scope, so that destroy can cancel them together. Rolling numbers are kept in a list that the
 * scope goes through each frame, and an entry leaves it when its count ends. The longer effects
 * are chains in which the end of one animation starts the next, and the last one calls onDone.
 */
#include "game_pvp/pvpVFX.hpp"

#include <numbers>

#include "core/localdata/LocalData.hpp"
#include "game_pvp/Elements.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"

namespace game_pvp {
namespace {

using namespace platform;

constexpr Point kCentre{APP_WIDTH / 2, APP_HEIGHT / 2};

Sheet GlossSheet() { return {RESOURCE_VFX_PATH + "petportrait_gloss.png", 50, 50, 8}; }

Sheet BreakSheet(int colour) {
  return {RESOURCE_VFX_PATH + fmt::format("ballbreak_{}.png", ElementOf(colour).burst), 50, 50, 10};
}

Sheet ShotSheet(int colour, bool flipped) {
  return {RESOURCE_VFX_PATH + fmt::format("projectile_{}{}.png", ElementOf(colour).shot, flipped ? "_flip" : ""), 200,
          200, 10};
}

/// A piece of the skill banner: it comes in from transparent, is held, goes out and is removed.
void PassThrough(const Object& piece, Tween in, Tween out, double s) {
  constexpr double kMoveMs = 500, kHoldMs = 1000;
  in.time = out.time = kMoveMs * s;
  out.delay = kHoldMs * s;
  in.alpha = 1;
  out.onComplete = [piece, then = out.onComplete] {
    piece.Remove();
    if (then) then();
  };
  // This copies out, so it has to come after the last change to it.
  in.onComplete = [piece, out] { piece.Animate(out); };
  piece.SetAlpha(0);
  piece.Animate(in);
}

/// Brings an image to its place from just beyond the left or the right edge.
void SlideIn(const Object& image, bool fromRight, double time, Callback onComplete = {}) {
  // The image must already stand at its final place, since its x is read as the goal before it is
  // moved off the screen.
  const double place = image.X();
  image.SetX(fromRight ? APP_WIDTH + image.Width() / 2 : -image.Width() / 2);
  image.Animate({.time = time, .x = place, .easing = easing::OutQuad, .onComplete = std::move(onComplete)});
}

}  // namespace

pvpVFX::pvpVFX(App& app) : Module(app), scope_(Scheduler()), explosions_(Platform()) {}

void pvpVFX::load(const Group& parent) {
  constexpr int kPreloadAll = 3;
  layer_ = parent.AddGroup();
  // The handles are held until destroy, so that the sheets stay loaded between the effects that
  // use them.
  const auto keep = [this](const Sheet& sheet) { sheets_.push_back(Platform().display.Preload(sheet.path)); };
  keep(GlossSheet());
  for (int colour = 1; colour <= kHeart; ++colour) {
    keep(BreakSheet(colour));
    keep(ShotSheet(colour, false));
    keep(ShotSheet(colour, true));
  }
  scope_.EachFrame([this] { std::erase_if(rolling_, [this](const Rolling& each) { return !Advance(each); }); });
  explosions_.load(Local().preload_option == kPreloadAll);
}

void pvpVFX::destroy() {
  // The scope goes first, so that no timed step runs while the rolls, sheets and layer are taken
  // down.
  scope_.Cancel();
  rolling_.clear();
  sheets_.clear();
  explosions_.destroy();
  layer_.Remove();
}

void pvpVFX::addExpand(const ui::Label& text, Roll roll) {
  // The text may still be fading from its last roll, or be hidden because it has never rolled.
  text.CancelAnimations();
  text.SetAlpha(1);
  auto entry = std::ranges::find(rolling_, text, &Rolling::text);
  // A roll that starts again keeps its home, or a text caught in mid-hop would stay up there.
  if (entry == rolling_.end()) entry = rolling_.insert(entry, {text, text.Position()});
  entry->start = scope_.Milliseconds();
  entry->roll = std::move(roll);
  // Shows the 0 at once, without waiting for the next frame. The first step cannot end the roll,
  // so its result is not needed.
  Advance(*entry);
}

bool pvpVFX::Advance(const Rolling& rolling) const {
  constexpr double kRadiansPerMs = 0.005, kHeadStartMs = 100, kHop = 65;
  const auto& [text, home, start, roll] = rolling;
  const double t = scope_.Milliseconds() - start;
  // The angle starts at 0.5 and reaches pi after about 528 ms, when the count ends. The head start
  // makes a hopping number begin about 31 units up.
  const double angle = (t + kHeadStartMs) * kRadiansPerMs;
  text.ToFront();
  // By the angle and not the height, which is above the ground again after one long frame.
  if (angle <= std::numbers::pi) {
    // A roll to 1000 shows 477 after 300 ms. It gets to about 84 percent of the total before the
    // end sets the exact number.
    text.Set(roll.prefix + Whole(std::floor(t * roll.to * kRadiansPerMs / std::numbers::pi)));
    text.MoveTo({home.x, roll.isStatic ? home.y : home.y - kHop * std::sin(angle)});
    return true;
  }
  text.Set(roll.prefix + Whole(roll.to));
  text.MoveTo(home);
  // The first half of the hide time is a wait and the second the fade: 1000 ms gives 500 of each.
  if (roll.hideTime > 0) text.Animate({.time = roll.hideTime / 2, .delay = roll.hideTime / 2, .alpha = 0});
  return false;
}

void pvpVFX::showPetPortraitGloss(const Portrait& portrait) const {
  constexpr double kGlossMs = 300;
  const Sprite gloss = layer_.AddSprite(GlossSheet(), {.time = kGlossMs}, portrait.picture.Position());
  gloss.SetScale(2);
  gloss.PlayAndRemove();
}

void pvpVFX::trailEffect(Point from, Point to, int colour, bool withExplosion) {
  constexpr double kFlightMs = 250, kScalePerUnit = 0.0055;
  const Point way = to - from;
  // The shot is one sprite, centred between the two points and stretched to span them; over 200
  // units its scale is 1.1.
  const double scale = std::hypot(way.x, way.y) * kScalePerUnit;
  const Sprite shot = layer_.AddSprite(ShotSheet(colour, way.y > 0), {.time = kFlightMs}, (from + to) * 0.5);
  shot.SetScale(way.x < 0 ? -scale : scale, way.y > 0 ? -scale : scale);
  // A shot straight up has an angle of -90 degrees, so the 90 added leaves the sprite unrotated.
  shot.SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi + 90);
  // Without an explosion the sound is left to the caller, so that showBallBreakVFX plays it once
  // for all of its shots.
  if (withExplosion) Play("projectileTrail");
  shot.PlayAndRemove([=, this] {
    if (withExplosion) explosions_.show(to, ElementOf(colour).name, layer_);
  });
}

void pvpVFX::showBallBreakVFX(const Sprite& cell, std::vector<Portrait> targets, double s, Callback onDone) {
  constexpr double kSwellMs = 200, kBurstMs = 300, kAfterMs = 200;
  // Colour and place are read now, so the later steps do not depend on what becomes of the cell.
  const int colour = cell.Frame();
  const Point at = cell.Position();
  const Sprite burst = layer_.AddSprite(BreakSheet(colour), {.time = kBurstMs * s}, at);
  burst.SetScale(2);
  burst.SetVisible(false);
  const auto fly = [=, this] {
    for (const Portrait& target : targets) trailEffect(at, target.picture.Position(), colour, false);
    Play("projectileTrail");
    // The wait runs from the launch and shrinks with s, while the flight is a fixed 250 ms, so
    // onDone comes before the shots have ended. It also comes when there are no targets.
    scope_.After(kAfterMs * s, onDone);
  };
  // The cell is the caller's and does not lie on the layer, so its animation runs in the scope,
  // where destroy can stop it. It is left transparent and swollen.
  scope_.Animate(cell, {.time = kSwellMs * s, .alpha = 0, .scale = 1.5, .onComplete = [=] {
                          burst.SetVisible(true);
                          burst.PlayAndRemove(fly);
                        }});
}

void pvpVFX::showPetAttackVFX(const Portrait& attacker, const Portrait& target, int side, double s) {
  constexpr double kHopMs = 100, kHop = 20;
  // Runs at the top of the hop, so the shot leaves from the raised portrait.
  const auto shoot = [=, this] {
    trailEffect(attacker.picture.Position(), target.picture.Position(), attacker.eleType, true);
    scope_.Animate(attacker.picture, {.time = kHopMs * s, .delay = 1, .y = attacker.restY});
  };
  scope_.Animate(attacker.picture,
                 {.time = kHopMs * s, .y = attacker.restY + (side == 1 ? -kHop : kHop), .onComplete = shoot});
}

void pvpVFX::showPetSkillIntro(int side, const PvPPetStats& pet, double s, Callback onDone) const {
  constexpr Size kBand{650, 100};
  constexpr double kRunMs = 2000, kZoom = 10;
  const utils::PetUtils pets = Pets();
  const utils::PetSkill* skill = pets.GetPetSkill(pet.id);
  const double y = APP_HEIGHT * (side == 1 ? 0.8 : 0.2);
  const auto gold = [this](std::string_view text, Point at, double size) {
    return layer_.AddText(text, at, {.size = size, .colour = {255, 223, 0}, .embossed = true});
  };

  const Rect band =
      layer_.AddRect({APP_WIDTH, y - kBand.height / 2, APP_WIDTH + kBand.width, y + kBand.height / 2}, {139, 0, 0});
  band.SetOutline(3, kBlack);
  // Only the band carries onDone, so it runs once, 2000 ms times s after the start, whether or not
  // the pet has a skill.
  PassThrough(band, {.x = kCentre.x}, {.x = 0, .onComplete = std::move(onDone)}, s);

  const Image figure = layer_.AddImage(pets.GetPetImgPath(pet.id), {0, y});
  PassThrough(figure, {.x = figure.Width() / 2}, {.x = APP_WIDTH, .alpha = 0}, s);
  PassThrough(gold(pets.GetPetName(pet.id), {0, y - 20}, 30), {.x = kCentre.x}, {.x = APP_WIDTH, .alpha = 0}, s);
  if (!skill) return;

  const ui::Label name = gold(skill->name, {kCentre.x, y + 20}, 30);
  name.SetScale(kZoom);
  PassThrough(name, {.scale = 1}, {.alpha = 0, .scale = kZoom}, s);

  const ui::Label upper = gold(skill->description, {0, y - 60}, 20);
  const double beyond = upper.Width() / 2;
  const ui::Label lower = gold(skill->description, {APP_WIDTH + beyond, y + 60}, 20);
  // The description takes 2000 ms times s to cross, as long as the band is there. The lower line
  // goes the other way.
  upper.Animate({.time = kRunMs * s, .x = APP_WIDTH + beyond, .onComplete = [upper] { upper.Remove(); }});
  lower.Animate({.time = kRunMs * s, .x = -beyond, .onComplete = [lower] { lower.Remove(); }});
}

void pvpVFX::ShowDeathMatchFire(Point at) const {
  constexpr double kBurnMs = 2000, kGrowMs = 500, kRise = 70;
  // The fire hangs on the layer's parent, so removing the layer does not take it away; it goes
  // when its 2000 ms have played.
  const Sprite fire = layer_.Parent().AddSprite({RESOURCE_VFX_PATH + "combo_counterbg_tier1.png", 25, 25, 149},
                                                {.time = kBurnMs}, {at.x, at.y - kRise});
  fire.SetAlpha(0);
  fire.Animate({.time = kGrowMs, .alpha = 0.7, .xScale = 20, .yScale = 16});
  fire.PlayAndRemove();
}

void pvpVFX::showGameWon(Callback onDone) {
  constexpr double kCatMs = 300, kBannerMs = 500, kHaloMs = 2000, kMsPerDegree = 10, kBannerDrop = 150;
  const Group pieces = layer_.AddGroup();
  // The halo is added before the cat and the banner, though it appears only when the banner has
  // arrived.
  const Image halo = pieces.AddImage(RESOURCE_VFX_PATH + "halo.png", kCentre);
  halo.SetVisible(false);
  halo.SetScale(0.1);
  const auto hideGameWon = [=] {
    pieces.Remove();
    onDone();
  };
  SlideIn(pieces.AddImage(RESOURCE_UI_PATH + "gamewon_cat.png", kCentre), true, kCatMs);
  SlideIn(pieces.AddImage(RESOURCE_UI_PATH + "gamewon_victory.png", kCentre + Point{0, kBannerDrop}), false, kBannerMs,
          [=] {
            halo.SetVisible(true);
            // The halo turns by 200 degrees in its 2000 ms. With the banner's 500 ms before it,
            // onDone comes after about 2500 ms.
            halo.Animate({.time = kHaloMs, .scale = 2, .rotation = kHaloMs / kMsPerDegree, .onComplete = hideGameWon});
          });
  Play("gameWon");
}

void pvpVFX::showGameLost(Callback onDone) {
  constexpr double kCatMs = 400, kPauseMs = 400, kClawMs = 250;
  const Group pieces = layer_.AddGroup();
  const auto hideGameLost = [=] {
    pieces.Remove();
    onDone();
  };
  const auto scratch = [=, this] {
    const Sprite claw =
        pieces.AddSprite({RESOURCE_VFX_PATH + "gamelost_claw.png", 400, 400, 5}, {.time = kClawMs}, kCentre);
    claw.OnEnd([=, this] { scope_.After(kPauseMs, hideGameLost); });
    // Play leaves the claw marks standing for the pause, and they go with the group. Cat, pause,
    // claw and pause add up to about 1450 ms.
    claw.Play();
  };
  SlideIn(pieces.AddImage(RESOURCE_UI_PATH + "gamelost_cat.png", kCentre), true, kCatMs,
          [=, this] { scope_.After(kPauseMs, scratch); });
  Play("gameLost");
}

}  // namespace game_pvp
