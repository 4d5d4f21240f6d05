/*
 * Builds the replay board and takes it down again. Everything hangs under layers_, which is
 * clipped to the screen, with the fixed pictures in its child board_. SetUp starts with Destroy,
 * so the same object can show one fight after another, and it raises playing_ last. That flag lets
 * rounds and the skip button work until an end image or Destroy drops it through DropRoutine.
 */
#include "game_pvp/pvp_visual.hpp"

#include "game_pvp/Elements.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace game_pvp {
namespace {

using namespace platform;

constexpr Point kRoundAt{500, 450};

std::string SpeedImage(int speed) { return UI_ASSETS_PATH + fmt::format("pvp/battle/X{}.png", speed); }

// There is no default case, so a compiler can point out a kind added later. petDebuffDef leaves
// the switch for the last return.
std::string_view IconOf(EffectKind kind) {
  switch (kind) {
    case EffectKind::petBuffAtk:
      return "effect_arrow_gold.png";
    case EffectKind::petPoison:
      return "effect_skull.png";
    case EffectKind::petRetaliate:
      return "effect_ricochet.png";
    case EffectKind::petBuffDef:
      return "effect_shield_gold.png";
    case EffectKind::petDebuffDef:
      break;
  }
  return "effect_shield_broken.png";
}

void AddBackdrop(const Group& board, int picture) {
  constexpr Size kHalf{APP_WIDTH, 500};
  for (const double y : {250, 650}) board.AddImage(RESOURCE_UI_PATH + "board.png", {APP_WIDTH / 2, y}).SetSize(kHalf);
  board.AddImage(RESOURCE_UI_PATH + fmt::format("bg{:02}.png", picture), {APP_WIDTH / 2, 440}).SetYScale(0.83);
}

}  // namespace

// The sides' bars are built from effects_ and scope_, so both members must stay declared before
// side1_ and side2_.
pvp_visual::pvp_visual(App& app)
    : Module(app),
      scope_(Scheduler()),
      effects_(app),
      side1_{1, {effects_, scope_, Random()}},
      side2_{2, {effects_, scope_, Random()}} {}

void pvp_visual::SetUp(const PvPTeamState& team1State, const PvPTeamState& team2State, const PvPTeamRecord& team1,
                       const PvPTeamRecord& team2, Callback onSkip) {
  constexpr int kBackgrounds = 10;
  Destroy();
  layers_ = Stage().AddGroup();
  layers_.SetClip({0, 0, APP_WIDTH, APP_HEIGHT});
  board_ = layers_.AddGroup();
  AddBackdrop(board_, Random().Between(1, kBackgrounds));
  // PlayRoundVisual counts up before it writes the label, so the first round shown is 1.
  round_ = 0;
  board_.AddImage(UI_ASSETS_PATH + "pvp/battle/round.png", kRoundAt);
  roundLabel_ = board_.AddText("倒數40回合", kRoundAt, {.size = 30, .maxWidth = 176});
  effects_.load(layers_);

  side1_.reel.createPrizeSpinCircles(board_, 550);
  side2_.reel.createPrizeSpinCircles(board_, -50);
  AddPortraits(side1_, team1State);
  AddPortraits(side2_, team2State);
  side1_.bar.addPlayerBar(board_, 200, team1State.playerStats.maxHP);
  side2_.bar.addPlayerBar(board_, -90, team2State.playerStats.maxHP);
  AddNamePlate(team1, {430, 870});
  AddNamePlate(team2, {430, 50});
  AddAnimationButton();
  AddSkipButton(std::move(onSkip));
  playing_ = true;
}

// Centres the row: five pets take 540, the first standing 54 from the row's left edge and the
// fifth 486. Skills look portraits up by index - 1, so petStats must come in index order, from 1
// and without gaps.
void pvp_visual::AddPortraits(Side& side, const PvPTeamState& state) {
  constexpr double kPitch = 108, kScale = 0.95;
  const double y = side.team == 1 ? 530 : 360;
  const double left = (APP_WIDTH - kPitch * static_cast<double>(state.petStats.size())) / 2;
  // Destroy removes the pictures but leaves these lists filled with handles to the old board.
  side.portraits.clear();
  side.icons.clear();
  for (const PvPPetStats& pet : state.petStats) {
    const Group picture = board_.AddGroup({left + kPitch * (pet.index - 0.5), y});
    picture.AddImage(UI_ASSETS_PATH + "heroList/icon_bg.png");
    picture.AddImage(Pets().GetPetPortaitPath(pet.id));
    picture.SetScale(kScale);
    // Sits on the portrait's top edge, and stays empty until a round writes a number there.
    const ui::Label damage =
        board_.AddText("", {picture.X(), y - PORTRAIT_SIZE * kScale / 2},
                       {.size = 30, .colour = ElementOf(pet.eleType).textColour, .embossed = true});
    side.portraits.push_back({picture, damage, pet.eleType, y});
  }
}

