/*
 * Runs the ladder, a shared record that maps positions, 1 being the best, to uids. CurrentLadder
 * fills it with computer players on first use and then has SettleLadder catch up day by day:
 * points and mails, the week's close on a Monday, and attacks by computer players. Those attacks
 * go through AttackPosition, which fights the duel, moves the holders and records the defence.
 * Daily pay depends on the position held, weekly pay on the points gathered.
 */
#include "server/Ladder.hpp"

#include "protocol/pvp_ladder.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "rules/utils/pvpRankUtils.hpp"

namespace server {
namespace {

constexpr int kDaysPerWeek = 7;

int LastPosition(const World& world) { return world.data.WholeConstant("LADDER_MAX_COUNT"); }

/// Day 0 was a Thursday.
bool IsMonday(int day) { return day % kDaysPerWeek == 4; }

utils::Amount WeeklyReward(const World& world, int position) {
  utils::Amount reward = 0;
  for (const auto& [key, band] : world.data.LadderRewards()) {
    // The last band that starts at or above this position's rank wins, so the bands must come in
    // ascending order. With bands from 1 and 4, say, position 3 gets the first and position 5 the
    // second.
    if (band.ladderRank <= position) reward = band.reward_count;
  }
  return reward;
}

Account* Human(World& world, int uid) {
  Account* account = world.store.Find(uid);
  return account && account->kind != AccountKind::Computer ? account : nullptr;
}

/// The strongest first.
std::vector<int> ComputerPlayers(World& world) {
  std::multimap<double, int, std::greater<>> byScore;
  for (const int uid : world.store.Uids()) {
    const Account& account = *world.store.Find(uid);
    if (account.kind != AccountKind::Computer) continue;
    byScore.emplace(utils::pvpRankUtils(world.data).GetTeamScoreByPetStats(DefenceTeam(account).pets), uid);
  }
  std::vector<int> uids;
  for (const auto& [score, uid] : byScore) uids.push_back(uid);
  return uids;
}

// So that no list is empty on the first day, the computer's players come with a past.
void Open(World& world, Ladder& ladder) {
  constexpr int kFullTop = 20, kLegends = 12;
  ladder.day = world.Today();
  int position = 0;
  for (const int uid : ComputerPlayers(world)) {
    // The first 20 positions are filled without gaps; after them a step of 2 leaves some vacant,
    // and AttackPosition lets those be taken without a fight.
    position += position < kFullTop ? 1 : world.random.Between(1, 2);
    if (position > LastPosition(world)) break;
    const int daily = LastPosition(world) + 1 - position;
    ladder.holders[position] = uid;
    ladder.thisWeek[uid] = daily + world.random.Between(0, kDaysPerWeek);
    // Seven days' points less at most one day's, so last week's score fits the position held now.
    ladder.lastWeek[uid] = daily * kDaysPerWeek - world.random.Between(0, daily);
    if (position > kLegends) continue;
    // Position 1 gets 6 titles, position 10 gets 2, and 11 and 12 get 1. The weeks come out higher
    // than the titles, as PayWeek counts a week for each title too.
    ladder.titles[uid] = 1 + (kLegends - position) / 2;
    ladder.weeks[uid] = ladder.titles[uid] + world.random.Between(1, kLegends);
  }
}

void PayDay(World& world, Ladder& ladder) {
  constexpr int kBoxPerDay = 2;
  for (const auto& [position, uid] : ladder.holders) {
    ladder.thisWeek[uid] += LastPosition(world) + 1 - position;
    Account* holder = Human(world, uid);
    if (!holder) continue;
    holder->pvp.bc_box += kBoxPerDay;
    // In whole premium currency, so rounded up.
    const utils::Amount reward =
        (WeeklyReward(world, position) + utils::kLadderDailyShare - 1) / utils::kLadderDailyShare;
    holder->AddMail({"#ladder_daily_mail", fmt::format("No.{}", position), {.bc = reward}});
  }
}

void PayWeek(World& world, Ladder& ladder) {
  // Places come from the week's points, so a player who has since left the ladder is still paid.
  for (const auto& [place, uid] : Standings(world, ladder.thisWeek)) {
    ++ladder.weeks[uid];
    if (place == 1) ++ladder.titles[uid];
    if (Account* player = Human(world, uid)) {
      player->AddMail({"#ladder_weekly_mail", fmt::format("No.{}", place), {.bc = WeeklyReward(world, place)}});
    }
  }
  ladder.lastWeek = std::exchange(ladder.thisWeek, {});
}

/// Each player on the ladder is attacked by one of the computer's from the positions just below.
void ChallengeHumans(World& world, Ladder& ladder) {
  constexpr std::size_t kRivals = 5;
  // Loops over a copy because AttackPosition changes the holders. A player who loses moves to the
  // rival's lower position, and on the live map would be met and attacked there again.
  for (const auto& [position, uid] : std::map(ladder.holders)) {
    if (!Human(world, uid)) continue;
    std::vector<int> rivals;
    for (auto below = ladder.holders.upper_bound(position); below != ladder.holders.end(); ++below) {
      if (rivals.size() < kRivals && !Human(world, below->second)) rivals.push_back(below->second);
    }
    if (!rivals.empty()) AttackPosition(world, *world.store.Find(world.random.Pick(rivals)), position);
  }
}

void RecordDefence(Account& defender, const game_pvp::PvPBattleRecord& fight, utils::Amount honor, int position) {
  constexpr std::size_t kKept = 20;
  std::map<int, Json>& defences = defender.pvp.defences;
  // Kept as the replay's reply will carry it.
  const protocol::DefenceReplay replay{.setting = fight.setting,
                                       .result = {.winner = fight.winner, .honor_gain = honor, .new_rank = position},
                                       .team1 = fight.team1,
                                       .team2 = fight.team2};
  defences.emplace(utils::HighestKey(defences) + 1, protocol::EncodeReply(replay));
  // Ids grow, so the first entry is the oldest and is the one dropped.
  if (defences.size() > kKept) defences.erase(defences.begin());
}

}  // namespace

Ladder& CurrentLadder(World& world) {
  Ladder& ladder = world.store.Shared<Ladder>();
  // Day 0 means not yet opened. Open sets the day to today, so the settling that follows has
  // nothing to pay.
  if (ladder.day == 0) Open(world, ladder);
  SettleLadder(world);
  return ladder;
}

void SettleLadder(World& world) {
  constexpr int kLongestAbsence = 2 * kDaysPerWeek;
  Ladder& ladder = world.store.Shared<Ladder>();
  if (ladder.day == 0) return;
  // Deleted accounts must go before the days are settled, since ChallengeHumans dereferences the
  // rivals it finds among the holders.
  std::erase_if(ladder.holders, [&](const auto& held) { return !world.store.Find(held.second); });
  // At most 14 days are made up for: after 30 days away, the first 16 are skipped without pay.
  ladder.day = std::max(ladder.day, world.Today() - kLongestAbsence);
  while (ladder.day < world.Today()) {
    PayDay(world, ladder);
    // The day that ended is paid before the counter moves on, so Sunday's points still count when
    // Monday closes the week.
    if (IsMonday(++ladder.day)) PayWeek(world, ladder);
    ChallengeHumans(world, ladder);
  }
}

int PositionOf(World& world, int uid) {
  for (const auto& [position, holder] : world.store.Shared<Ladder>().holders) {
    if (holder == uid) return position;
  }
  // One past the end stands for not being on the ladder; AttackPosition relies on this value.
  return LastPosition(world) + 1;
}

std::map<int, int> Standings(World& world, const Scores& scores) {
  std::multimap<int, int, std::greater<>> byScore;
  for (const auto& [uid, score] : scores) {
    // Accounts that are gone are skipped before places are numbered, so those behind them move up.
    if (world.store.Find(uid)) byScore.emplace(score, uid);
  }
  std::map<int, int> places;
  for (int place = 0; const auto& [score, uid] : byScore) {
    if (++place <= LastPosition(world)) places[place] = uid;
  }
  return places;
}

Challenge AttackPosition(World& world, Account& attacker, int position) {
  constexpr int kWinHonor = 30, kLossHonor = 5, kDefenceHonor = 10;
  std::map<int, int>& holders = world.store.Shared<Ladder>().holders;
  const int from = PositionOf(world, attacker.uid);
  Account* defender = holders.contains(position) ? world.store.Find(holders[position]) : nullptr;

  Challenge challenge;
  if (defender && !DefenceTeam(*defender).pets.empty()) {
    // The defender's daily counters must be current before the duel, because DefenceTeam reads
    // `atk_up_times` from them and would otherwise use an earlier day's.
    defender->TurnDay(world.Today());
    challenge.fight = Duel(world, attacker, *defender);
  }
  // A vacant position, or a holder without heroes, falls without a fight. Duel makes the attacker
  // team 1, so a winner of 1 is the attacker.
  const bool won = !challenge.fight || challenge.fight->winner == 1;
  if (won) {
    holders.erase(from);
    holders[position] = attacker.uid;
    // The two swap places: an attacker from 15 who beats 10 sends the defender to 15. An attacker
    // from outside the ladder has no position to give, so the defender drops off it.
    if (defender && from <= LastPosition(world)) holders[from] = defender->uid;
  }
  if (!challenge.fight) return challenge;

  challenge.honor_gain = won ? kWinHonor : kLossHonor;
  attacker.pvp.honor += challenge.honor_gain;
  if (defender->kind != AccountKind::Computer) {
    const utils::Amount honor = won ? 0 : kDefenceHonor;
    defender->pvp.honor += honor;
    // After a loss the defender's new rank is the attacker's old position, which is one past the
    // last when the attacker came from outside.
    RecordDefence(*defender, *challenge.fight, honor, won ? from : position);
  }
  return challenge;
}

}  // namespace server
