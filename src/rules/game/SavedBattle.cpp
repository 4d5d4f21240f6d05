/*
 * Converts a running battle to its saved form and back. Of takes a snapshot of the state, and
 * ToJson lays it out as a record. FromJson reverses this and distrusts the input: it reads the
 * records, rebuilds the set-up, checks each number's range, and only then compares the result with
 * the game's data. Any failure on the way gives nothing, never a partly filled battle.
 */
#include "rules/game/SavedBattle.hpp"

#include <algorithm>

#include "rules/game/lineup.hpp"
#include "rules/utils/RecordJson.hpp"

namespace game {
namespace saved {

// Goes by way of LeaderFields, as HeroFields and ToAlly do on the way back, so a hero's fields are
// converted in one place.
Ally Ally::Of(const utils::AllyRecord& ally) {
  const utils::LeaderFields hero = utils::LeaderFields::Of(ally.hero);
  return {.petid = hero.petid,
          .petlevel = hero.level,
          .petfate = hero.fateid,
          .skilllevel = hero.skilllevel,
          .atk_bo = hero.atk_bo,
          .hp_bo = hero.hp_bo,
          .reg_bo = hero.reg_bo,
          .uid = ally.uid,
          .nickname = ally.nickname,
          .level = ally.level,
          .pvp_rank = ally.pvp_rank,
          .isfriend = ally.isfriend};
}

utils::LeaderFields Ally::HeroFields() const {
  return {.petid = petid,
          .level = petlevel,
          .fateid = petfate,
          .skilllevel = skilllevel,
          .atk_bo = atk_bo,
          .hp_bo = hp_bo,
          .reg_bo = reg_bo};
}

utils::AllyRecord Ally::ToAlly() const {
  return {.uid = uid,
          .nickname = nickname,
          .level = level,
          .pvp_rank = pvp_rank,
          .hero = HeroFields().ToHero(),
          .isfriend = isfriend};
}

}  // namespace saved

namespace {

using platform::Json;

/// Far above any real count, and far enough below the limit of an int to go on counting.
constexpr int kLargestCount = 1'000'000'000;

// The lower bound is 0 for plain counts, 1 for what is counted from one, and kNone where a field
// may be absent.
bool Within(int number, int low = 0) { return number >= low && number <= kLargestCount; }

bool AllWithin(const std::vector<int>& numbers) {
  return std::ranges::all_of(numbers, [](int number) { return Within(number); });
}

/// An empty slot's other fields are not looked at.
bool IsSound(const utils::LeaderFields& hero) {
  return hero.petid == utils::kNone ||
         (Within(hero.petid) && Within(hero.level, 1) && Within(hero.fateid, utils::kNone) &&
          AllWithin({hero.skilllevel, hero.atk_bo, hero.hp_bo, hero.reg_bo}));
}

saved::Init InitOf(const SavedBattle& saved) {
  const BattleSetup& setup = saved.setup;
  saved::Init init{.instanceID = setup.instanceID, .battleID = saved.battleID, .instanceBalls = saved.instanceBalls};
  for (const RoundMonsters& round : setup.battleSetup) init.battleSetup.emplace_back(round);
  // The id closes the list of rounds; SetupOf relies on finding it last.
  init.battleSetup.emplace_back(setup.instanceID);
  for (const RoundDrops& round : setup.lootSetup) {
    auto& drops = init.lootSetup.emplace_back();
    for (int slot = 0; slot < kMonsterSlots; ++slot) {
      // A slot without loot keeps the variant's default, the int 0.
      if (round[slot]) drops[slot] = saved::Drop{.type = round[slot]->lootType, .data = round[slot]->lootID};
    }
  }
  for (const utils::PetInstance& hero : setup.petsSetup) init.petsSetup.push_back(utils::LeaderFields::Of(hero));
  if (setup.allyData) init.allyData = saved::Ally::Of(*setup.allyData);
  return init;
}

/// Nothing when a field is out of range.
std::optional<BattleSetup> SetupOf(const saved::Init& init) {
  BattleSetup setup{.instanceID = init.instanceID};
  // A copy, since the closing id is taken off before the rounds are walked.
  auto rounds = init.battleSetup;
  const auto* id = rounds.empty() ? nullptr : std::get_if<std::string>(&rounds.back());
  // The id must be present, agree with the set-up's own and have a valid form. It is compared
  // before pop_back, which destroys the string that the pointer refers to.
  if (!id || *id != setup.instanceID || !utils::IsInstanceId(setup.instanceID)) return std::nullopt;
  rounds.pop_back();
  for (const auto& round : rounds) {
    const auto* monsters = std::get_if<RoundMonsters>(&round);
    // An id string anywhere but in the last place also fails here.
    if (!monsters || !std::ranges::all_of(*monsters, [](int id) { return Within(id); })) return std::nullopt;
    setup.battleSetup.push_back(*monsters);
  }
  for (const auto& round : init.lootSetup) {
    RoundDrops& drops = setup.lootSetup.emplace_back();
    for (int slot = 0; slot < kMonsterSlots; ++slot) {
      // A number in the slot means no drop, whatever its value.
      const auto* drop = std::get_if<saved::Drop>(&round[slot]);
      if (!drop) continue;
      if (!Within(drop->data)) return std::nullopt;
      drops[slot] = LootDrop{drop->type, drop->data};
    }
  }
  for (const utils::LeaderFields& hero : init.petsSetup) {
    if (!IsSound(hero)) return std::nullopt;
    setup.petsSetup.push_back(hero.ToHero());
  }
  if (const auto& ally = init.allyData) {
    // The ally's uid and level may be kNone, but its rank may not be negative.
    if (!IsSound(ally->HeroFields()) || !Within(ally->uid, utils::kNone) || !Within(ally->level, utils::kNone) ||
        !Within(ally->pvp_rank)) {
      return std::nullopt;
    }
    setup.allyData = ally->ToAlly();
  }
  return setup;
}

// Accepts 1 to 7 and the plus codes 12 to 17. Special balls do not pass, nor does 18, whose base
// would be the dead ball.
bool IsRestingBall(int code) { return code == kDummyBall || IsScoringColour(BaseColour(code)); }

// Expects numbers already checked for range. Empty slots are dropped first, because cooldowns and
// seals count only real heroes: a team of three needs three cooldowns, and its seals may name
// heroes up to 3. The rounds are built last, once every hero is known to the data.
bool FitsData(const SavedBattle& saved, const utils::GameData& data) {
  std::vector<utils::PetInstance> team = TeamRecord(saved.setup);
  std::erase_if(team, [](const utils::PetInstance& hero) { return hero.petid == utils::kNone; });
  const auto known = [&data](const utils::PetInstance& hero) { return data.Pets().contains(hero.petid); };
  const auto inTeam = [&team](const Seal& seal) { return seal.petIndex <= std::ssize(team); };
  return !team.empty() && team.size() == saved.petCDStates.size() && std::ranges::all_of(team, known) &&
         std::ranges::all_of(saved.petSealStates, inTeam) &&
         saved.currentRound <= std::ssize(BuildRounds(data, saved.setup));
}

}  // namespace

SavedBattle SavedBattle::Of(const BattleState& state, int battleID, LootCounters loot) {
  SavedBattle saved{.setup = state.setup,
                    .battleID = battleID,
                    .instanceBalls = state.colourPool,
                    .currentRound = state.currentRound,
                    .totalTurns = state.totalTurns,
                    .currentPlayerHP = state.hp.currHP,
                    .totalPlayerHP = state.hp.totalHP,
                    .currLoots = loot};
  for (const BattlePet& pet : state.pets) {
    saved.petCDStates.push_back(pet.CD);
    // Only sealed heroes get an entry, so a saved seal has at least one turn left, as FromJson
    // demands.
    if (pet.IsSealed()) saved.petSealStates.push_back({pet.index, pet.sealedDuration});
  }
  for (const Cell cell : kCells) {
    const Ball& ball = state.board[cell];
    // A special ball is saved as the colour under it, since FromJson refuses its code. Faces,
    // blinding and smudges are not saved.
    saved.ballState[cell] = IsRestingBall(ball.myColour) ? ball.myColour : ball.originColour;
  }
  return saved;
}

Json SavedBattle::ToJson(int version) const {
  saved::Record record{.version = version,
                       .state = {.initStateTable = InitOf(*this),
                                 .petsStateTable = {petCDStates, petSealStates},
                                 .gameStateTable = {.currentRound = currentRound, .totalTurns = totalTurns},
                                 .playerStateTable = {currentPlayerHP, totalPlayerHP}},
                       .currLoots = currLoots};
  // The records' board is a map of maps, so each cell is written under its column and row numbers.
  for (const Cell cell : kCells) record.state.gameStateTable.ballState[cell.column][cell.row] = {ballState[cell]};
  // The file is a list, so the one record is wrapped in a vector.
  return utils::json::Write(std::vector{record});
}

std::optional<SavedBattle> SavedBattle::FromJson(const Json& list, int version, const utils::GameData& data) {
  std::vector<saved::Record> records;
  if (!utils::json::Read(list, records) || records.empty()) return std::nullopt;
  // Only the first record counts; further ones are ignored.
  const saved::Record& record = records.front();
  const saved::State& state = record.state;
  const std::optional<BattleSetup> setup = SetupOf(state.initStateTable);
  if (record.version != version || !setup) return std::nullopt;
  SavedBattle saved{.setup = *setup,
                    .battleID = state.initStateTable.battleID,
                    .instanceBalls = state.initStateTable.instanceBalls,
                    .petCDStates = state.petsStateTable.petCDStates,
                    .petSealStates = state.petsStateTable.petSealStates,
                    .currentRound = state.gameStateTable.currentRound,
                    .totalTurns = state.gameStateTable.totalTurns,
                    .currentPlayerHP = state.playerStateTable.currentPlayerHP,
                    .totalPlayerHP = state.playerStateTable.totalPlayerHP,
                    .currLoots = record.currLoots};
  const LootCounters& loot = saved.currLoots;
  // Rounds, battle ids, seal indices and seal durations start at 1, while turns, cooldowns and
  // loot may be 0. A battle whose player has less than 1 HP is not resumed.
  bool sound = Within(saved.battleID, 1) && AllWithin(saved.instanceBalls) && AllWithin(saved.petCDStates) &&
               Within(saved.currentRound, 1) && Within(saved.totalTurns) && saved.currentPlayerHP >= 1 &&
               AllWithin({loot.gold, loot.petcount, loot.fatecount}) &&
               std::ranges::all_of(saved.petSealStates, [](const Seal& seal) {
                 return Within(seal.petIndex, 1) && Within(seal.duration, 1);
               });
  for (const Cell cell : kCells) {
    // All 30 cells must be there. A missing column or row leaves a null pointer, which makes the
    // whole record unsound; entries outside the board are never looked up.
    const auto column = state.gameStateTable.ballState.find(cell.column);
    const auto ball = column == state.gameStateTable.ballState.end() ? nullptr : utils::Find(column->second, cell.row);
    sound = sound && ball && IsRestingBall(ball->myColour);
    if (ball) saved.ballState[cell] = ball->myColour;
  }
  // The order matters: FitsData runs only on numbers that have passed the range checks.
  if (!sound || !FitsData(saved, data)) return std::nullopt;
  return saved;
}

}  // namespace game
