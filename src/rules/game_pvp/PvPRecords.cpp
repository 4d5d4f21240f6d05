#include "rules/game_pvp/PvPRecords.hpp"

#include "rules/utils/PetUtils.hpp"
#include "rules/utils/RecordJson.hpp"

namespace game_pvp {
namespace {

using platform::Json;
namespace record_json = utils::record_json;

constexpr auto kLeader = [](auto& hero, auto&& visit) { utils::PetInstance::VisitLeader(hero, visit); };
constexpr auto kHead = [](auto& team, auto&& visit) { PvPTeamRecord::VisitHead(team, visit); };
constexpr auto kSetting = [](auto& setting, auto&& visit) { PvPBattleSetting::VisitRecord(setting, visit); };

/// The name of a hero's level, or its second name.
std::string_view LevelName(bool second) {
  utils::PetInstance hero;
  std::string_view found;
  utils::PetInstance::VisitLeader(hero, [&](std::string_view name, const auto& member) {
    if (static_cast<const void*>(&member) == &hero.level)
      found = second ? utils::PetInstance::SecondNameOf(name) : name;
  });
  return found;
}

Json TeamJson(const PvPTeamRecord& team, const Json& pets) {
  Json object = record_json::Write(team, kHead);
  PvPTeamRecord::VisitHeroes(team, [&](std::string_view name, const auto&) { object.Set(name, pets); });
  return object;
}

Json TeamReport(const PvPTeamRecord& team) {
  Json pets = Json::Array();
  for (std::size_t slot = 0; slot < team.pets.size(); ++slot) {
    Json pet = team.pets[slot].petid == utils::kNone ? Json() : record_json::Write(team.pets[slot], kLeader);
    if (!pet.IsNull() && slot < team.petlevel.size() && team.petlevel[slot]) {
      pet.Set(LevelName(true), *team.petlevel[slot]);
    }
    pets.Push(pet);
  }
  return TeamJson(team, pets);
}

}  // namespace

PvPTeamRecord PvPTeamRecord::FromRecord(const Json& team, LeftOverLevel leftOver) {
  PvPTeamRecord record;
  record_json::Read(team, record, kHead);
  Json entries;
  VisitHeroes(record, [&](std::string_view name, const auto&) { entries = team[name]; });
  for (const Json& entry : entries.Items()) {
    record_json::Read(entry, record.pets.emplace_back(), record_json::kFields);
    record.petlevel.push_back(
        leftOver == LeftOverLevel::None ? std::nullopt : entry[LevelName(leftOver == LeftOverLevel::Second)].AsInt());
  }
  return record;
}

Json PvPTeamRecord::ToRecord() const {
  Json entries = Json::Array();
  for (const PvPPetRecord& pet : pets) entries.Push(record_json::Write(pet, kLeader, true));
  return TeamJson(*this, entries);
}

int PvPTeamRecord::LeaderId() const {
  for (const PvPPetRecord& pet : pets) {
    if (pet.petid != utils::kNone) return pet.petid;
  }
  return utils::kNone;
}

std::optional<PvPBattleSetting> PvPBattleSetting::FromRecord(const Json& setting) {
  PvPBattleSetting read;
  return record_json::Read(setting, read, kSetting) ? std::optional(read) : std::nullopt;
}

Json PvPBattleSetting::ToRecord() const { return record_json::Write(*this, kSetting); }

Json PvPBattleRecord::ToReport() const {
  Json report = Json::Object({{"battle_type", battle_type == BattleType::Arena ? "arena" : "ladder"},
                              {"team1", TeamReport(team1)},
                              {"team2", TeamReport(team2)},
                              {"setting", setting.ToRecord()},
                              {"winner", winner}});
  if (honor_gain) report.Set("honor_gain", *honor_gain);
  if (win_point_gain) report.Set("win_point_gain", *win_point_gain);
  if (ladder_rank) report.Set("ladder_rank", *ladder_rank);
  if (def_result) report.Set("def_result", true);
  if (is_ladder_record) report.Set("is_ladder_record", true);
  return report;
}

bool KnowsHeroes(const utils::GameData& data, const PvPPets& pets) {
  const auto empty = std::ranges::count(pets, utils::kNone, &PvPPetRecord::petid);
  if (empty == std::ssize(pets) || std::ssize(pets) > utils::kTeamSize) return false;
  if (pets.front().HaveFate() && !data.Fates().contains(pets.front().fateid)) return false;
  return std::ranges::all_of(pets, [&](const PvPPetRecord& pet) {
    const utils::PetKind* kind = utils::Find(data.Pets(), pet.petid);
    return pet.petid == utils::kNone || (kind && std::ranges::count(utils::kElements, kind->Attribute) > 0);
  });
}

bool CanReplay(const utils::GameData& data, const PvPBattleRecord& record) {
  const auto known = [&](const PvPTeamRecord& team) {
    return data.PvPRanks().contains(team.pvp_rank) && KnowsHeroes(data, team.pets);
  };
  return (record.winner == 1 || record.winner == 2) && known(record.team1) && known(record.team2);
}

}  // namespace game_pvp
