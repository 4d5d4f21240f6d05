#include "rules/game/SavedBattle.hpp"

#include <algorithm>

#include "rules/game/lineup.hpp"
#include "rules/utils/RecordJson.hpp"

namespace game {
namespace {

using platform::Json;

/// Far above any real count, and far enough below the limit of an int to go on counting.
constexpr int kLargestCount = 1'000'000'000;

template <class Items, class Write>
Json ListOf(const Items& items, Write write) {
  Json list = Json::Array();
  for (const auto& item : items) list.Push(write(item));
  return list;
}

template <class Numbers>
Json NumberList(const Numbers& numbers) {
  return ListOf(numbers, [](int number) { return Json(number); });
}

Json WriteDrops(const RoundDrops& drops) {
  return ListOf(drops, [](const std::optional<LootDrop>& drop) {
    return drop ? Json::Object({{"type", drop->lootType}, {"data", drop->lootID}}) : Json(0);
  });
}

/// The fields of a team's hero.
Json WriteHero(const utils::PetInstance& hero) {
  return utils::record_json::Write(hero, [](auto& pet, auto&& visit) { utils::PetInstance::VisitLeader(pet, visit); });
}

Json WriteAlly(const utils::AllyRecord& ally) {
  return WriteHero(ally.hero)
      .Erase("fateid")
      .Set("petfate", ally.hero.fateid)
      .Set("petlevel", ally.hero.level)
      .Set("uid", ally.uid)
      .Set("level", ally.level)
      .Set("pvp_rank", ally.pvp_rank)
      .Set("isfriend", ally.isfriend)
      .Set("nickname", ally.nickname);
}

Json WriteInitState(const SavedBattle& saved) {
  const BattleSetup& setup = saved.setup;
  Json table =
      Json::Object({{"instanceID", setup.instanceID},
                    {"battleID", saved.battleID},
                    {"battleSetup", ListOf(setup.battleSetup, NumberList<RoundMonsters>).Push(setup.instanceID)},
                    {"lootSetup", ListOf(setup.lootSetup, WriteDrops)},
                    {"petsSetup", ListOf(setup.petsSetup, WriteHero)},
                    {"instanceBalls", NumberList(saved.instanceBalls)}});
  if (setup.allyData) table.Set("allyData", WriteAlly(*setup.allyData));
  return table;
}

Json WriteBalls(const Grid<int>& balls) {
  Json columns = Json::Object();
  for (int column = 0; column < kColumns; ++column) {
    Json rows = Json::Object();
    for (int row = 0; row < kRows; ++row)
      rows.Set(std::to_string(row), Json::Object({{"myColour", balls[column][row]}}));
    columns.Set(std::to_string(column), rows);
  }
  return columns;
}

/// Reads on past a bad field, and remembers that there was one.
class Reader {
 public:
  bool IsSound() const { return sound_; }
  void Require(bool holds) { sound_ = sound_ && holds; }

  int Whole(const Json& value, int low = 0, int high = kLargestCount) {
    const std::optional<int> number = value.AsInt();
    const bool fits = number && *number >= low && *number <= high;
    Require(fits);
    return fits ? *number : low;
  }

  std::vector<Json> List(const Json& value) {
    Require(value.IsArray());
    return value.Items();
  }

  std::vector<int> Numbers(const Json& value) {
    std::vector<int> numbers;
    for (const Json& item : List(value)) numbers.push_back(Whole(item));
    return numbers;
  }

  utils::PetInstance Hero(const Json& record, std::string_view level, std::string_view fate) {
    utils::PetInstance hero{.petid = Whole(record["petid"], utils::kNone)};
    if (hero.petid == utils::kNone) return hero;
    hero.level = Whole(record[level], 1);
    hero.fateid = Whole(record[fate], utils::kNone);
    hero.skilllevel = Whole(record["skilllevel"]);
    hero.atk_bo = Whole(record["atk_bo"]);
    hero.hp_bo = Whole(record["hp_bo"]);
    hero.reg_bo = Whole(record["reg_bo"]);
    return hero;
  }

  BattleSetup Setup(const Json& table);

