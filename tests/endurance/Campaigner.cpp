/*
 * Plays the story through the screen: it reads the game's own data to decide what to do, and
 * touches to do it. The constructor brings a new account through the tutorial and its battle;
 * after that a caller alternates GrowTheTeam and Play with NextBattle. Both start from the tab
 * bar, so Fight ends by clearing whatever covers it. Nothing is remembered between calls: team,
 * stamina and progress are read from the local data each time.
 */
#include "tests/endurance/Campaigner.hpp"

#include "core/Services.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/GrowthUtils.hpp"
#include "tests/support/Fighter.hpp"
#include "tests/support/TutorialFollower.hpp"

namespace support {
namespace {

using utils::PetInstance;

constexpr Point kOverTheList{300, 450};
constexpr double kPageMs = 500;
// Ends a battle that neither side can win, instead of letting the test run on.
constexpr int kMostMoves = 300;

// Slots count from 0, the leader's, so the first member is slot 1 at x = 105 and the second slot 2
// at x = 235.
Point MemberSlot(int slot) { return {105.0 + 130 * (slot - 1), 491}; }

}  // namespace

// Both conditions are needed before Fight may take over: the guide has reached this step, and the
// battle is on the screen.
Campaigner::Campaigner(std::uint64_t seed) : Player(Newcomer().Seeded(seed).From(StartAt::Game)) {
  FollowTheGuideUntil(
      *this, [&] { return Services().globals.nTutorialStep == TUT_STEP::BIND_ACC && Scene() == scenes::Battle.name; });
  Fight(NextBattle());
}

utils::NormalBattle Campaigner::NextBattle() const {
  return utils::NextNormalBattle(Services().gameData, Local().PlayerInv.highest_normal);
}

std::vector<PetInstance> Campaigner::Team() const { return Local().PetsInv.HeroesOf(Local().PlayerInv.GetTeam(1)); }
utils::PetUtils Campaigner::Pets() const { return utils::PetUtils(Services().gameData); }

// Waits a fixed time after each touch: two names take a second in all.
void Campaigner::Go(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) Tap(name).Wait(kPageMs);
}

// "pet" and "lvlup" touch pet_btn1.png and then pet_lvlup_btn.png.
void Campaigner::OpenGrowthPage(const std::string& category, const std::string& action) {
  OpenTab(Tab::Heroes).Tap(category + "_btn1.png").Settle().Tap(category + "_" + action + "_btn.png").Settle();
}

// Copies of a kind look alike, so all of them are brought into view and told apart by their order.
void Campaigner::TapHero(int uid) {
  // The uid must be in the inventory, as the result is used unchecked.
  const int petid = Local().PetsInv.GetPetByUID(uid)->petid;
  // Relies on the page listing heroes in this same order. With copies 12, 15 and 20, uid 15 has
  // index 1 and the second portrait is touched.
  std::vector<int> copies = Local().PetsInv.GetSortedPetsList("attr");
  std::erase_if(copies, [&](int each) { return Local().PetsInv.GetPetByUID(each)->petid != petid; });
  const std::string portrait = Pets().GetPetPortaitPath(petid);
  // As long as one copy is out of view, an index would point to the wrong portrait.
  const auto inView = [&] { return FindTouchable(portrait).size() == copies.size(); };
  if (!inView()) Wheel(kOverTheList, 100).Wait(kPageMs);
  // Turns the wheel one step and answers false, so that the view is looked at again before
  // anything is touched.
  WaitUntil([&] { return inView() || (Wheel(kOverTheList, -1), false); }, portrait);
  Tap(portrait, std::ranges::find(copies, uid) - copies.begin()).Wait(kPageMs);
}

Campaigner::Attempt Campaigner::Play(utils::NormalBattle battle) {
  const std::string instance = utils::NormalInstanceId(battle.instance);
  const utils::GameData& data = Services().gameData;
  const utils::BattleRow& row = data.Battles(instance).at(battle.battle);
  // With 2 energy for a battle that costs 5, three intervals are skipped while the game is
  // suspended. Coming back may leave another page open, hence the return to the tabs.
  if (const utils::Amount lack = row.Stamina - Local().PlayerInv.energy; lack > 0) {
    Suspend().SkipSeconds(lack * utils::EnergyInterval(data)).Resume().Settle();
    ReturnToTheTabs();
  }
  OpenTab(Tab::Battle).Tap("main/btn_instance0.png");
  ScrollTo(instance).Tap(instance).ScrollTo(row.battleID).Tap(row.battleID).Settle();
  // Not every battle has to offer an ally, so the choice is made only when it is shown.
  if (Sees("select_ally")) {
    Tap(Point{300, 290}).Tap("select");
  }
  Tap("btn_battle").WaitForScene(scenes::Battle);
  return Fight(battle);
}

