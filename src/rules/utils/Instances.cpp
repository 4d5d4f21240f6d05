#include "rules/utils/Instances.hpp"

#include "rules/utils/stringtools.hpp"

namespace utils {
namespace {

using platform::Json;

/// Fills the fields in order, as far as the text's numbers go, and answers how many it had.
std::size_t ReadFields(std::string_view text, std::initializer_list<int*> fields) {
  const std::vector<int> numbers = splitToInt(text, ";");
  for (std::size_t i = 0; i < std::min(numbers.size(), fields.size()); ++i) *fields.begin()[i] = numbers[i];
  return numbers.size();
}

std::string Join(std::initializer_list<int> numbers) { return fmt::format("{}", fmt::join(numbers, ";")); }

std::vector<PetInstance> ReadLootHeroes(const Json& list) {
  std::vector<PetInstance> heroes;
  for (const Json& entry : list.Items()) {
    heroes.push_back(
        {.petid = entry["petid"].Int(kNone), .uid = entry["uid"].Int(kNone), .level = entry["level"].Int(1)});
  }
  return heroes;
}

template <class Item>
Json Records(const std::vector<Item>& items) {
  Json list = Json::Array();
  for (const Item& item : items) list.Push(item.ToRecord());
  return list;
}

}  // namespace

std::optional<PetInstance> PetInstance::FromText(std::string_view text) {
  constexpr std::size_t kUpToKind = 7;
  PetInstance pet;
  int locked = 0;
  const std::size_t count = ReadFields(text, {&pet.uid, &pet.level, &pet.exp, &locked, &pet.fateid, &pet.fateexp,
                                              &pet.petid, &pet.skilllevel, &pet.atk_bo, &pet.hp_bo, &pet.reg_bo});
  pet.locked = locked == 1;
  return count >= kUpToKind ? std::optional(pet) : std::nullopt;
}

std::string PetInstance::ToText() const {
  return Join({uid, level, exp, locked, fateid, fateexp, petid, skilllevel, atk_bo, hp_bo, reg_bo});
}

PetInstance PetInstance::FromRecord(const Json& record) {
  return {.petid = record["petid"].Int(kNone),
          .uid = record["uid"].Int(kNone),
          .exp = record["exp"].Int(),
          .level = record["petlevel"].Int(record["level"].Int(1)),
          .locked = record["locked"].Int() == 1,
          .fateid = record["fateid"].Int(kNone),
          .fateexp = record["fateexp"].Int(),
          .skilllevel = record["skilllevel"].Int(1),
          .atk_bo = record["atk_bo"].Int(),
          .hp_bo = record["hp_bo"].Int(),
          .reg_bo = record["reg_bo"].Int()};
}

Json PetInstance::ToRecord() const {
  return Json::Object({{"petid", petid},
                       {"uid", uid},
                       {"exp", exp},
                       {"level", level},
                       {"locked", locked ? 1 : 0},
                       {"fateid", fateid},
                       {"fateexp", fateexp},
                       {"skilllevel", skilllevel},
                       {"atk_bo", atk_bo},
                       {"hp_bo", hp_bo},
                       {"reg_bo", reg_bo}});
}

PetInstance PetInstance::FromLeaderText(std::string_view text) {
  PetInstance pet{.level = kNone};
  ReadFields(text, {&pet.petid, &pet.level, &pet.fateid, &pet.skilllevel, &pet.atk_bo, &pet.hp_bo, &pet.reg_bo});
  return pet;
}

std::string PetInstance::ToLeaderText() const {
  return Join({petid, level, fateid, skilllevel, atk_bo, hp_bo, reg_bo});
}

std::optional<FateInstance> FateInstance::FromText(std::string_view text) {
  FateInstance card;
  int locked = 0;
  const std::size_t count = ReadFields(text, {&card.uid, &card.fateid, &card.exp, &locked});
  card.locked = locked == 1;
  return count >= 2 ? std::optional(card) : std::nullopt;
}

std::string FateInstance::ToText() const { return Join({uid, fateid, exp, locked}); }

FateInstance FateInstance::FromRecord(const Json& record) {
  return {.uid = record["uid"].Int(kNone), .fateid = record["fateid"].Int(kNone), .exp = record["exp"].Int()};
}

Json FateInstance::ToRecord() const { return Json::Object({{"uid", uid}, {"fateid", fateid}, {"exp", exp}}); }

Loot Loot::FromRecord(const Json& loottable) {
  Loot loot{.pet = ReadLootHeroes(loottable["pet"]),
            .petplus = ReadLootHeroes(loottable["petplus"]),
            .coin_gain = loottable["coin_gain"].Int(),
            .gold_gain = loottable["gold_gain"].Int(),
            .bc_gain = loottable["bc_gain"].Int(),
            .fp_gain = loottable["fp_gain"].Int(),
            .exp_gain = loottable["exp_gain"].Int()};
  for (const Json& entry : loottable["fate"].Items()) {
    loot.fate.push_back({.uid = entry["uid"].Int(kNone), .fateid = entry["fateid"].Int(kNone)});
  }
  for (const Json& entry : loottable["fragment"].Items()) {
    loot.fragment.push_back({entry["name"].Text(), entry["amount"].Int()});
  }
  return loot;
}

Json Loot::ToRecord() const {
  Json record = Json::Object();
  if (!pet.empty()) record.Set("pet", Records(pet));
  if (!petplus.empty()) record.Set("petplus", Records(petplus));
  if (!fate.empty()) record.Set("fate", Records(fate));
  Json fragments = Json::Array();
  for (const auto& [name, amount] : fragment) fragments.Push(Json::Object({{"name", name}, {"amount", amount}}));
  if (!fragment.empty()) record.Set("fragment", fragments);
  for (const auto& [name, gain] : {std::pair("coin_gain", coin_gain),
                                   {"gold_gain", gold_gain},
                                   {"bc_gain", bc_gain},
                                   {"fp_gain", fp_gain},
                                   {"exp_gain", exp_gain}}) {
    if (gain != 0) record.Set(name, gain);
  }
  return record;
}

}  // namespace utils
