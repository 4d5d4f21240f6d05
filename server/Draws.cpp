/*
 * Picks the kind for a draw in two steps: RollGrade rolls a rarity or rank from the odds, then
 * Draw picks one kind within that grade. A running event affects the second step alone, and only
 * when its target matches the premium or common draw being made.
 */
#include "server/Draws.hpp"

#include "protocol/synchronize.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Events.hpp"

namespace server {
namespace {

/// In percent, by rarity or rank from 1.
using Odds = std::array<int, 6>;
constexpr Odds kPremiumHeroOdds{0, 0, 58, 31, 10, 1};
constexpr Odds kCommonHeroOdds{35, 45, 18, 2};
constexpr Odds kPremiumFateOdds{30, 55, 15};
constexpr Odds kCommonFateOdds{90, 10};
constexpr double kFeaturedChance = 50;

int RollGrade(World& world, const Odds& odds) {
  // Entries are taken off the roll until nothing is left. With the premium hero odds, a roll of 58
  // ends at grade 3, while 59 leaves 1 over and ends at grade 4. If a row added up to less than
  // 100, a high roll would run past the array, where at() throws.
  int roll = world.random.Between(1, 100), grade = 0;
  while (roll > 0) roll -= odds.at(grade++);
  return grade;
}

/// One of the kinds of a rolled grade, so that an event never changes the odds of the grades.
template <class Row, class Fits>
int Draw(World& world, const utils::Repository<Row>& kinds, const std::string& event, bool premium, Fits fits) {
  const ActivityRuns activities = CurrentActivities(world);
  const Activity* activity = utils::Find(activities, event);
  const protocol::ActivityEntry entry = activity ? activity->Entry() : protocol::ActivityEntry();
  const bool running =
      activity && activity->RunsAt(world.now) && (entry.target == protocol::DrawEvent::kPremium) == premium;
  const std::vector<int> named = running ? utils::splitToInt(entry.notice.value_or(""), ",") : std::vector<int>();

  std::vector<int> pool, featured;
  for (const auto& [id, kind] : kinds) {
    if (!fits(kind)) continue;
    pool.push_back(id);
    if (std::ranges::count(named, id) > 0) featured.push_back(id);
  }
  // Without a kind of the rolled grade, the highest id is given, whatever its grade.
  if (pool.empty()) return utils::HighestKey(kinds);
  // The pool still contains the featured kinds, so they can also come up when the chance fails.
  return world.random.Pick(!featured.empty() && world.Chance(kFeaturedChance) ? featured : pool);
}

}  // namespace

int DrawPetKind(World& world, bool premium) {
  const int rarity = RollGrade(world, premium ? kPremiumHeroOdds : kCommonHeroOdds);
  return Draw(
      world, world.data.Pets(), std::string(protocol::DrawEvent::kPets), premium,
      [&](const utils::PetKind& kind) { return kind.Rarity == rarity && !(premium && kind.Type == "Upgrade"); });
}

int DrawFateKind(World& world, bool premium) {
  const int rank = RollGrade(world, premium ? kPremiumFateOdds : kCommonFateOdds);
  return Draw(world, world.data.Fates(), std::string(protocol::DrawEvent::kFates), premium,
              [&](const utils::FateKind& kind) { return kind.rank == rank; });
}

}  // namespace server
