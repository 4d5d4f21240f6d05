/*
 * Books a battle's winnings on entry and then shows them in a chain of animations, each step
 * starting the next when it completes: coins, experience, the bar with its level-ups, the caption,
 * the icons one by one, and the confirm button. ApplyLoot must run before the chain, since it sets
 * the values that the bar counts from and to. Without a result, or with a refused one, nothing is
 * booked and the button comes at once. The button leads to Route, which picks the next scene,
 * while an entrusted run repeats the battle by itself. The steps run on animation_, which OnExit
 * cancels.
 */
#include "ui/battle/screenLoot.hpp"

#include "core/gameConfig.hpp"
#include "core/localdata/LocalData.hpp"
#include "game/Battle.hpp"
#include "platform/Platform.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/FriendLootConfirmBox.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelFateDetail.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/common/PlayerUtils.hpp"
#include "ui/login/GameStart.hpp"
#include "ui/screen1/PrepareBattleFrame.hpp"

namespace ui::battle {
namespace {

constexpr double kSlideMs = 200, kFillMs = 1000, kLevelUpGrowMs = 300, kLevelUpPauseMs = 1500, kRouteMs = 1000;
constexpr double kIconSide = PORTRAIT_SIZE * 0.8, kIconPitch = kIconSide + 10;
constexpr double kFateFrameScale = 1.1, kTitleInset = 50;
constexpr int kIconsPerRow = 6;
constexpr int kBindReminderInstance = 8;

constexpr Point At(double across, double down) { return {across * APP_WIDTH, down * APP_HEIGHT}; }

double ShareOfLevel(utils::Amount exp, int level) {
  // At least 1 is taken as the divisor, so a level that needs nothing does not divide by zero.
  // With 600 needed, 150 gives 0.25, 0 gives 0.001 and 700 gives 1, so the bar's scale neither
  // reaches zero nor leaves the frame.
  const double share = static_cast<double>(exp) / std::max(1, utils::GetNextLevelExp(level));
  return std::clamp(share, 0.001, 1.0);
}

void AddIconImage(const Group& icon, const std::string& path, double scale = 1) {
  icon.AddImage(path).SetSize({kIconSide * scale, kIconSide * scale});
}

// Both gifts of the battle must be there, two heroes after the first and two cards after the
// second. One alone does not count.
bool HoldsTutorialGifts(const core::LocalData& local, bool firstBattle) {
  const auto hasHero = [&](int petid) {
    return std::ranges::any_of(local.PetsInv.GetInv(), [&](const auto& entry) { return entry.second.petid == petid; });
  };
  const auto hasCard = [&](int fateid) {
    return std::ranges::any_of(local.FateInv.GetInv(),
                               [&](const auto& entry) { return entry.second.fateid == fateid; });
  };
  return firstBattle ? hasHero(TUT_ID::TEAM_FORMATION) && hasHero(TUT_ID::HERO_UPGRADE_MATERIAL)
                     : hasCard(TUT_ID::HERO_TRANSFER_FATE) && hasCard(TUT_ID::FATE_ENHACE_MATERIAL);
}

}  // namespace

void screenLoot::OnCreate(const Group& view, const std::any& /*params*/) {
  view_ = view;
  pages_.Open(view);
  RegisterScreen(nullptr, &pages_);
}

void screenLoot::OnEnter(const std::any& params) {
  const auto* result = scenes::Loot.Given(params);
  // A refused end brings no loot: the screen says why, and leads on as it does without a record.
  const bool refused = result && result->refusal;
  loot_ = {};
  ally_ = result && !refused ? result->ally : std::nullopt;
  isEntrust_ = result && !refused && result->isEntrust;
  // The mail flag is kept for a refused end too, since Route hands it on to the next scene.
  withMail_ = result && result->loot.mail.has_value();
  repeating_ = false;

  Rebuild(view_);
  // The pages were opened in the same view before this group was built, so without this step the
  // loot would cover them.
  GetGroup().ToBack();
  Build(GetGroup());
  OnEnterTransition();
  if (refused) ShowRefusal(*result);
  if (!result || refused) return ShowLootButton();

  ApplyLoot(result->loot);
  StartAnimation();
  if (withMail_) Resynchronize<protocol::MailCategory>();
  // Not before now: data fetched afresh holds the winnings already.
  Local().CheckDataStatus();
}

void screenLoot::ShowRefusal(const game::LootSceneParams& result) {
  // A refused end has left isEntrust_ false, so EnableLootButton will not get as far as
  // EndEntrust. The engine's own flag is therefore cleared here.
  if (result.isEntrust) Get<game::Battle>().game_SetAutoSpinEntrust(false);
  // An empty refusal still counts as refused, but shows no notice.
  if (!result.refusal->empty()) Notice(OutsideText(*result.refusal));
}

void screenLoot::OnExit() {
  pages_.Close();
  Get<FriendLootConfirmBox>().CleanUp();
  // Cancelled before the clean-up, so that no step still due works on objects that are already
  // removed.
  animation_.Cancel();
  CleanUp();
  // When the battle is being repeated the overlay stays hidden, as OnEnterTransition left it.
  if (!repeating_) Get<bottomOverlay>().Show(true);
  Platform().scenes.RemoveScene(scenes::Loot.name);
}

void screenLoot::OnEnterTransition() {
  ShowAtOnce();
  ShowBars(true);
  Get<bottomOverlay>().Show(false);
}

void screenLoot::Build(const Group& page) {
  AddUiImage(page, "battle/loot_panel.png", At(0.5, 0.575));
  const Group title = page.AddGroup({0, TOP_BAR_HEIGHT + TOP_CONTROL_HEIGHT / 2});
  AddUiImage(title, "main/002.png", {}, Ref::Left);
  title.AddText(Text("loot_screen"), {kTitleInset, 0}, {.size = 35, .ref = Ref::Left, .embossed = true});
}

void screenLoot::ApplyLoot(const protocol::VictoryLoot& record) {
  core::PlayerInv& player = Player();
  loot_ = record.loot.value;
  // A gain of nothing is shown as none: the loot's record leaves it out.
  coinGain_ = loot_.coin_gain != 0 ? std::optional(loot_.coin_gain) : std::nullopt;
  expGain_ = loot_.exp_gain != 0 ? std::optional(loot_.exp_gain) : std::nullopt;

  // What a sync has fetched since the victory reply holds the winnings already.
  const core::LocalData::Winnings fetched = Local().TakeWinnings();
  // The counting starts from these values and not from the player's, which a sync may already have
  // moved past the battle.
  expBefore_ = fetched.exp;
  shownLevel_ = fetched.level;
  if (!fetched.player) {
    // The server's total wins over local adding. Without one, 100 held and 40 gained make 140.
    player.exp = record.newexp.value_or(player.exp + loot_.exp_gain);
    // Every level is counted up on the screen, so one beyond the table would hold the player here.
    if (const int level = record.newlevel.value_or(0); Data().PlayerLevels().contains(level)) player.level = level;
    // A level-up sets the energy to the maximum and does not add to what is left.
    if (player.level > shownLevel_) player.energy = player.GetMaxEnergy();
    player.gold += loot_.coin_gain;
    player.fp += loot_.fp_gain;
    if (record.highest_normal) {
      player.highest_normal = *record.highest_normal;
      player.CalculateNormalInstanceProgress();
    }
  }
  // Read back from the player, so the target is right whether the winnings were added here or came
  // with a sync.
  newExp_ = player.exp;
  newLevel_ = player.level;

  // A copy is trimmed, because loot_ must keep its fragments for the icons even when they are not
  // to be added again.
  utils::Loot items = loot_;
  if (fetched.fragments) items.fragment.clear();
  Local().AddLootItems(items);
  ListItems(record.vtreward.has_value());
}

// Queues one drawing function for each item, and AnimateItemIcon later draws them in this order:
// heroes, cards, fragments, then the vtreward icon. An item with no game data gets no icon. It
// must run after the loot was added, since heroes are looked up by uid in the inventory.
void screenLoot::ListItems(bool vtreward) {
  items_.clear();
  for (const auto* heroes : {&loot_.pet, &loot_.petplus}) {
    for (const PetInstance& gained : *heroes) {
      const PetInstance* hero = Local().PetsInv.GetPetByUID(gained.uid);
      if (!hero || !Pets().GetPetData(hero->petid)) continue;
      // The hero is copied into the function, because drawing and touching come later, when the
      // pointer into the inventory may no longer hold.
      items_.emplace_back([this, hero = *hero](const Group& icon) {
        kit.Portrait(icon, hero.petid, {}, kIconSide);
        OpenOnTouch(icon, [this, hero] { Forward<PanelHeroDetail>({hero}); });
      });
    }
  }
  for (const FateInstance& card : loot_.fate) {
    if (!Fates().GetFateInfo(card.fateid)) continue;
    items_.emplace_back([this, card](const Group& icon) {
      AddIconImage(icon, Fates().GetFateFrameName(card.fateid), kFateFrameScale);
      AddIconImage(icon, Fates().GetFateIconPath(card.fateid));
      OpenOnTouch(icon, [this, card] { Forward<PanelFateDetail>({.uid = card.uid}); });
    });
  }
  for (const utils::FragmentAmount& fragment : loot_.fragment) ListFragment(fragment);
  if (vtreward) items_.emplace_back([](const Group& icon) { AddIconImage(icon, UI_ASSETS_PATH + "mail/vtpc.png"); });
}

void screenLoot::ListFragment(const utils::FragmentAmount& fragment) {
  const auto decoded = utils::DecodeFragmentIdFromDBString(fragment.name);
  if (!decoded) return;
  const bool isHero = decoded->side == utils::Side::Pet;
  // A fragment without an id fits everything. It skips the data check, has an icon of its own and
  // opens no page.
  const std::optional<int> id = decoded->id;
  if (id && (isHero ? !Pets().GetPetData(*id) : !Fates().GetFateInfo(*id))) return;
  items_.emplace_back([this, isHero, id](const Group& icon) {
    if (!id) {
      AddIconImage(icon, UI_ASSETS_PATH + "fragment/allfit_icon.png");
    } else if (isHero) {
      AddIconImage(icon, Pets().GetPetPortaitPath(*id));
      OpenOnTouch(icon, [this, id] { Forward<PanelHeroDetail>({{.petid = *id}}); });
    } else {
      AddIconImage(icon, Fates().GetFateIconPath(*id));
      OpenOnTouch(icon, [this, id] { Forward<PanelFateDetail>({.fateid = *id}); });
    }
    // Added last, so that it lies over the portrait or card.
    AddIconImage(icon, UI_ASSETS_PATH + "fragment/overlay.png");
  });
}

void screenLoot::OpenOnTouch(const Group& icon, Callback open) {
  icon.OnTouch([this, open = std::move(open)](const Touch& touch) {
    // The touch counts as handled even when no page opens, as in an entrusted run or up to the
    // tutorial's LEAD_BATTLE_3 step.
    if (touch.phase == Phase::Began && !isEntrust_ && TutorialStep() > TUT_STEP::LEAD_BATTLE_3) open();
    return true;
  });
}

Group screenLoot::SlideInLine(Callback onArrived) {
  // The line starts one screen width to the right, so children placed by At reach their true
  // positions when x gets to 0. It is returned at once, and the caller fills it while it is still
  // out of sight.
  const Group line = GetGroup().AddGroup({APP_WIDTH, 0});
  animation_.Animate(line, {.time = kSlideMs, .x = 0, .onComplete = std::move(onArrived)});
  return line;
}

void screenLoot::AddGain(const Group& line, std::string_view label, std::optional<utils::Amount> gain,
                         double height) const {
  line.AddText(Text(label), At(0.15, height), {.size = 30, .ref = Ref::Left, .embossed = true});
  // With no gain the label stands alone, without a zero.
  if (!gain) return;
  line.AddText(std::to_string(*gain), At(0.85, height),
               {.size = 30, .colour = kGold, .ref = Ref::Right, .embossed = true});
}

void screenLoot::ShowExpRequired(utils::Amount exp, int level) const {
  expText_.Set(Text("exp_required") + std::to_string(utils::GetNextLevelExp(level) - exp));
}

void screenLoot::AnimateCoin() {
  AddGain(SlideInLine([this] { AnimateExp(); }), "coin_gain", coinGain_, 0.30);
}

void screenLoot::AnimateExp() {
  const Group line = SlideInLine([this] { AnimateExpBar(); });
  AddGain(line, "exp_gain", expGain_, 0.35);
  AddUiImage(line, "battle/barFrame.png", At(0.13, 0.40), Ref::Left);
  AddUiImage(line, "battle/barBlack.png", At(0.15, 0.40), Ref::Left);
  fill_ = Kit::Bar(line, "battle/barBlue.png", At(0.15, 0.40), ShareOfLevel(expBefore_, shownLevel_));
  expText_ = line.AddText("", At(0.5, 0.45), {.colour = kCyan, .embossed = true});
  ShowExpRequired(expBefore_, shownLevel_);
}

// Runs once for each level gained and once more for the rest. From level 3 to 5 the bar fills
// twice and then moves to its share of level 5. The last pass takes time in proportion, so a share
// of 0.25 needs 250 ms.
void screenLoot::AnimateExpBar() {
  if (shownLevel_ < newLevel_) {
    animation_.Animate(fill_, {.time = kFillMs, .xScale = 1, .onComplete = [this] { AnimateLvlUp(); }});
    return;
  }
  const double share = ShareOfLevel(newExp_, newLevel_);
  ShowExpRequired(newExp_, newLevel_);
  animation_.Animate(fill_, {.time = share * kFillMs, .xScale = share, .onComplete = [this] { AnimateItemCaption(); }});
}

void screenLoot::AnimateLvlUp() {
  // This step is what ends the loop in AnimateExpBar, which compares shownLevel_ with newLevel_.
  ++shownLevel_;
  RefreshStats();
  fill_.SetXScale(0.01);
  expText_.Set(Text("player_lvlup"));
  expText_.SetScale(0.3);
  animation_.Animate(expText_, {.time = kLevelUpGrowMs, .xScale = 1, .yScale = 1});
  // The pause counts from the same moment as the growing text, so the text stands at full size for
  // about 1200 ms before the bar moves on.
  animation_.After(kLevelUpPauseMs, [this] { AnimateExpBar(); });
}

void screenLoot::AnimateItemCaption() {
  RefreshStats();
  SlideInLine([this] {
    AnimateItemIcon(0);
  }).AddText(Text("loot_items_list"), At(0.5, 0.52), {.size = 30, .colour = kGold, .embossed = true});
}

void screenLoot::AnimateItemIcon(int place) {
  if (items_.empty()) return ShowLootButton();
  // Place 8 is column 2 of row 1, with six icons to a row and both counted from 0.
  const int column = place % kIconsPerRow, row = place / kIconsPerRow;
  const Point cell = At(0.13, 0.6) + Point{column * kIconPitch, row * kIconPitch};
  const Group icon = GetGroup().AddGroup(cell + Point{APP_WIDTH, 0});
  // Drawn before it is popped, since popping destroys the function.
  items_.front()(icon);
  items_.pop_front();
  animation_.Animate(icon, {.time = kSlideMs, .x = cell.x, .easing = easing::OutExpo, .onComplete = [this, place] {
                              AnimateItemIcon(place + 1);
                            }});
}

void screenLoot::ShowLootButton() {
  // Read once and passed on, because LeaveTutorialBattle may save the step while the button is
  // still growing, and TutorialStep would then give another answer.
  const int step = TutorialStep();
  const bool routesByItself = step == TUT_STEP::LEAD_BATTLE_1 || step == TUT_STEP::LEAD_BATTLE_2;
  button_ = kit.StyleButton(
      GetGroup(), Text("btn_confirm"), At(0.5, 0.95), [this] { Route(); }, ButtonSize::Small, 1.1);
  // Disabled until it has grown to full size, when EnableLootButton decides whether it may be
  // used.
  uiUtils().DisableCallback(button_);
  button_.SetScale(0.01);
  button_.SetAlpha(0);
  animation_.Animate(button_, {.time = kSlideMs, .alpha = 1, .xScale = 1, .yScale = 1, .onComplete = [=, this] {
                                 EnableLootButton(routesByItself);
                               }});
  if (routesByItself) LeaveTutorialBattle(step);
  AttachAvatar(TUT_STEP::LEAD_BATTLE_3, {"初次通關獎勵，獲得5顆魂石"},
               [this] { AttachMaskTo(TUT_STEP::LEAD_BATTLE_3, button_, {.verticalArrow = true}); });
}

void screenLoot::LeaveTutorialBattle(int step) {
  const bool first = step == TUT_STEP::LEAD_BATTLE_1;
  // The step is saved only when the gifts are held and the player's progress shows this battle as
  // won, which is 1 after the first and 2 after the second.
  if (HoldsTutorialGifts(Local(), first) && Player().highest_normal == (first ? 1 : 2)) {
    SaveStep(step);
    animation_.After(kRouteMs, [this] { GotoScene(scenes::HeroTab); });
    return;
  }
  // The reply was lost or refused. The next steps point at the gifts, so without those the battle is fought again.
  Resynchronize<protocol::PetCategory, protocol::FateCategory>([=, this] {
    const auto resume = [this] { login::ResumeTutorial(app_); };
    // If the fresh data holds the gifts, the step is saved and the tutorial resumes through
    // SaveStep's callback. If not, it resumes from the unsaved step.
    HoldsTutorialGifts(Local(), first) ? SaveStep(step, resume) : resume();
  });
}

void screenLoot::EnableLootButton(bool routesByItself) {
  if (TutorialStep() > TUT_STEP::LEAD_BATTLE_2 && !routesByItself) uiUtils().EnableCallback(button_);
  if (!isEntrust_) return;
  if (!Get<PlayerUtils>().ValidateBattleRequirement(nullptr, Globals().Stamina_Cost)) return EndEntrust();
  animation_.After(kRouteMs, [this] {
    // The button already works during this second, so a tap may have begun the repeat or a failed
    // start may have ended the entrusted run. Either way a second start is avoided.
    if (isEntrust_ && !repeating_) Repeat();
  });
}

void screenLoot::Route() {
  if (isEntrust_) return Repeat();
  // The order of the cases matters. The reminder to bind the account comes before the ally's box,
  // and the ally's box before the tutorial step, so only the first that applies is shown.
  if (Local().Account_Type == core::kDeviceAccount && Player().GetNextNormalInstanceID() == kBindReminderInstance &&
      TutorialStep() == TUT_STEP::BIND_ACC) {
    // The reminder stays on this screen, and another tap would run Route again beneath it.
    uiUtils().DisableCallback(button_);
    AttachAvatar(TUT_STEP::BIND_ACC,
                 {"您已經進行遊戲一段時間了，建議您將快速帳號轉換為正式帳號，可便利您於各種行動裝置登入"},
                 [this] { GotoScene(scenes::SettingsTab, {.show_bind_account = true}); });
    SaveStep(TUT_STEP::BIND_ACC);
  } else if (ally_) {
    Register<FriendLootConfirmBox>().Init({.data = *ally_, .with_mail = withMail_, .fp_gain = loot_.fp_gain});
  } else if (TutorialStep() == TUT_STEP::LEAD_BATTLE_3) {
    SaveStep(TUT_STEP::LEAD_BATTLE_3);
    GotoScene(scenes::HeroTab);
  } else {
    GotoScene(scenes::BattleTab, {.after_battle = true, .with_mail = withMail_});
  }
}

void screenLoot::Repeat() {
  // Set before the request, so that the timer in EnableLootButton does not send another and OnExit
  // keeps the overlay hidden. EndEntrust takes it back, and the button then routes as after an
  // ordinary battle.
  repeating_ = true;
  auto& preparation = Get<screen1::PrepareBattleFrame>();
  preparation.FindRandomAlly();
  preparation.SetSelectedTeamForEntrust();
  preparation.SendStartBattle([this] { EndEntrust(); });
}

void screenLoot::EndEntrust() {
  isEntrust_ = repeating_ = false;
  Get<game::Battle>().game_SetAutoSpinEntrust(false);
}

}  // namespace ui::battle
