/*
 * Supplies the made-up heroes, monsters, skills and fates for the battle tests, and the letters in
 * which their boards are written. Tables list just what sets a row apart, and the helpers fill in
 * the rest before Catalogue hands them out under their repository names. SkillOf sends a single
 * skill through the game's own reading. Lay and Picture use the same letters, so a board can be
 * written and read back in one notation.
 */
#include "tests/battle/Catalogue.hpp"

#include "rules/utils/GameData.hpp"
#include "rules/utils/PetUtils.hpp"

namespace test {
namespace {

using platform::Json;

// The position of a letter is the colour's code: r is 1, d is 7, the specials 1 to 3 are 8 to 10,
// and a plus ball is 11 above its plain colour, so R is 12.
constexpr std::string_view kLetters = " rbgyvpd123 RBGYVP";

// The two bundles name each other, 915 names 903 twice, and 777 has no row. Reading them must come
// to an end all the same. A scalar may be a number or a text with a comparison.
constexpr std::string_view kFates = R"({
  "901": {"skillType": "buff", "attributes": "Atk|HP", "percentage": 200, "targetElement": "Fire"},
  "902": {"skillType": "buff", "attributes": "Atk", "percentage": 300, "onSingle": 1, "petType": "Human"},
  "903": {"skillType": "buff", "attributes": "Def", "percentage": 30, "targetElement": "Fire|Wood"},
  "904": {"skillType": "buff", "attributes": "Reg", "percentage": 200},
  "905": {"skillType": "buffOnHP", "attributes": "Atk", "percentage": 200, "scalar": "<30"},
  "906": {"skillType": "buffOnHP", "attributes": "Atk", "percentage": 200, "scalar": "50"},
  "907": {"skillType": "buffOnHP", "attributes": "Def", "percentage": 50, "scalar": ">50", "targetElement": "Fire"},
  "908": {"skillType": "buffOnCombo", "attributes": "Atk", "percentage": 200, "scalar": 3},
  "909": {"skillType": "buffOnEleHit", "attributes": "Atk", "percentage": 300, "scalar": 2},
  "910": {"skillType": "healOnClear", "percentage": 500},
  "911": {"skillType": "healOnEle", "targetElement": "Wood"},
  "912": {"skillType": "revive", "percentage": 50},
  "913": {"skillType": "ballPlus", "scalar": 4, "targetElement": "Fire"},
  "914": {"skillType": "move", "scalar": 2},
  "915": {"skillType": "bundle", "attributes": "903|903|916"},
  "916": {"skillType": "bundle", "attributes": "915|914|777"}})";

// The empty row 3 is a monster made wholly of the defaults given in Catalogue. A maxCD of 50
// replaces the default of 1, so such a monster hardly ever gets to act during a test.
constexpr std::string_view kMonsters = R"({
  "1": {"maxHP": 1, "maxCD": 50},
  "2": {"maxCD": 50},
  "3": {},
  "4": {"damage": 99999},
  "5": {"monsterSkillID": 1},
  "6": {"monsterSkillID": 2, "maxCD": 50},
  "7": {"monsterSkillID": 3, "maxCD": 50},
  "8": {"monsterSkillID": 7, "maxHP": 1500, "colourtype": "Dark", "pngfile": "M015"},
  "9": {"maxCD": 50, "pngfile": "B049"},
  "10": {"maxCD": 2, "pngfile": "B049"},
  "11": {"maxCD": 50, "colourtype": "Fire", "pngfile": "B051"}})";

// Number 99 has no row and appears both in the random list and in the bundle 18, so a choice of it
// has to be survived. Lists are written with bars, also for a duration such as 1|2.
constexpr std::string_view kMonsterSkills = R"({
  "1": {"skillType": "attack", "percentage": 50, "scalar": 3},
  "2": {"skillType": "attack", "percentage": 100, "scalar": 1, "useOnSpawn": 1},
  "3": {"skillType": "bundle", "scalar": 3, "useSkills": "4|5|6"},
  "4": {"skillType": "blind", "useOnSpawn": 1},
  "5": {"skillType": "seal", "scalar": 1, "duration": 3, "targetElement": "Fire", "useOnSpawn": 1},
  "6": {"skillType": "immune", "duration": 9, "useOnSpawn": 1},
  "7": {"skillType": "random", "useSkills": "1|7|8|9|10|11|12|13|14|15|16|17|18|99"},
  "8": {"skillType": "buffAtk", "percentage": 150, "duration": 2},
  "9": {"skillType": "buffDef", "percentage": 50, "duration": 2},
  "10": {"skillType": "heal", "percentage": 25},
  "11": {"skillType": "negate"},
  "12": {"skillType": "nothing"},
  "13": {"skillType": "smudge"},
  "14": {"skillType": "transform", "targetElement": "Random|Heart", "resultElement": "Plus|Dummy"},
  "15": {"skillType": "seal", "scalar": 2, "duration": "1|2"},
  "16": {"skillType": "immune", "duration": 2},
  "17": {"skillType": "blind"},
  "18": {"skillType": "bundle", "scalar": 2, "useSkills": "8|99|1|13"}})";

