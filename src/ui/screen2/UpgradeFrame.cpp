/*
 * Feeds chosen heroes to a target and animates the experience it gains. The board shows two
 * columns, the present state and the one predicted from the chosen foods, and GenerateTargetInfo
 * redraws both. Feed posts the request; OnFed first updates the local data, then lets StartRuns
 * fill the bar level by level. During the runs the data is already final, so DrawCurrent shows the
 * level kept in runs_ instead. StopUpgradeEffect ends that state and returns the board to the real
 * values.
 */
#include "ui/screen2/UpgradeFrame.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Scenes.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/PanelHeroList.hpp"
#include "ui/common/uiVFX.hpp"
#include "ui/login/GameStart.hpp"
#include "ui/screen2/lvlupanimation.hpp"

namespace ui::screen2 {
namespace {

constexpr Point kPortraitBackgroundAt{74, 223}, kPortraitAt{74, 205}, kBoardAt{370, 223};
constexpr double kCurrentLeft = 168, kPredictedLeft = 392, kColumnWidth = 180;
constexpr double kFirstLineY = 106, kLineHeight = 32, kBarY = 337, kBarInset = 4;

// The time for a whole bar; a shorter stretch takes its share of it.
constexpr double kFullRunMs = 1000;
constexpr double kPauseMs = 300;
constexpr Point kFlashOffset{-10, 90};
constexpr double kFlashScale = 2.2;

}  // namespace

void UpgradeFrame::Build(const Group& page) {
  // Comes before the board is drawn, because DrawCurrent reads runs_ and would show the level of
  // an earlier animation.
  runs_ = {};
  // Since the last build a chosen hero may have been used up, put in the team or made the target.
  // This test turns such heroes down.
  KeepFoods([this](int uid) {
    const PetInstance* food = Local().PetsInv.GetPetByUID(uid);
    return food && utils::GrowthUtils::IsFood(*food, Player().IsInTeam(uid), options_.targetid);
  });
  TitleStrip(page, Text("hero_upgrade"), [this] { reselectTarget(); });
  AddUiImage(page, "screen2/upgrade_hero_bg.png", kPortraitBackgroundAt);
  AddUiImage(page, "screen2/upgrade_hero_stats.png", kBoardAt);
  portrait_ = kit.Portrait(page, Target().petid, kPortraitAt);
  OnTapped(portrait_, [this] { reselectTarget(); });
  board_ = page.AddGroup();
  AddControls(
      page, TUT_STEP::HERO_UPGRADE, [this] { QuickSelect(); }, [this] { Feed(); });
  GenerateMaterailInfo();
  GenerateTargetInfo();
}

// Leaving in the middle of a run settles the board on the final values.
void UpgradeFrame::OnLeave() {
  GrowthPage::OnLeave();
  StopUpgradeEffect();
}

void UpgradeFrame::CleanUp() {
  DropDisplay();
  EmptySlots();
}

// HeroesOf gives one entry per uid asked for, so front() is valid even for a hero that is not
// owned. Such an entry has a petid of kNone.
PetInstance UpgradeFrame::Target() const { return Local().PetsInv.HeroesOf({options_.targetid}).front(); }

std::vector<PetInstance> UpgradeFrame::FoodHeroes() const { return Local().PetsInv.HeroesOf(Foods()); }

void UpgradeFrame::GenerateMaterailInfo() { DrawSlots(Growth().FeedCost(Target(), Foods().size()), 127); }

Object UpgradeFrame::DrawFood(const Group& row, int uid, Point at) const {
  return kit.Portrait(row, Local().PetsInv.HeroesOf({uid}).front().petid, at);
}

void UpgradeFrame::GenerateTargetInfo() {
  board_.RemoveChildren();
  const PetInstance pet = Target();
  // After a feeding the slots are empty, so the gain is 0 and the button stays off until new foods
  // are chosen.
  SetUsable(feedButton_, pet.petid != kNone && Growth().FeedExp(FoodHeroes()) > 0);
  if (pet.petid == kNone) return;
  DrawCurrent(pet);
  DrawPredicted(pet);
}

// Taken by value, since level and experience are overwritten for display.
void UpgradeFrame::DrawCurrent(PetInstance pet) {
  if (runs_.left >= 0) {
    pet.level = runs_.shown.level;
    pet.exp = runs_.shown.exp;
  }
  const bool atMax = pet.level >= Pets().GetPetMaxLevel(pet.petid);
  // The experience counts from the start of the level: with a span of 100 and 30 gained, 70 are
  // needed. At the highest level there is nothing left to gain.
  const double needed = atMax ? 0 : Pets().LevelSpan(pet.level, pet.petid) - pet.exp;
  // Kept so that OnFed can change the skill text without redrawing the board.
  skill_ = DrawColumn(pet, SkillLevelText(pet),
                      {fmt::format("{}{}", Text("Exp_gain"), Growth().FeedExp(FoodHeroes())),
                       fmt::format("{}{}", Text("Exp_to_lvlup"), needed)},
                      kCurrentLeft, kBlack);
  currentBar_ = DrawBar("screen2/upgrade_hero_bar_original.png", kCurrentLeft, pet);
  // Between two runs the new level starts at 0 experience, but the bar stays full through the
  // pause. NextAnimation empties it.
  if (runs_.left > 0) Kit::SetBarRatio(currentBar_, 1);
}

void UpgradeFrame::DrawPredicted(PetInstance pet) {
  const utils::LevelAndExp predicted = Pets().GetPetTargetExpAndLevel(pet, Growth().FeedExp(FoodHeroes()));
  pet.level = predicted.level;
  pet.exp = predicted.exp;
  DrawColumn(pet, fmt::format("{}{}%", Text("Skill_lvl"), Growth().SkillChance(pet, FoodHeroes())),
             {Text("Exp_total"), fmt::format("{}", pet.exp + Pets().GetPetLevelRequiredExp(pet.level, pet.petid))},
             kPredictedLeft, kWhite);
  predictedBar_ = DrawBar("screen2/upgrade_hero_bar_target.png", kPredictedLeft, pet);
}

Label UpgradeFrame::DrawColumn(const PetInstance& pet, const std::string& skill,
                               const std::array<std::string, 2>& experience, double left, Colour colour) const {
  // Starts one line too high because addLine moves down before it draws: the first line lands at
  // 106, the second at 138.
  double y = kFirstLineY - kLineHeight;
  const auto addLine = [&](const std::string& text) {
    return board_.AddText(text, {left, y += kLineHeight},
                          {.size = 21, .colour = colour, .ref = Ref::Left, .maxWidth = kColumnWidth});
  };
  addLine(Text("Lvl") + (pet.level >= Pets().GetPetMaxLevel(pet.petid) ? "MAX" : std::to_string(pet.level)));
  const Label skillLine = addLine(skill);
  addLine(fmt::format("{}{}", Text("HP"), Pets().HitPoints(pet)));
  addLine(fmt::format("{}{}", Text("Atk"), Pets().Attack(pet)));
  addLine(fmt::format("{}{}", Text("Reg"), Pets().Recovery(pet)));
  for (const std::string& line : experience) addLine(line);
  return skillLine;
}

Image UpgradeFrame::DrawBar(std::string_view image, double left, const PetInstance& pet) const {
  const double span = Pets().LevelSpan(pet.level, pet.petid);
  // The span test also keeps the division below from dividing by zero.
  const bool full = pet.level >= Pets().GetPetMaxLevel(pet.petid) || span <= 0;
  AddUiImage(board_, "screen2/upgrade_hero_bar_frame.png", {left - kBarInset, kBarY}, Ref::Left);
  return Kit::Bar(board_, image, {left + 1, kBarY}, full ? 1 : pet.exp / span);
}

std::string UpgradeFrame::SkillLevelText(const PetInstance& pet) const {
  const bool atMax = Pets().GetPetMaxSkillLevel(pet.petid) == pet.skilllevel;
  return Text("Skill_lvl") + (atMax ? "MAX" : std::to_string(pet.skilllevel));
}

void UpgradeFrame::ListenToSlot(const Object& slot, int index) {
  OnTapped(slot, [this, index] {
    // The present foods go along, so the list knows what is already chosen.
    LeaveFor<PanelHeroList>().Open(HeroListMode::replace, {.targetid = options_.targetid, .selectedList = Foods()},
                                   [this, index](int uid) { OnReplaceFood(uid, index); });
    Play("uiOK");
  });
}

void UpgradeFrame::OnReplaceFood(int uid, int index) {
  // A hero chosen for a second slot moves there. With heroes 5 and 7 in the slots, picking 7 for
  // index 1 gives 7 and an empty slot. The clearing has to come first, or it would wipe the new
  // entry as well.
  std::ranges::replace(slots_, uid, kNone);
  // The index counts from 1.
  slots_[index - 1] = uid;
}

void UpgradeFrame::QuickSelect() {
  auto& list = LeaveFor<PanelHeroList>();
  list.SelectManyCallBack = [this](const std::vector<int>& uids) {
    SetFoods(uids);
    // Init builds the page again with the new foods, which updates cost, prediction and button.
    Init();
  };
  list.Open(HeroListMode::material, {.targetid = options_.targetid, .selectedList = Foods()});
  Play("uiOK");
}

void UpgradeFrame::reselectTarget() {
  // The foods were chosen for the old target, and one of them might be picked as the new one.
  EmptySlots();
  LeaveInFavourOf<PanelHeroList>(*this).Open(HeroListMode::upgrade, {}, [this](int uid) { Init({uid}); });
}

void UpgradeFrame::Feed() {
  // Copied once, so that the cost check, the request and the reply all use the same list.
  const std::vector<int> foods = Foods();
  if (!Player().CheckGold(Growth().FeedCost(Target(), foods.size()))) return;
  // Until the page is rebuilt: a request whose reply was lost may have fed the hero already. Under the spotlight
  // there is no rebuilding, so the tutorial starts again from the server's data.
  SetUsable(feedButton_, false);
  PostInStep<protocol::FeedPet>(
      TUT_STEP::HERO_UPGRADE, {.petuid = options_.targetid, .food = {foods}},
      [this, uid = options_.targetid, foods](const protocol::AnswerOf<protocol::FeedPet>& answer) {
        if (answer.Succeeded()) return OnFed(*answer, uid, foods);
        // Covers a lost answer as well as a refusal. Outside the tutorial both categories are
        // fetched again, since heroes and gold may have changed on the server.
        if (!login::ResumeTutorial(app_)) Resynchronize<protocol::PetCategory, protocol::PlayerCategory>();
      },
      [this] { login::ResumeTutorial(app_); });
  Play("uiOK");
}

void UpgradeFrame::OnFed(const protocol::FeedPet::Reply& reply, int uid, const std::vector<int>& foods) {
  const PetInstance before = Local().PetsInv.HeroesOf({uid}).front();
  PetInstance after = before;
  // A value the reply leaves out keeps its old state.
  after.level = reply.newlevel.value_or(after.level);
  after.exp = reply.newexp.value_or(after.exp);
  after.skilllevel = reply.skilllevel.value_or(after.skilllevel);
  // The data is brought up to date before the test for the page being shown, so a reply that
  // arrives after leaving still counts.
  if (PetInstance* pet = Local().PetsInv.GetPetByUID(uid)) *pet = after;
  for (const int food : foods) Local().PetsInv.RemovePetByUID(food);
  EmptySlots();
  TakeGold(reply.newgold);
  if (!IsShown()) return;

  skill_.Set(SkillLevelText(after));
  GenerateMaterailInfo();
  // The board must not be redrawn before this: StartRuns reads the final fill from the predicted
  // bar, which still shows the state before the foods were removed.
  StartRuns(before, after);
  AttachAvatar(TUT_STEP::LEAD_BATTLE_2, {"現在你的隊伍已經強化了，並獲得5個獎勵魂石！"},
               [this] { GotoScene(scenes::BattleTab, {}); });
  QueyUpEffect(after.skilllevel > before.skilllevel, reply.luck);
}

void UpgradeFrame::StartRuns(const PetInstance& before, const PetInstance& after) {
  const int top = std::max(1, Pets().GetPetMaxLevel(after.petid));
  // One run per level gained, plus one for the part of the last level unless that is the highest.
  // From 3 to 5 with a top of 10 makes 3 runs; with a top of 5 it makes 2. A hero already at the
  // top gets 0 and is simply redrawn.
  const int count = std::clamp(after.level, 1, top) - std::clamp(before.level, 1, top) + (after.level < top ? 1 : 0);
  if (count <= 0) return GenerateTargetInfo();
  runs_ = {.left = count, .finalFill = predictedBar_.XScale(), .shown = {before.level, before.exp}};
  NextAnimation();
}

void UpgradeFrame::NextAnimation() {
  // Counts down first, so the last run stops at the final fill and the earlier ones go to the end
  // of the bar.
  const double goal = --runs_.left == 0 ? runs_.finalFill : 1;
  // The first run goes on from the present fill, the later ones start empty.
  if (runs_.started++ > 0) Kit::SetBarRatio(currentBar_, 0);
  Play("hero_enhance1");
  // Keeps the speed even: from 0.4 to 1 takes 600 ms.
  scope_.Animate(currentBar_, {.time = (goal - currentBar_.XScale()) * kFullRunMs,
                               .xScale = goal,
                               .onComplete = [this] { OnUpgradeSuccess(); }});
}

void UpgradeFrame::OnUpgradeSuccess() {
  if (runs_.left <= 0) return StopUpgradeEffect();
  // Placed outside board_, which GenerateTargetInfo empties at the end of this method while the
  // flash is still playing.
  const Sprite flash = lvlupanimation::CreateAnAnim(Getparent()->GetGroup());
  flash.SetScale(kFlashScale);
  flash.MoveTo(currentBar_.Position() + kFlashOffset);
  flash.Play();
  Play("hero_enhance2");
  // One level up with no experience, held at the maximum: with a maximum of 10, 9 becomes 10 and
  // 10 stays 10.
  runs_.shown = {std::min(Pets().GetPetMaxLevel(Target().petid) - 1, runs_.shown.level) + 1, 0};
  scope_.After(kPauseMs, [this] {
    Play("hero_enhance3");
    // The previous pulse may still be running. Without the reset the next one would start from an
    // enlarged portrait.
    portrait_.CancelAnimations();
    portrait_.SetScale(1);
    uiVFX::EnlargeAndShrink(portrait_, kPauseMs);
    NextAnimation();
  });
  // Runs at once, before the pause is over. It replaces currentBar_, so the next run moves the new
  // bar.
  GenerateTargetInfo();
}

// A list's return button shows the page again without a rebuild, so it must not stay half way.
void UpgradeFrame::StopUpgradeEffect() {
  // The value becomes -1 before the redraw, which makes DrawCurrent use the real data. A finished
  // last run has 0 left and still passes, while a second call does nothing.
  if (std::exchange(runs_.left, -1) >= 0) GenerateTargetInfo();
}

void UpgradeFrame::QueyUpEffect(bool skillRose, std::string_view luck) {
  // A risen skill takes the place of the luck picture, so one popup appears per feeding.
  ShowPopup({.image = skillRose ? "screen2/skillSuccess.png" : LuckImage(luck),
             .y = skillRose ? 400.0 : 450.0,
             .growMs = skillRose ? 1000.0 : 1500.0,
             .restMs = 300,
             .whirlMs = 500});
}

}  // namespace ui::screen2