// Expects the battle scene to be open already. The battle passed in is only noted in the result
// and does not choose what is fought.
Campaigner::Attempt Campaigner::Fight(utils::NormalBattle battle) {
  Attempt attempt{battle};
  Fighter fighter(*this);
  Fighter::Outcome outcome;
  while ((outcome = fighter.AwaitTurn()) == Fighter::Outcome::MyTurn) {
    // The 300th move is still made; the turn after it fails.
    if (++attempt.moves > kMostMoves) Fail("the battle does not end");
    // Taken at the start of the player's turns, so the blow that loses a battle does not show: 450
    // of 900 points gives 0.5.
    attempt.lowestHealth = std::min(attempt.lowestHealth, fighter.State().hp.currHP / fighter.State().hp.totalHP);
    fighter.MakeGoodMove();
  }
  attempt.won = outcome == Fighter::Outcome::Won;
  ReturnToTheTabs();
  ExpectInStep();
  return attempt;
}

// Declines whatever is offered on the way: a continue, a friendship, the binding of the account.
void Campaigner::ReturnToTheTabs() {
  // Does one thing per call and then answers false, so each touch is followed by a new look. The
  // buttons come before the tab bar, which may be found while a dialog is still open, and cancel
  // comes before confirm.
  const auto arrived = [&] {
    for (const char* name : {"btn_cancel", "btn_confirm", "gamewon_cat.png", "gamelost_cat.png"}) {
      if (const auto found = FindTouchable(name); !found.empty()) {
        Tap(found.front().bounds.Centre()).Settle();
        return false;
      }
    }
    if (!FindTouchable("main/006_4.png").empty()) return true;
    Tap(Point{3, 3}).Wait(kPageMs);
    return false;
  };
  WaitUntil(arrived, "the tab bar", 3000);
}

// The order matters: mail may bring currency for the draws, draws bring heroes for the team, and
// the team must stand before feeding, since those left out of it are the food.
void Campaigner::GrowTheTeam() {
  const utils::GameData& data = Services().gameData;
  // A reference, so the loops below see the balance fall with each draw.
  const core::PlayerInv& player = Local().PlayerInv;
  CollectMail();
  while (player.bc >= data.Constant("CASH_DRAW_PRICE")) Draw("spinner/btn_1.png", "epic_1time");
  while (player.fp >= data.Constant("FP_DRAW_PRICE")) Draw("spinner/btn_4.png", "normal_1time");
  FormTeam();
  for (std::vector<int> foods; !(foods = SpareHeroes()).empty();) Feed(foods);
  if (Local().FateInv.GetFateCount() >= player.GetMaxFateBag()) SellCards();
}

void Campaigner::CollectMail() {
  if (Local().MailInv.GetMailCount() == 0) return;
  OpenTab(Tab::Battle).Tap("main/btn_mail0.png").Settle();
  while (Local().MailInv.GetMailCount() > 0) Tap("collect").Settle().Confirm();
}

void Campaigner::Draw(std::string_view segment, std::string_view button) {
  OpenTab(Tab::Draws).Tap(segment).Tap(button).Confirm();
  WaitFor("cathand.png").Wait(kPageMs).Drag({216, 380}, {216, 560});
  Return();
}

// The leader stays. The others are those who hit hardest once grown, of as many elements as the cost allows.
std::vector<int> Campaigner::BestMembers() const {
  const utils::PetUtils pets = Pets();
  std::vector<PetInstance> team{Team().front()};
  // The leader's cost is spent before anyone is chosen.
  int room = Local().PlayerInv.GetMaxCost() - pets.GetPetCost(team.front().petid);
  const auto worth = [&](const PetInstance& hero) {
    const auto isAlike = [&](const PetInstance& other) {
      return pets.GetPetAttribute(other.petid) == pets.GetPetAttribute(hero.petid);
    };
    // A second hero of an element counts for 0.6: one worth 600 falls to 360 and loses to a 400 of
    // a new element.
    return (pets.KindOf(hero.petid).attack.max + pets.Attack(hero)) * (std::ranges::any_of(team, isAlike) ? 0.6 : 1);
  };
  std::vector<int> members;
  // Keeps back one point of cost for each slot still to fill. With room for 10 and four slots
  // left, this hero may cost at most 7.
  for (int left = utils::kTeamSize - 1; left > 0; --left) {
    const PetInstance* best = nullptr;
    for (const auto& [uid, hero] : Local().PetsInv.GetInv()) {
      const bool taken = std::ranges::count(team, uid, &PetInstance::uid) > 0;
      if (!taken && pets.GetPetCost(hero.petid) <= room - (left - 1) && (!best || worth(hero) > worth(*best)))
        best = &hero;
    }
    // Nobody fits, so fewer members than slots are returned.
    if (!best) break;
    room -= pets.GetPetCost(best->petid);
    team.push_back(*best);
    members.push_back(best->uid);
  }
  return members;
}