Json Parse(std::string_view text) { return Json::Parse(text).value(); }

// A field that the row has is kept: monster 2 stays at a maxCD of 50 and receives a maxHP of
// 100000.
Json WithDefaults(Json row, std::string_view defaults) {
  for (const auto& [field, value] : Parse(defaults).Members()) {
    if (!row.Has(field)) row.Set(field, value);
  }
  return row;
}

// The key is also written into the row under the field that its table uses, so the two cannot
// differ.
Json Rows(std::string_view rows, std::string_view idField, std::string_view defaults) {
  Json filled = Json::Object();
  for (const auto& [id, row] : Parse(rows).Members()) filled.Set(id, WithDefaults(row, defaults).Set(idField, id));
  return filled;
}

Json Heroes() {
  Json heroes = Json::Object();
  for (int i = 0; i < std::ssize(utils::kElements); ++i) {
    // The numbers go up in fours: i = 0 gives P0001, i = 2 gives P0009. The first hero alone is of
    // another type, which lets a fate for Human be told apart.
    const Json hero = Json::Object({{"PetID", fmt::format("P{:04}", 1 + 4 * i)},
                                    {"Attribute", utils::kElements[i]},
                                    {"Type", i == 0 ? "Hero" : "Human"}});
    // The lowest and highest values are equal, so a hero's level does not change the numbers that
    // tests reckon with.
    heroes.Set(std::to_string(kFire + i), WithDefaults(hero, R"({"Pet_Name": "見習生", "Skill": 901, "Max_LV": 2,
        "Min_ATK": 100, "Max_ATK": 100, "Min_HP": 1000, "Max_HP": 1000, "Min_REG": 10, "Max_REG": 10,
        "ATK_factor": 1, "HP_factor": 1, "REG_factor": 1})"));
  }
  return heroes;
}

constexpr std::string_view kSkillDefaults =
    R"({"name": "試煉之力", "description": "測試用的技能。", "CD": 3, "minCD": 1,
    "scalar": 0, "percentage": 0, "targetElement": "0", "resultElement": "0"})";

}  // namespace

// The names have no ending; Arena adds .json when it reads and writes them. The two monster tables
// belong to the test instance, the others to the whole game.
Json Catalogue() {
  return Json::Object(
      {{"repository/pets/pets_repo", Heroes()},
       {"repository/pets/petskills_repo",
        Rows(R"({"901": {"skillType": "buffAtk", "percentage": 200, "duration": 2}})", "id", kSkillDefaults)},
       {"repository/pets/fateskills_repo", Rows(kFates, "fateSkillID", R"({"targetElement": "0", "petType": "0"})")},
       {utils::InstanceRepository(kInstance, "monsters"),
        Rows(kMonsters, "monsterID",
             R"({"pngfile": "M001", "colourtype": "Wood", "maxHP": 100000, "damage": 100, "maxCD": 1})")},
       {utils::InstanceRepository(kInstance, "monsterskills"),
        Rows(kMonsterSkills, "monsterSkillID",
             R"({"name": "怪招", "useTimes": 99, "useChance": 100, "targetElement": "0", "resultElement": "0"})")}});
}

game::BattleSetup SetupOf(std::vector<game::RoundMonsters> rounds, int leaderFate) {
  game::BattleSetup setup{.instanceID = std::string(kInstance), .battleSetup = std::move(rounds)};
  // One hero for each number from kFire to kDark, in that order, so a place in the team also tells
  // the element.
  for (int petid = kFire; petid <= kDark; ++petid) setup.petsSetup.push_back({.petid = petid});
  // The leader is the first of the team, and the other heroes get no fate here.
  setup.petsSetup.front().fateid = leaderFate;
  return setup;
}

utils::PetSkill SkillOf(std::string_view json) {
  const Json skills = Json::Object({{"1", WithDefaults(Parse(json), kSkillDefaults)}});
  // The loader answers any request with this one table. The skill is returned by value because the
  // game data ends with the statement.
  return utils::GameData([&](const std::string&) { return skills; }).PetSkills().at(1);
}

void Lay(game::Board& board, const std::array<std::string_view, game::kRows>& rows) {
  for (const game::Cell cell : game::kCells) {
    // The cell is reset first, so blindness, marks or an old origin do not stay under the new
    // colour.
    board[cell] = {};
    board[cell].SetColour(static_cast<int>(kLetters.find(rows[cell.row][cell.column])));
  }
}

void LayOver(game::Board& board, std::vector<std::string_view> topRows) {
  // These three letters shift by one from row to row, so no three alike meet in a row or column.
  // The given rows replace them from the top and may not be more than the board has.
  std::array<std::string_view, game::kRows> rows{"yvdyvd", "dyvdyv", "vdyvdy", "yvdyvd", "dyvdyv"};
  std::ranges::copy(topRows, rows.begin());
  Lay(board, rows);
}

std::vector<std::string> Picture(const game::Board& board) {
  std::vector<std::string> rows(game::kRows);
  // The ball's own colour is drawn and not its face, so a blinded ball still shows its letter.
  for (const game::Cell cell : game::kCells) rows[cell.row] += kLetters[board[cell].myColour];
  return rows;
}

}  // namespace test
