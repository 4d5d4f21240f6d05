#include "rules/game_pvp/PvPRecords.hpp"

#include "rules/utils/PetUtils.hpp"

namespace game_pvp {
namespace {

using platform::Json;

constexpr std::array<std::pair<std::string_view, double PvPBattleSetting::*>, 8> kSettingFields{{
    {"seed", &PvPBattleSetting::seed},
    {"damageModifier", &PvPBattleSetting::damageModifier},
    {"skillModifier", &PvPBattleSetting::skillModifier},
    {"singleSkillModifier", &PvPBattleSetting::singleSkillModifier},
    {"retaliateModifier", &PvPBattleSetting::retaliateModifier},
    {"healModifier", &PvPBattleSetting::healModifier},
    {"hpModifier", &PvPBattleSetting::hpModifier},
    {"extraHP", &PvPBattleSetting::extraHP},
}};

Json PetJson(const PvPPetRecord& pet, std::string_view levelField) {
  return Json::Object({{"petid", pet.petid},
                       {levelField, pet.level},
                       {"fateid", pet.fateid},
                       {"skilllevel", pet.skilllevel},
                       {"atk_bo", pet.atk_bo},
                       {"hp_bo", pet.hp_bo},
                       {"reg_bo", pet.reg_bo}});
}

Json TeamJson(const PvPTeamRecord& team, const Json& pets) {
  return Json::Object(
      {{"nickname", team.nickname}, {"pvp_rank", team.pvp_rank}, {"atk_up_times", team.atk_up_times}, {"pets", pets}});
}

Json TeamReport(const PvPTeamRecord& team) {
  Json pets = Json::Array();
  for (std::size_t slot = 0; slot < team.pets.size(); ++slot) {
    Json pet = team.pets[slot].petid == utils::kNone ? Json() : PetJson(team.pets[slot], "level");
    if (!pet.IsNull() && slot < team.petlevel.size() && team.petlevel[slot]) pet.Set("petlevel", *team.petlevel[slot]);
    pets.Push(pet);
  }
  return TeamJson(team, pets);
}

}  // namespace

PvPTeamRecord PvPTeamRecord::FromRecord(const Json& team, std::string_view leftOver) {
  PvPTeamRecord record{team["nickname"].Text(), team["pvp_rank"].Int(), team["atk_up_times"].Int()};
  for (const Json& entry : team["pets"].Items()) {
    record.pets.push_back(PvPPetRecord::FromRecord(entry));
    record.pets.back().level = entry["petlevel"].Int(record.pets.back().level);
    record.petlevel.push_back(entry[leftOver].AsInt());
  }
  return record;
}

Json PvPTeamRecord::ToRecord() const {
  Json entries = Json::Array();
  for (const PvPPetRecord& pet : pets) entries.Push(PetJson(pet, "petlevel"));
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
  for (const auto& [name, field] : kSettingFields) {
    const auto number = setting[name].AsNumber();
    if (!number) return std::nullopt;
    read.*field = *number;
  }
  return read;
}

Json PvPBattleSetting::ToRecord() const {
  Json setting;
  for (const auto& [name, field] : kSettingFields) setting.Set(name, this->*field);
  return setting;
}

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
