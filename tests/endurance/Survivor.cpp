/*
 * Drives a simulated player back to a usable screen after an interruption, and reads from the
 * server what the account holds. FindTheWayOut is a bounded loop that tries a tab change first and
 * otherwise presses exits, one of which leads through SubmitLogIn. FollowTheGuideTo calls on it
 * when the tutorial is thrown back to the title. Logging in and Ledger both rest on OwnAccount,
 * which remembers the uid so that the account can still be found once the client has logged out.
 */
#include "tests/endurance/Survivor.hpp"

#include <numeric>

#include "core/Services.hpp"
#include "platform/NativeState.hpp"
#include "server/Archive.hpp"
#include "tests/pvp/Duellist.hpp"
#include "tests/support/TutorialFollower.hpp"

namespace support {
namespace {

using platform::Json;

constexpr double kEntranceMs = 600;
constexpr int kMostAttempts = 40;
constexpr Point kAnywhere{300, 400};
/// Holds no control on any screen.
constexpr Point kBareSpot{3, 3};

}  // namespace

// The seed is reduced to the sum of its characters, so the same text picks the same cases on each
// run, and so do texts with the same letters in another order. Random cases are struck out until
// sampleSize are left, which keeps the rest in ascending order; a count no larger than sampleSize
// keeps them all.
std::vector<std::size_t> CasesToTry(std::size_t count, std::size_t sampleSize, std::string_view seed) {
  std::vector<std::size_t> cases(count);
  std::iota(cases.begin(), cases.end(), 0);
  if (std::getenv("ORBFATE_FULL_SWEEP")) return cases;
  platform::Random random(std::accumulate(seed.begin(), seed.end(), 0));
  while (cases.size() > sampleSize) cases.erase(cases.begin() + random.Between(1, static_cast<int>(cases.size())) - 1);
  return cases;
}

Scenario Champion() { return Veteran().With(Empower); }

Survivor& Survivor::Go(std::initializer_list<std::string_view> names) {
  // The wait comes before each tap, so nothing is waited for after the last one.
  for (const std::string_view name : names) Wait(kEntranceMs).Tap(name);
  return *this;
}

Survivor& Survivor::StartBattle() {
  Go({"main/btn_instance0.png"}).ScrollTo("normal_001").Tap("normal_001").ScrollTo("normal_001_1").Tap("normal_001_1");
  ScrollTo("not_friend");
  return Go({"not_friend", "select", "btn_battle"});
}

void Survivor::FindTheWayOut() {
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    if (Platform().Quitting()) Fail("the game has quit");
    if (Services().HttpHandler.IsBusy()) Settle();
    if (Scene() == scenes::HeroTab.name && Services().globals.nTutorialStep <= TUT_STEP::FINAL) return;
    if (ChangesTab()) return;
    // A show or a dialogue waits for a touch, and may leave a button in sight that does nothing meanwhile.
    if (attempt % 5 == 0 || !TakeAnExit()) Tap(kAnywhere);
    Wait(kEntranceMs);
  }
  Fail("a dead screen");
}

void Survivor::FollowTheGuideTo(const std::function<bool()>& done) {
  constexpr int kMostTouches = 1200;
  // A screen that has long asked for nothing, such as a battle whose report is unanswered, gets a touch.
  constexpr int kPatientMoments = 10;
  for (int touch = 0, idle = 0; !done(); ++touch) {
    if (touch == kMostTouches) Fail(fmt::format("the tutorial is stuck at step {}", Services().globals.nTutorialStep));
    if (Scene() == scenes::Title.name) {
      FindTheWayOut();
    } else if (FollowTheGuide(*this)) {
      idle = 0;
    } else if (++idle % kPatientMoments == 0) {
      Tap(kBareSpot);
    }
  }
}

bool Survivor::ChangesTab() {
  // The target must differ from the current tab, or an unchanged scene would pass for a successful
  // change.
  const int tab = static_cast<int>(Scene() == scenes::ShopTab.name ? Tab::Draws : Tab::Shop);
  for (const char* state : {"", "_2"}) {
    const std::vector<Seen> icons = FindTouchable(fmt::format("main/006_{}{}.png", tab, state));
    if (icons.empty()) continue;
    return Tap(icons.front().bounds.Centre()).Wait(kEntranceMs).Scene() == fmt::format("ui.screen{}", tab);
  }
  return false;
}

// Filling in the name, giving up and dragging fall through to the buttons below, so one call can
// type a name and then confirm it. The order of the list matters: a dialogue with both buttons is
// cancelled, not confirmed.
bool Survivor::TakeAnExit() {
  if (CanTouch("enter_your_name")) Fill(0, "星塵旅人");
  if (CanTouch("quitgame.png")) Go({"quitgame.png", "btn_confirm"}).Settle();
  if (CanTouch("cathand.png")) Drag({216, 380}, {216, 560}).Wait(5000);
  if (CanTouch("easy_login.png")) {
    SubmitLogIn();
    return true;
  }
  for (const char* exit :
       {"btn_cancel", "btn_confirm", "btn_exit", "skip.png", "010.png", "config.png", "cover_logo.png"}) {
    const std::vector<Seen> buttons = FindTouchable(exit);
    if (buttons.empty()) continue;
    Tap(buttons.front().bounds.Centre());
    return true;
  }
  return false;
}

// Whether a change of name or password went through is soon found out by trying both.
void Survivor::SubmitLogIn() {
  const std::optional<server::Account> account = OwnAccount();
  const bool named = account && account->kind == server::AccountKind::Named;
  // Once a login has been accepted the fields are gone, and the button sends what they held.
  const auto& fields = Platform().native.Internals().fields;
  if (named && std::ranges::any_of(fields, [](const auto& field) { return static_cast<bool>(field); })) {
    Fill(0, account->user).Fill(1, account->credential);
  }
  Tap(named ? "account_login.png" : "easy_login.png");
}

std::optional<server::Account> Survivor::OwnAccount() {
  std::optional<server::Account> own;
  Server().Edit([&](server::World& world) {
    const server::Account* account = world.store.Find(uid_ == utils::kNone ? Local().UserID : uid_);
    if (!account) account = world.store.FindByDevice(Platform().DeviceId());
    if (account) own = *account;
  });
  if (own) uid_ = own->uid;
  return own;
}

Json Survivor::Ledger() {
  const std::optional<server::Account> account = OwnAccount();
  if (!account) return {};
  // This time is left out so that it cannot make two ledgers differ.
  Json ledger = server::archive::Write(account->player).Erase("energyupdatetime");
  const auto isLocked = [](const auto& entry) { return entry.second.locked; };
  ledger.Set("uid", account->uid).Set("heroes", account->pets.size()).Set("cards", account->fates.size());
  // Locks enter as one sum: two locked heroes and one locked card give 3, and so do one and two.
  ledger.Set("locks", std::ranges::count_if(account->pets, isLocked) + std::ranges::count_if(account->fates, isLocked));
  ledger.Set("mails", account->mails.size()).Set("fragments", server::archive::Write(account->fragments));
  return ledger.Set("pvp", server::archive::Write(account->pvp.today));
}

}  // namespace support
