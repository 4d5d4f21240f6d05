// The hero rules: kind data, stats, experience and pictures. A kind that the data lacks counts as 0 or as empty.
#pragma once

#include "rules/utils/GameData.hpp"
#include "rules/utils/Instances.hpp"

namespace utils {

constexpr std::array<std::string_view, 5> kElements{"Fire", "Water", "Wood", "Light", "Dark"};

/// The place of a name in an order; a name that is not in it comes last.
template <class Order>
int PlaceIn(const Order& order, std::string_view name) {
  int place = 0;
  for (auto each = order.begin(); each != order.end() && *each != name; ++each) ++place;
  return place;
}

/// The number in characters 2 to 5.
int PetIDToInt(std::string_view PetID);
/// Empty for a type without an icon.
std::string PetTypeIcon(std::string_view type);

struct LevelAndExp {
  int level = 1, exp = 0;
};

class PetUtils {
 public:
  explicit PetUtils(const GameData& data) : data_(data) {}

  const PetKind* GetPetData(int petid) const { return Find(data_.Pets(), petid); }
  /// An empty row in place of a missing one.
  PetKind KindOf(int petid) const;
  /// The highest kind.
  int GetPetCount() const { return HighestKey(data_.Pets()); }
  std::string GetPetName(int petid) const { return Field(petid, &PetKind::Pet_Name); }
  std::string GetPetType(int petid) const { return Field(petid, &PetKind::Type); }
  std::string GetPetAttribute(int petid) const { return Field(petid, &PetKind::Attribute); }
  int GetPetSkillID(int petid) const { return Field(petid, &PetKind::Skill); }
  int GetPetRarity(int petid) const { return Field(petid, &PetKind::Rarity); }
  int GetPetCost(int petid) const { return Field(petid, &PetKind::Cost); }
  int GetPetMaxLevel(int petid) const { return Field(petid, &PetKind::Max_LV); }
  const PetSkill* GetPetSkill(int petid) const { return Find(data_.PetSkills(), GetPetSkillID(petid)); }
  std::optional<int> GetPetReincarID(int petid) const;

  /// A missing kind gets the unknown portrait for both.
  std::string GetPetPortaitPath(int petid) const;
  std::string GetPetImgPath(int petid) const;
  std::string GetPetTypeIcon(int petid) const { return PetTypeIcon(GetPetType(petid)); }
  /// The text key; empty for a type without a name.
  std::string GetPetTypeLocalization(int petid) const;
  /// The capsule; empty for a missing kind.
  std::string GetBallPathByPetID(int petid) const;

  double GetPetAttributeAtk(int level, int petid, int bonus) const;
  double GetPetAttributeHP(int level, int petid, int bonus) const;
  double GetPetAttributeReg(int level, int petid, int bonus) const;
  double Attack(const PetInstance& pet) const { return GetPetAttributeAtk(pet.level, pet.petid, pet.atk_bo); }
  double HitPoints(const PetInstance& pet) const { return GetPetAttributeHP(pet.level, pet.petid, pet.hp_bo); }
  double Recovery(const PetInstance& pet) const { return GetPetAttributeReg(pet.level, pet.petid, pet.reg_bo); }
  /// By the sort keys "atk", "hp" and "reg".
  std::optional<double> StatOf(const PetInstance& pet, std::string_view key) const;
  /// Such as "560(+2)".
  std::string GetPetAttributeAtkText(const PetInstance& pet) const;
  std::string GetPetAttributeHPText(const PetInstance& pet) const;
  std::string GetPetAttributeRegText(const PetInstance& pet) const;

  /// The total from level 1.
  double GetPetLevelRequiredExp(int level, int petid) const;
  /// The experience that a level spans.
  double LevelSpan(int level, int petid) const;
  int GetPetSkillCooldown(std::optional<int> skillLevel, int skillId) const;
  std::optional<int> GetPetMaxSkillLevel(int petid) const;

  bool CanPetReincar(const PetInstance& pet) const { return GetPetReincarID(pet.petid).has_value(); }
  bool CanFateEnhance(const PetInstance& pet) const;
  bool CanFateUpgrade(const PetInstance& pet) const;
  /// What the hero gives when fed to another.
  double GetPetExpValue(const PetInstance& pet) const;
  double SellPrice(const PetInstance& pet) const;
  LevelAndExp GetPetTargetExpAndLevel(const PetInstance& pet, double gain) const;
  /// The label under a portrait in a list that is sorted by the key.
  std::string GetLevelString(const PetInstance& pet, std::string_view key = {}) const;

 private:
  template <class Value>
  Value Field(int petid, Value PetKind::*field) const {
    const PetKind* kind = GetPetData(petid);
    return kind ? kind->*field : Value();
  }
  double Stat(int level, int petid, StatCurve PetKind::*curve, int bonus, std::string_view increment) const;

  const GameData& data_;
};

}  // namespace utils
