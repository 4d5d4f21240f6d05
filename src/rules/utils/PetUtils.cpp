/*
 * Answers questions about a hero from its kind's row in the game data: pictures, labels, stats,
 * experience, skill and fate limits, and prices. The class keeps nothing but a reference to that
 * data, which must outlive it, and looks the row up again on each call. The three stats share the
 * curve in Stat, and their texts and sort keys build on Attack, HitPoints and Recovery. Feeding
 * walks level by level over LevelSpan, which is the difference of two totals from
 * GetPetLevelRequiredExp.
 */
#include "rules/utils/PetUtils.hpp"

#include "rules/utils/globalVariables.hpp"
#include "rules/utils/stringtools.hpp"

namespace utils {
namespace {

constexpr std::size_t kPetIdLength = 5;

// Icons and text keys both depend on this list, so a type added here needs a picture and a text.
// The match is case-sensitive; the callers lower the name only afterwards.
bool IsNamedType(std::string_view type) {
  return type == "Human" || type == "Hero" || type == "Blood" || type == "Illusion";
}

// The stat already has the bonus counted in; the brackets show the bonus points, not what they
// add. Zero or less shows the bare number.
std::string WithBonus(double stat, int bonus) {
  return bonus > 0 ? fmt::format("{}(+{})", stat, bonus) : fmt::format("{}", stat);
}

}  // namespace

// The empty case comes first because substr(1) throws on an empty text. "P0123" gives the digits
// "0123", and whatever follows the fifth character is ignored.
int PetIDToInt(std::string_view PetID) { return PetID.empty() ? 0 : ToInt(PetID.substr(1, kPetIdLength - 1)); }

std::string PetTypeIcon(std::string_view type) {
  return IsNamedType(type) ? UI_ASSETS_PATH + fmt::format("heroList/{}.png", Lower(std::string(type))) : "";
}

PetKind PetUtils::KindOf(int petid) const {
  const PetKind* kind = GetPetData(petid);
  return kind ? *kind : PetKind();
}

// Only a code of exactly five characters counts as a next form, so a missing kind, whose code is
// empty, has none. CanPetReincar rests on this.
std::optional<int> PetUtils::GetPetReincarID(int petid) const {
  const std::string code = Field(petid, &PetKind::reincarid);
  return code.size() == kPetIdLength ? std::optional(PetIDToInt(code)) : std::nullopt;
}

std::string PetUtils::GetPetPortaitPath(int petid) const {
  const PetKind* kind = GetPetData(petid);
  return RESOURCE_PETS_PORTRAIT_PATH + (kind ? kind->PetID : "unknown") + ".png";
}

std::string PetUtils::GetPetImgPath(int petid) const {
  const PetKind* kind = GetPetData(petid);
  return kind ? RESOURCE_PETS_PATH + kind->PetID + ".png" : GetPetPortaitPath(petid);
}

std::string PetUtils::GetPetTypeLocalization(int petid) const {
  const std::string type = GetPetType(petid);
  return IsNamedType(type) ? "pet_type_" + Lower(type) : "";
}

std::string PetUtils::GetBallPathByPetID(int petid) const {
  if (!GetPetData(petid)) return "";
  // Four balls serve the rarities 2 to 5: rarity 2 shows ball1 and 5 shows ball4. The clamp gives
  // rarity 1 ball1 and rarity 6 ball4.
  return UI_ASSETS_PATH + fmt::format("spinner/ball{}.png", std::clamp(GetPetRarity(petid), 2, 5) - 1);
}

double PetUtils::Stat(int level, int petid, StatCurve PetKind::*curve, int bonus, std::string_view increment) const {
  const PetKind* kind = GetPetData(petid);
  if (!kind) return 0;
  // Bound by position, so this depends on the order of StatCurve's members.
  const auto [min, max, factor] = kind->*curve;
  const double share = std::pow(std::max(0, level) / static_cast<double>(kind->Max_LV), factor);
  // The stat runs from min at level 0 to max at Max_LV, bent by the factor. With min 100, max 500,
  // factor 1 and Max_LV 50, level 25 has the share 0.5 and gives 300; a bonus of 2 at an increment
  // of 5 makes it 310. Rounding down comes last, so fractions of the curve and of the bonus add up
  // first.
  return std::floor(share * (max - min) + min + bonus * data_.Constant(increment));
}

double PetUtils::GetPetAttributeAtk(int level, int petid, int bonus) const {
  return Stat(level, petid, &PetKind::attack, bonus, "ATK_BO_INCR");
}

double PetUtils::GetPetAttributeHP(int level, int petid, int bonus) const {
  return Stat(level, petid, &PetKind::hp, bonus, "HP_BO_INCR");
}

double PetUtils::GetPetAttributeReg(int level, int petid, int bonus) const {
  return Stat(level, petid, &PetKind::recovery, bonus, "REG_BO_INCR");
}

// An unknown key gives nothing rather than 0, which is how GetLevelString knows to show the level
// instead.
std::optional<double> PetUtils::StatOf(const PetInstance& pet, std::string_view key) const {
  if (key == "atk") return Attack(pet);
  if (key == "hp") return HitPoints(pet);
  if (key == "reg") return Recovery(pet);
  return std::nullopt;
}

std::string PetUtils::GetPetAttributeAtkText(const PetInstance& pet) const {
  return WithBonus(Attack(pet), pet.atk_bo);
}
std::string PetUtils::GetPetAttributeHPText(const PetInstance& pet) const {
  return WithBonus(HitPoints(pet), pet.hp_bo);
}
std::string PetUtils::GetPetAttributeRegText(const PetInstance& pet) const {
  return WithBonus(Recovery(pet), pet.reg_bo);
}

// Max_EXP is a curve number from 1 to 6 that picks the base; any other number, or a missing kind,
// uses base 1. The 50/49 stretches the levels so that level 50 gives exactly 50 to the power 2.5:
// on curve 1 that is 176776 in total, while level 2 needs 10.
double PetUtils::GetPetLevelRequiredExp(int level, int petid) const {
  constexpr std::array<double, 6> kBases{10, 15, 20, 30, 40, 50};
  if (level <= 1) return 0;
  const int curve = Field(petid, &PetKind::Max_EXP);
  const double base = curve >= 1 && curve <= std::ssize(kBases) ? kBases[curve - 1] : 1;
  return std::floor(base * std::pow((level - 1) * 50.0 / 49, 2.5));
}

double PetUtils::LevelSpan(int level, int petid) const {
  // The sum is made in double because level + 1 would overflow an int at the highest value.
  return GetPetLevelRequiredExp(FloorToInt(level + 1.0), petid) - GetPetLevelRequiredExp(level, petid);
}

int PetUtils::GetPetSkillCooldown(std::optional<int> skillLevel, int skillId) const {
  const PetSkill* skill = Find(data_.PetSkills(), skillId);
  if (!skill) return 0;
  // Level 1 has the full CD and each further level takes one off: CD 8 at level 3 gives 6. The
  // floor here is 0, not minCD.
  return skillLevel ? std::max(0, FloorToInt(skill->CD + 1.0 - *skillLevel)) : skill->CD;
}

std::optional<int> PetUtils::GetPetMaxSkillLevel(int petid) const {
  const PetSkill* skill = GetPetSkill(petid);
  // The level at which the cooldown reaches minCD: CD 8 and minCD 4 give 5, and 8 + 1 - 5 is 4
  // again.
  return skill ? std::optional(skill->CD - skill->minCD + 1) : std::nullopt;
}

bool PetUtils::CanFateEnhance(const PetInstance& pet) const {
  const FateKind* fate = Find(data_.Fates(), pet.fateid);
  // Any next rank but 0 will do here, a negative one included, whereas CanFateUpgrade takes
  // positive ones only.
  return fate && fate->nexRankID != 0;
}

bool PetUtils::CanFateUpgrade(const PetInstance& pet) const {
  const FateKind* fate = Find(data_.Fates(), pet.fateid);
  return fate && fate->nexRankID > 0;
}

double PetUtils::GetPetExpValue(const PetInstance& pet) const {
  return static_cast<double>(Field(pet.petid, &PetKind::Min_Feed_EXP)) * pet.level;
}

double PetUtils::SellPrice(const PetInstance& pet) const {
  return static_cast<double>(Field(pet.petid, &PetKind::Min_PRICE)) * pet.level;
}

// Spends the gain one level at a time. On curve 1, level 1 with 4 exp and a gain of 20 uses 6 to
// reach level 2, whose span is 49, and ends there with 14. A gain that fills a level exactly moves
// on to the next with 0 exp. What is left at the highest level is dropped, and a missing kind,
// whose highest level is 0, gains nothing.
LevelAndExp PetUtils::GetPetTargetExpAndLevel(const PetInstance& pet, double gain) const {
  LevelAndExp target{std::max(0, pet.level), pet.exp};
  while (gain > 0 && target.level < GetPetMaxLevel(pet.petid)) {
    const double rest = LevelSpan(target.level, pet.petid) - target.exp;
    if (rest > gain) return {target.level, FloorToInt(target.exp + gain)};
    gain -= rest;
    target = {target.level + 1, 0};
  }
  return target;
}

std::string PetUtils::GetLevelString(const PetInstance& pet, std::string_view key) const {
  if (key == "cost") return fmt::format("Cost {}", GetPetCost(pet.petid));
  if (const auto stat = StatOf(pet, key)) return fmt::format("{}", *stat);
  const PetKind* kind = GetPetData(pet.petid);
  return kind && pet.level >= kind->Max_LV ? "Lv MAX" : fmt::format("Lv {}", pet.level);
}

}  // namespace utils
