/*
 * Turns the server's player record into the client's profile and answers questions about teams,
 * stamina, VIP time and what the player can pay. A sync enters through InitInventory, which
 * converts texts to teams and times, reconciles the tutorial's step, works out the next story
 * battle and then tells the shell. The tutorial's step is shared: the stored one lives in the
 * owner, the one that the game is on in the globals, and both the next battle and the premium
 * currency depend on the latter.
 */
#include "core/localdata/PlayerInv.hpp"

#include "core/Shell.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Platform.hpp"
#include "protocol/synchronize.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/stringtools.hpp"

namespace core {
namespace {

constexpr int kLevelPastTutorial = 4;
constexpr int kTutorialBattles = 3;

bool IsTeamNumber(int team) { return team >= 1 && team <= utils::kTeamCount; }

}  // namespace

void PlayerInv::InitInventory(const protocol::PlayerData& payload, bool atLogin) {
  // The cast limits the assignment to the profile part; teams and times, which the payload holds
  // as text, are converted below.
  static_cast<utils::PlayerProfile&>(*this) = payload;
  const std::string* const slots[] = {&payload.t1, &payload.t2, &payload.t3, &payload.t4, &payload.t5};
  for (int i = 0; i < utils::kTeamCount; ++i) teams[i] = utils::splitToInt(*slots[i], ";");
  instanceid = payload.instanceid.value.value_or("");

  const platform::EpochSeconds now = context_.platform.clock.Now();
  energyupdatetime = utils::parseDateTime(payload.energyupdatetime, now);
  // Cleared first, so that a record without an expiry ends a VIP time held from before.
  vipexpiry.reset();
  if (payload.vipexpiry) vipexpiry = utils::parseDateTime(*payload.vipexpiry, now);

  // Needs the level taken above, and may raise `highest_normal`, from which the next call works
  // out the next battle. The shell hears of it only when all fields agree.
  FollowTutorial(payload.tutstep, atLogin);
  CalculateNormalInstanceProgress();
  context_.shell.OnPlayerChanged();
}

void PlayerInv::TakeEnergy(std::optional<utils::Amount> taken, const std::optional<std::string>& energyupdatetime) {
  if (!taken) return;
  const platform::EpochSeconds now = context_.platform.clock.Now();
  std::optional<platform::EpochSeconds> updated;
  if (energyupdatetime) updated = utils::parseDateTime(*energyupdatetime, now);
  utils::TakeEnergy(context_.data, *this, *taken, updated, now);
  context_.shell.OnPlayerChanged();
}

void PlayerInv::SetPvPRank(int rank) {
  utils::RegenerateEnergy(context_.data, *this, context_.platform.clock.Now());
  pvp_rank = rank;
}

void PlayerInv::FollowTutorial(int serverStep, bool atLogin) {
  serverStep_ = serverStep;
  int& stored = owner_.tutstep;
  int& step = context_.globals.nTutorialStep;
  // The stored step is raised at every sync and never lowered: 5 stored and 3 from the server
  // stays 5.
  stored = std::max(stored, serverStep);
  if (level >= kLevelPastTutorial) {
    stored = std::max(stored, TUT_STEP::BIND_ACC);
    // At level 4 or above the tutorial's three battles count as won, so a record of 1 becomes 3.
    highest_normal = std::max(highest_normal, kTutorialBattles);
  }
  // The page on show was built for the step that the game is on, and its hooks lead on from there alone; a step that
  // the server has gone ahead to waits for the next login.
  if (atLogin || step == TUT_STEP::kUnknown) step = stored;
  if (!atLogin) return;
  // The welcome raises the first step on the device alone, so a login before it is one before the first battle.
  const bool atABattle = step == TUT_STEP::LEAD_BATTLE_2 || step == TUT_STEP::LEAD_BATTLE_3;
  replayUntil_ = step <= TUT_STEP::LEAD_BATTLE_1 ? TUT_STEP::LEAD_BATTLE_1 : atABattle ? step : utils::kNone;
}

utils::NormalBattle PlayerInv::NextNormalBattle() const {
  // Past the replayed step, or with none set, the battle worked out from `highest_normal` holds.
  // Until then the step decides: at LEAD_BATTLE_3 two battles count as won, so the one after the
  // second comes next.
  if (context_.globals.nTutorialStep > replayUntil_) return next_;
  // The battles won before that step's own, whatever the server has recorded since.
  const int won = replayUntil_ == TUT_STEP::LEAD_BATTLE_3 ? 2 : replayUntil_ == TUT_STEP::LEAD_BATTLE_2 ? 1 : 0;
  return utils::NextNormalBattle(context_.data, won);
}

utils::Team PlayerInv::GetTeam(int team) const {
  utils::Team slots = IsTeamNumber(team) ? teams[team - 1] : utils::Team();
  // Pads a short team with kNone and cuts a long one: "12;15" gives 12, 15 and three empty slots.
  slots.resize(utils::kTeamSize, kNone);
  return slots;
}

void PlayerInv::UpdateTeamInfo(int team, const utils::Team& slots) {
  if (IsTeamNumber(team)) teams[team - 1] = slots;
}

void PlayerInv::UpdatePlayerTeam(int team, int slot, int uid) {
  // Works on the padded copy, so a slot past the end of a short stored team can be written. A slot
  // out of range changes no member, and a team out of range is not stored.
  utils::Team slots = GetTeam(team);
  if (slot >= 1 && slot <= utils::kTeamSize) slots[slot - 1] = uid;
  UpdateTeamInfo(team, slots);
}

bool PlayerInv::IsInTeam(int uid, std::optional<int> team) const {
  const auto holds = [uid](const utils::Team& slots) { return std::ranges::count(slots, uid) > 0; };
  return team ? holds(GetTeam(*team)) : std::ranges::any_of(teams, holds) || holds(owner_.PvPTeam);
}

bool PlayerInv::IsVIP() const { return vipexpiry && *vipexpiry > context_.platform.clock.Now(); }

bool PlayerInv::CheckGold(utils::Amount price) const {
  if (price > gold) context_.shell.ShowNotice("not_enough_gold");
  return price <= gold;
}

bool PlayerInv::CheckBC(utils::Amount price) const {
  // Comes first, so that a refusal by the tutorial shows its own notice and not a second one about
  // the price.
  if (!MaySpendBC()) return false;
  if (price > bc) context_.shell.ShowNotice("not_enough_bc");
  return price <= bc;
}

bool PlayerInv::MaySpendBC(bool onTheTutorialsDraw) const {
  const int step = context_.globals.nTutorialStep;
  // During the tutorial's hold a caller passes only if it says that it is the draw and the step is
  // DRAW_HERO; either alone is not enough.
  const bool may = !KeepsPremiumForTheDraw(step) || (onTheTutorialsDraw && step == TUT_STEP::DRAW_HERO);
  if (!may) context_.shell.ShowNotice(kPremiumKeptForTheDraw);
  return may;
}

}  // namespace core