 private:
  bool sound_ = true;
};

BattleSetup Reader::Setup(const Json& table) {
  BattleSetup setup{.instanceID = table["instanceID"].Text()};
  std::vector<Json> rounds = List(table["battleSetup"]);
  Require(!rounds.empty() && rounds.back().Text() == setup.instanceID && utils::IsInstanceId(setup.instanceID));
  if (!rounds.empty()) rounds.pop_back();
  for (const Json& round : rounds) {
    RoundMonsters& ids = setup.battleSetup.emplace_back();
    for (int slot = 0; slot < kMonsterSlots; ++slot) ids[slot] = Whole(round.At(slot));
  }
  for (const Json& round : List(table["lootSetup"])) {
    RoundDrops& drops = setup.lootSetup.emplace_back();
    for (int slot = 0; slot < kMonsterSlots; ++slot) {
      if (const Json drop = round.At(slot); drop.IsObject()) drops[slot] = {drop["type"].Text(), Whole(drop["data"])};
    }
  }
  for (const Json& hero : List(table["petsSetup"])) setup.petsSetup.push_back(Hero(hero, "level", "fateid"));
  if (const Json ally = table["allyData"]; !ally.IsNull()) {
    setup.allyData = {.uid = Whole(ally["uid"], utils::kNone),
                      .nickname = ally["nickname"].Text(),
                      .level = Whole(ally["level"], utils::kNone),
                      .pvp_rank = Whole(ally["pvp_rank"]),
                      .hero = Hero(ally, "petlevel", "petfate"),
                      .isfriend = ally["isfriend"].Bool()};
  }
  return setup;
}

bool IsRestingBall(int code) { return code == kDummyBall || IsScoringColour(BaseColour(code)); }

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
    if (pet.IsSealed()) saved.petSealStates.push_back({pet.index, pet.sealedDuration});
  }
  for (const Cell cell : kCells) {
    const Ball& ball = state.board[cell];
    saved.ballState[cell] = IsRestingBall(ball.myColour) ? ball.myColour : ball.originColour;
  }
  return saved;
}

Json SavedBattle::ToJson(int version) const {
  const Json seals = ListOf(petSealStates, [](const Seal& seal) {
    return Json::Object({{"petIndex", seal.petIndex}, {"duration", seal.duration}});
  });
  const Json state = Json::Object(
      {{"initStateTable", WriteInitState(*this)},
       {"petsStateTable", Json::Object({{"petCDStates", NumberList(petCDStates)}, {"petSealStates", seals}})},
       {"gameStateTable",
        Json::Object(
            {{"currentRound", currentRound}, {"totalTurns", totalTurns}, {"ballState", WriteBalls(ballState)}})},
       {"playerStateTable", Json::Object({{"currentPlayerHP", currentPlayerHP}, {"totalPlayerHP", totalPlayerHP}})}});
  const Json loot =
      Json::Object({{"gold", currLoots.gold}, {"petcount", currLoots.petcount}, {"fatecount", currLoots.fatecount}});
  return Json::Array().Push(Json::Object({{"version", version}, {"state", state}, {"currLoots", loot}}));
}

std::optional<SavedBattle> SavedBattle::FromJson(const Json& list, int version, const utils::GameData& data) {
  const Json record = list.At(0), loot = record["currLoots"];
  const Json init = record["state"]["initStateTable"], pets = record["state"]["petsStateTable"];
  const Json progress = record["state"]["gameStateTable"], player = record["state"]["playerStateTable"];
  Reader read;
  SavedBattle saved{
      .setup = read.Setup(init),
      .battleID = read.Whole(init["battleID"], 1),
      .instanceBalls = read.Numbers(init["instanceBalls"]),
      .petCDStates = read.Numbers(pets["petCDStates"]),
      .currentRound = read.Whole(progress["currentRound"], 1),
      .totalTurns = read.Whole(progress["totalTurns"]),
      .currentPlayerHP = player["currentPlayerHP"].Number(),
      .totalPlayerHP = player["totalPlayerHP"].Number(),
      .currLoots = {read.Whole(loot["gold"]), read.Whole(loot["petcount"]), read.Whole(loot["fatecount"])}};
  for (const Json& seal : read.List(pets["petSealStates"])) {
    saved.petSealStates.push_back({read.Whole(seal["petIndex"], 1), read.Whole(seal["duration"], 1)});
  }
  for (const Cell cell : kCells) {
    const Json ball = progress["ballState"][std::to_string(cell.column)][std::to_string(cell.row)];
    saved.ballState[cell] = read.Whole(ball["myColour"]);
    read.Require(IsRestingBall(saved.ballState[cell]));
  }
  read.Require(record["version"].AsInt() == version && saved.currentPlayerHP >= 1);
  if (!read.IsSound() || !FitsData(saved, data)) return std::nullopt;
  return saved;
}

}  // namespace game