void pvp_visual::AddNamePlate(const PvPTeamRecord& team, Point at) const {
  constexpr Point kBadgeOffset{-160, -4}, kNameOffset{12, 0};
  board_.AddImage(UI_ASSETS_PATH + "pvp/battle/nickname.png", at);
  ui::setRankNameColor(board_.AddText(team.nickname, at + kNameOffset, {.size = 40, .embossed = true, .maxWidth = 260}),
                       team.pvp_rank);
  board_.AddImage(UI_ASSETS_PATH + fmt::format("pvp/grades/lv{}.png", team.pvp_rank), at + kBadgeOffset).SetScale(0.7);
}

void pvp_visual::AddAnimationButton() {
  constexpr int kTopSpeed = 3;
  speed_ = 1;
  const Image button = board_.AddImage(SpeedImage(speed_), {0, APP_HEIGHT}, Ref::BottomLeft);
  button.OnTouch([this, button](const Touch& touch) {
    if (touch.phase != Phase::Began) return true;
    // Goes 1, 2, 3 and back to 1. Steps read speed_ when they run, so a tap also affects the rest
    // of a round already planned.
    speed_ = speed_ % kTopSpeed + 1;
    button.SetPath(SpeedImage(speed_));
    return true;
  });
}

void pvp_visual::AddSkipButton(Callback onSkip) {
  const Image button = board_.AddImage(UI_ASSETS_PATH + "pvp/battle/skip.png", {0, 0}, Ref::TopLeft);
  button.OnTouch([this, button, onSkip = std::move(onSkip)](const Touch& touch) {
    // Once an end image has begun, playing_ is false and a touch no longer skips.
    if (touch.phase != Phase::Ended || !playing_) return true;
    button.SetAlpha(0);
    onSkip();
    return true;
  });
}

void pvp_visual::addEffectIcon(Side& side, EffectKind kind) const {
  constexpr double kPitch = 50;
  // The size is taken before the new icon is stored, so the first icon is 50 from the edge and the
  // second 100. Side 1 fills from the left and side 2 from the right.
  const double offset = kPitch * static_cast<double>(side.icons.size() + 1);
  const Point corner = side.team == 1 ? Point{offset, 600} : Point{APP_WIDTH - offset, 250};
  side.icons[kind] = board_.AddImage(RESOURCE_UI_PATH + IconOf(kind), corner, Ref::TopRight);
}

void pvp_visual::ShowRoundLabel() {
  // Were PVP_DM_ROUND 40, round 1 would give -39 and count down from 40, round 40 would show 1,
  // and round 41 would be the first of overtime.
  const double overtime = round_ - Constant("PVP_DM_ROUND");
  if (overtime > 0) effects_.ShowDeathMatchFire(kRoundAt);
  roundLabel_.Set(overtime > 0 ? "驟死戰" + Whole(overtime) + "回合" : "倒數" + Whole(1 - overtime) + "回合");
}

void pvp_visual::showGameWon(Callback onDone) {
  // Drops the steps still waiting, so that the rest of the round does not play behind the end
  // image. Animations already running are left to finish.
  DropRoutine();
  effects_.showGameWon(std::move(onDone));
}

void pvp_visual::showGameLost(Callback onDone) {
  DropRoutine();
  effects_.showGameLost(std::move(onDone));
}

// SetUp calls this even before a first board exists, so each step must cope with nothing having
// been built. Removing layers_ takes board_ and all its pictures along. pending_ is left as it is,
// because PlayRoundVisual resets it.
void pvp_visual::Destroy() {
  DropRoutine();
  scope_.Cancel();
  effects_.destroy();
  layers_.Remove();
}

}  // namespace game_pvp
