/*
 * Turns the loader's JSON into typed rows and keeps them by repository name. A getter pairs a
 * repository's name with one reader function; at the first call Rows has Numbered load and sort
 * the members, runs the reader on each and stores the result, which later calls return again. The
 * constants are kept apart as raw JSON, and the plain texts are not kept at all. The getters are
 * const but fill mutable members, so even a read can change the object.
 */
#include "rules/utils/GameData.hpp"

#include "rules/utils/globalVariables.hpp"
#include "rules/utils/stringtools.hpp"

namespace utils {
namespace {

using platform::Json;

constexpr std::size_t kInstanceDigits = 3;

// Falls back to "0" for an absent field, so such a list holds the one piece "0" rather than being
// empty. Code that matches against a list has to expect that piece.
List ReadList(const Json& field) { return split("|", field.Text("0")); }

// Goes through ReadList, so an absent field yields one number, 0, and not an empty vector.
std::vector<double> ReadNumbers(const Json& field) {
  std::vector<double> numbers;
  for (const std::string& piece : ReadList(field)) numbers.push_back(ToNumber(piece));
  return numbers;
}

// The stat's name builds the three column names: "ATK" reads "Min_ATK", "Max_ATK" and
// "ATK_factor". A missing factor counts as 1, not 0.
StatCurve ReadCurve(const Json& row, const std::string& stat) {
  return {row["Min_" + stat].Number(), row["Max_" + stat].Number(), row[stat + "_factor"].Number(1)};
}

// The top level is raised to at least 1, so a row without Max_LV still describes a hero that can
// exist at level 1.
PetKind ReadPet(const Json& row) {
  PetKind pet{.PetID = row["PetID"].Text(),
              .Pet_Name = row["Pet_Name"].Text(),
              .Type = row["Type"].Text(),
              .Attribute = row["Attribute"].Text(),
              .Rarity = row["Rarity"].Int(),
              .Cost = row["Cost"].Int(),
              .Max_LV = std::max(1, row["Max_LV"].Int()),
              .Min_Feed_EXP = row["Min_Feed_EXP"].Int(),
              .Min_PRICE = row["Min_PRICE"].Int(),
              .Max_EXP = row["Max_EXP"].Int(),
              .Skill = row["Skill"].Int(),
              .reincarid = row["reincarid"].Text(),
              .attack = ReadCurve(row, "ATK"),
              .hp = ReadCurve(row, "HP"),
              .recovery = ReadCurve(row, "REG")};
  // The columns count from 1 and the array from 0, so materials[0] comes from "ma1". A missing
  // column becomes "0", which GrowthUtils::ReincarnationMaterials takes as an empty slot; the
  // slot's position is kept.
  for (std::size_t i = 0; i < pet.materials.size(); ++i) pet.materials[i] = row[fmt::format("ma{}", i + 1)].Text("0");
  return pet;
}

PetSkill ReadPetSkill(const Json& row) {
  return {.skillType = row["skillType"].Text(),
          .name = row["name"].Text(),
          .description = row["description"].Text(),
          .CD = row["CD"].Int(),
          .minCD = row["minCD"].Int(),
          .scalar = ReadNumbers(row["scalar"]),
          .percentage = ReadNumbers(row["percentage"]),
          .multi = row["multi"].Int(),
          .absolute = row["absolute"].Int(),
          .targetElement = ReadList(row["targetElement"]),
          .resultElement = ReadList(row["resultElement"]),
          .duration = row["duration"].Text("0"),
          .petType = row["petType"].Text("0")};
}

FateKind ReadFate(const Json& row) {
  FateKind fate{.fateSkillID = row["fateSkillID"].Int(),
                .rank = row["rank"].Int(),
                .nexRankID = row["nexRankID"].Int(),
                .FateImage = row["FateImage"].Text(),
                .name = row["name"].Text(),
                .description = row["description"].Text(),
                .skillType = row["skillType"].Text(),
                .attributes = ReadList(row["attributes"]),
                .targetElement = ReadList(row["targetElement"]),
                .petType = ReadList(row["petType"]),
                .percentage = row["percentage"].Number(),
                .onSingle = row["onSingle"].Int() == 1,
                .scalar = row["scalar"].Text("0")};
  // Unlike a hero's fixed slots, this list grows only by the columns the row has. A column that is
  // present but holds 0 is still added, and since GrowthUtils::RankUpCost multiplies by the list's
  // size, it counts towards the price.
  for (const char* field : {"ma1", "ma2", "ma3", "ma4", "ma5"}) {
    if (row.Has(field)) fate.materials.push_back(row[field].Int());
  }
  return fate;
}

PlayerLevel ReadPlayerLevel(const Json& row) { return {row["energy"].Int(), row["cost"].Int(), row["friends"].Int()}; }

PvPRank ReadRank(const Json& row) {
  return {row["lvl"].Int(),      row["name"].Text(),   row["pvppoint"].Int(),
          row["goldcost"].Int(), row["stamina"].Int(), row["teamcost"].Int(),
          row["dailybc"].Int(),  row["hp"].Number(),   row["attack"].Number()};
}

PvPReward ReadPvPReward(const Json& row) {
  return {row["winpoint"].Int(), row["reward_type"].Text(), row["reward_count"].Int()};
}

LadderReward ReadLadderReward(const Json& row) { return {row["ladderRank"].Int(), row["reward_count"].Int()}; }

MonsterAnim ReadAnim(const Json& row) {
  return {row["type"].Text("0"), row["duration"].Number(), row["speed"].Number(1), row["repeat_interval"].Number(),
          row["autoRepeat"].Int() == 1};
}

std::string ReadInstance(const Json& row) { return row["instanceID"].Text(); }

// The rounds are spread over columns whose number stands between a prefix and a suffix, so they
// are found by walking the row's members instead of by fixed names.
BattleRow ReadBattle(const Json& row) {
  constexpr std::string_view kBefore = "round", kAfter = "RoundID";
  BattleRow battle{.battleID = row["battleID"].Text(),
                   .bgImage = row["bgImage"].Text(),
                   .Stamina = row["Stamina"].Int(),
                   .scriptID = splitToInt(row["scriptID"].Text(), "|"),
                   .clientHidden = row["clientHidden"].Int() == 1,
                   .vtLootChance = row["vtLootChance"].Number()};
  // Sorted by number, since in the order of the texts "round10RoundID" would come before
  // "round2RoundID".
  std::map<int, int> rounds;
  for (const auto& [key, value] : row.Members()) {
    // A round whose value is 0 is left out like a column that does not match.
    if (!key.starts_with(kBefore) || !key.ends_with(kAfter) || value.Int() == 0) continue;
    // Cuts 5 characters in front and 7 behind: "round10RoundID" has 14, which leaves the 2 of
    // "10".
    rounds[ToInt(key.substr(kBefore.size(), key.size() - kBefore.size() - kAfter.size()))] = value.Int();
  }
  // Only the order survives here, not the numbers: with rounds 1, 2 and 4 filled, the id of round
  // 4 lands at index 2.
  for (const auto& [number, id] : rounds) battle.rounds.push_back(id);
  return battle;
}

MonsterKind ReadMonster(const Json& row) {
  return {row["monsterID"].Int(), row["monsterSkillID"].Int(), row["colourtype"].Text(), row["pngfile"].Text(),
          row["damage"].Number(), row["maxHP"].Number(),       row["def"].Number(),      row["maxCD"].Int()};
}

MonsterSkill ReadMonsterSkill(const Json& row) {
  // The duration falls back to "0" and so still goes through the split as a number, while
  // useSkills has no such fallback.
  return {.monsterSkillID = row["monsterSkillID"].Int(),
          .name = row["name"].Text(),
          .skillType = row["skillType"].Text(),
          .percentage = row["percentage"].Number(),
          .scalar = row["scalar"].Int(),
          .duration = splitToInt(row["duration"].Text("0"), "|"),
          .useSkills = splitToInt(row["useSkills"].Text(), "|"),
          .targetElement = ReadList(row["targetElement"]),
          .resultElement = ReadList(row["resultElement"]),
          .useOnSpawn = row["useOnSpawn"].Bool(),
          .useOnPlayerBuff = row["useOnPlayerBuff"].Bool(),
          .useOnDebuff = row["useOnDebuff"].Bool(),
          .useOnLastStand = row["useOnLastStand"].Bool(),
          .useOnHP = row["useOnHP"].Number(),
          .useChance = row["useChance"].Number(),
          .useTimes = row["useTimes"].Int()};
}

ScriptLine ReadScript(const Json& row) {
  // The text's column is chosen by DEFINED_LANGUAGE, so one row can carry several languages and
  // only that one is read.
  return {row["avatarImage"].Text(), row["triggerEvent"].Text(), row[DEFINED_LANGUAGE].Text(),
          row["triggerRound"].Int()};
}

}  // namespace

// For "normal_012" the type has 6 characters, so the length must be 6 + 1 + 3 = 10 and the digits
// start at index 7. An id without "_" is its own type and fails the length test, even if it is
// exactly "normal".
bool IsInstanceId(std::string_view id) {
  const std::string type = InstanceType(id);
  return (type == "normal" || type == "activity") && id.size() == type.size() + 1 + kInstanceDigits &&
         id.find_first_not_of("0123456789", type.size() + 1) == id.npos;
}

std::string InstanceType(std::string_view id) { return std::string(id.substr(0, id.find('_'))); }
// Three digits are a minimum width: 7 gives "normal_007", but 1000 gives "normal_1000", which
// IsInstanceId refuses.
std::string NormalInstanceId(int number) { return fmt::format("normal_{:03}", number); }
// Without a "_", find returns npos and adding 1 wraps to 0, so the whole text is parsed as the
// number.
int InstanceNumber(std::string_view id) { return ToInt(id.substr(id.find('_') + 1)); }

// "normal_012" and "battles" give "instances/normal/normal_012/battles". Every other id shares one
// "unknown" folder, so the id itself never becomes part of the path, and the per-instance getters
// need no check of their own.
std::string InstanceRepository(std::string_view id, std::string_view file) {
  if (!IsInstanceId(id)) return fmt::format("instances/unknown/{}", file);
  return fmt::format("instances/{}/{}/{}", InstanceType(id), id, file);
}

double GameData::Constant(std::string_view key) const {
  // Loaded once and then kept until ClearCache, so changed constants are not seen before that.
  if (!constants_) constants_ = loader_("repository/setting/game_constants");
  return (*constants_)[key].Number();
}

int GameData::WholeConstant(std::string_view key) const { return FloorToInt(Constant(key)); }

// Rows stores its results without their type and casts them back by name alone. A repository must
// therefore keep the one row type its getter uses here.
const Repository<PetKind>& GameData::Pets() const { return Rows("repository/pets/pets_repo", ReadPet); }
const Repository<PetSkill>& GameData::PetSkills() const { return Rows("repository/pets/petskills_repo", ReadPetSkill); }
const Repository<FateKind>& GameData::Fates() const { return Rows("repository/pets/fateskills_repo", ReadFate); }
const Repository<PlayerLevel>& GameData::PlayerLevels() const {
  return Rows("repository/setting/player", ReadPlayerLevel);
}
const Repository<PvPRank>& GameData::PvPRanks() const { return Rows("repository/setting/pvp_rank", ReadRank); }
const Repository<PvPReward>& GameData::PvPRewards() const {
  return Rows("repository/setting/pvp_rewards", ReadPvPReward);
}
const Repository<MonsterAnim>& GameData::Anims() const { return Rows("repository/setting/anims", ReadAnim); }

const Repository<LadderReward>& GameData::LadderRewards() const {
  return Rows("repository/setting/ladder_rewards", ReadLadderReward);
}

const Repository<std::string>& GameData::Instances(std::string_view type) const {
  // Whatever is not "normal" reads the activity list; the type is not checked.
  return Rows(type == "normal" ? "instances/normal/instances" : "instances/activity/instances", ReadInstance);
}

// Each instance has its own path and so its own cache entry, as in the three getters below.
// Entries of instances visited earlier stay until ClearCache.
const Repository<BattleRow>& GameData::Battles(std::string_view instance) const {
  return Rows(InstanceRepository(instance, "battles"), ReadBattle);
}

const Repository<MonsterKind>& GameData::Monsters(std::string_view instance) const {
  return Rows(InstanceRepository(instance, "monsters"), ReadMonster);
}

const Repository<MonsterSkill>& GameData::MonsterSkills(std::string_view instance) const {
  return Rows(InstanceRepository(instance, "monsterskills"), ReadMonsterSkill);
}

const Repository<ScriptLine>& GameData::Scripts(std::string_view instance) const {
  return Rows(InstanceRepository(instance, "scripts"), ReadScript);
}

// Both caches go together, so rows and constants from before and after a reload do not mix.
// References and row pointers taken earlier must be dropped first; MonsterUtils holds only an
// instance id and looks its rows up afresh.
void GameData::ClearCache() {
  cache_.clear();
  constants_.reset();
}

std::map<int, Json> GameData::Numbered(const std::string& name) const {
  std::map<int, Json> rows;
  for (const auto& [key, row] : loader_(name).Members()) {
    // Members whose key is not a number are skipped. If two keys give the same number, emplace
    // keeps the first one.
    if (const auto number = Json(key).AsInt()) rows.emplace(*number, row);
  }
  return rows;
}

std::vector<std::string> GameData::Texts(const std::string& name) const {
  std::vector<std::string> texts;
  // The texts follow their numeric keys, but the keys are dropped, so gaps close up and an index
  // is not the key.
  for (const auto& [key, row] : Numbered(name)) texts.push_back(row.Text());
  return texts;
}

}  // namespace utils