// Members who are not wanted leave first, which frees the slots and the cost that the new ones
// need.
void Campaigner::FormTeam() {
  const std::vector<int> members = BestMembers();
  if (std::ranges::all_of(members, [&](int uid) { return Local().PlayerInv.IsInTeam(uid, 1); })) return;
  // A copy that follows the touches, so that later steps know which slots are free.
  utils::Team team = Local().PlayerInv.GetTeam(1);
  OpenTab(Tab::Heroes).Tap("team_btn1.png").Settle();
  for (int slot = 1; slot < utils::kTeamSize; ++slot) {
    if (team[slot] == utils::kNone || std::ranges::count(members, team[slot]) > 0) continue;
    Tap(MemberSlot(slot)).Settle().Wheel(kOverTheList, 100);
    Go({"remove"});
    team[slot] = utils::kNone;
  }
  for (const int uid : members) {
    if (std::ranges::count(team, uid) > 0) continue;
    // There is always a free slot: those still filled hold the leader or other chosen members, and
    // no more are chosen than there are slots besides the leader's.
    const auto slot = std::ranges::find(team, utils::kNone);
    *slot = uid;
    Tap(MemberSlot(static_cast<int>(slot - team.begin()))).Settle();
    TapHero(uid);
    Go({"select"});
  }
  Return();
}

// One meal's worth. A rare hero is kept for the day when the team can afford it.
std::vector<int> Campaigner::SpareHeroes() const {
  constexpr double kRareAttack = 550;
  std::vector<int> spare;
  std::set<int> keptKinds;
  for (const auto& [uid, hero] : Local().PetsInv.GetInv()) {
    const bool rare = Pets().KindOf(hero.petid).attack.max > kRareAttack;
    // The insertion succeeds only for the first hero of a rare kind, so one of each is kept and
    // further copies become food. It comes first in the test, so that a copy in the team also
    // counts as the one kept.
    if ((rare && keptKinds.insert(hero.petid).second) || Local().PlayerInv.IsInTeam(uid) || hero.locked) continue;
    if (spare.size() < utils::kFoodSlots) spare.push_back(uid);
  }
  return spare;
}

void Campaigner::Feed(const std::vector<int>& foods) {
  // Pairs compare their first part first, and false comes before true: heroes that can still grow
  // go ahead, the lowest level among them first. A level 5 at its maximum loses to a level 8 of
  // 20.
  const PetInstance target = std::ranges::min(Team(), {}, [&](const PetInstance& hero) {
    return std::pair(hero.petid == utils::kNone || hero.level == Pets().GetPetMaxLevel(hero.petid), hero.level);
  });
  OpenGrowthPage("pet", "lvlup");
  TapHero(target.uid);
  Go({"select", "btn_quick_select"});
  for (const int uid : foods) TapHero(uid);
  Go({"btn_select", "btn_lvlup"});
  // The food leaves the local inventory once the reply has been taken in. The list must not be
  // empty.
  WaitUntil([&] { return !Local().PetsInv.GetPetByUID(foods.front()); }, "the meal");
}

void Campaigner::SellCards() {
  OpenGrowthPage("fate", "sell");
  const utils::FateUtils fates(Services().gameData);
  // Cards can share an icon. Looking up each icon once keeps a card from being touched a second
  // time.
  std::set<std::string> icons;
  for (const auto& [uid, card] : Local().FateInv.GetInv()) icons.insert(fates.GetFateIconPath(card.fateid));
  for (const std::string& icon : icons) {
    // Only the cards in view are touched; the others stay in the bag.
    for (const Seen& seen : FindTouchable(icon)) Tap(seen.bounds.Centre());
  }
  Tap("btn_select").Confirm();
}

}  // namespace support
