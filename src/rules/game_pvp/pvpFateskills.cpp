/*
 * Turns the leader's fate row into a table keyed by skill kind, then by attribute, and answers a
 * fight's questions from it. The table comes from one row and so holds one kind at most. A lookup
 * of another kind finds no entries and gives the neutral answer: multiplier 1, no revival, no
 * heal.
 */
#include "rules/game_pvp/pvpFateskills.hpp"

#include "rules/utils/stringtools.hpp"

namespace game_pvp::pvpFateskills {
namespace {

// The first run of digits is the trigger, so "<50" sets '<' and 50. '>' is taken when both signs
// or neither occur. Without a digit find_first_of returns npos, and the min then drops the whole
// text.
void GetBuffOnHPCondition(std::string_view scalar, PvPFateEntry& entry) {
  constexpr std::string_view kDigits = "0123456789";
  entry.hpCondition = scalar.find('>') == scalar.npos && scalar.find('<') != scalar.npos ? '<' : '>';
  scalar.remove_prefix(std::min(scalar.size(), scalar.find_first_of(kDigits)));
  entry.hpTrigger = utils::ToNumber(scalar.substr(0, scalar.find_first_not_of(kDigits)));
}

PvPFateEntries SaveFateSkillBonus(const utils::FateKind& row) {
  PvPFateEntry entry{.multiplier = row.percentage / 100};
  if (row.skillType == "buffOnHP") GetBuffOnHPCondition(row.scalar, entry);
  if (row.skillType == "buffOnEleHit") entry.condition = utils::ToNumber(row.scalar);

  // Each attribute gets an entry for every pair of type and element: 2 types and 3 elements make
  // 6.
  PvPFateEntries entries;
  for (const std::string& attribute : row.attributes) {
    for (const std::string& petType : row.petType) {
      for (const std::string& element : row.targetElement) {
        entry.petType = petType;
        entry.targetElement = element;
        entries[attribute].push_back(entry);
      }
    }
  }
  return entries;
}

// The span points into the table, which must outlive it.
std::span<const PvPFateEntry> Entries(const PvPFateEffectTable& table, std::string_view kind,
                                      std::string_view attribute) {
  const PvPFateEntries* ofKind = utils::Find(table, kind);
  const auto* entries = ofKind ? utils::Find(*ofKind, attribute) : nullptr;
  return entries ? std::span(*entries) : std::span<const PvPFateEntry>();
}

bool Holds(const PvPFateEntry& entry, const Query& query) {
  if (query.skilltype == "buff") return Matches(entry.petType, entry.targetElement, query.pet);
  if (query.skilltype == "buffOnHP") {
    const double percent = query.hpRatio * 100;
    // With a trigger of 50, a ratio of 0.5 meets '>' but not '<', so exactly one of the two holds
    // at the boundary.
    return entry.hpCondition == '>' ? percent >= entry.hpTrigger : percent < entry.hpTrigger;
  }
  return query.skilltype == "buffOnEleHit" && entry.condition <= query.elmHits;
}

}  // namespace

PvPFateEffectTable CalculateFateSkillBonusTable(const utils::GameData& data, int leaderFate) {
  const utils::FateKind* row = utils::Find(data.Fates(), leaderFate);
  if (!row) return {};
  return {{row->skillType, SaveFateSkillBonus(*row)}};
}

double GetMultiplier(const PvPFateEffectTable& fateeffects, const Query& query) {
  for (const PvPFateEntry& entry : Entries(fateeffects, query.skilltype, query.attribute)) {
    if (Holds(entry, query)) return entry.multiplier;
  }
  return 1;
}

bool CanRevive(const PvPFateEffectTable& fateeffects, double hppercentbefore) {
  // The multiplier serves as a threshold here: 30 percent is stored as 0.3, so `hppercentbefore`
  // has to be a share such as 0.3, not 30.
  return std::ranges::any_of(Entries(fateeffects, "revive", "0"),
                             [&](const PvPFateEntry& entry) { return entry.multiplier <= hppercentbefore; });
}

double GetHealOnClear(const PvPFateEffectTable& fateeffects, const PvPPetStats& pet) {
  double heal = 0;
  // Entries add up, whereas GetMultiplier stops at the first match.
  for (const PvPFateEntry& entry : Entries(fateeffects, "healOnClear", "0")) heal += pet.regen * entry.multiplier;
  return heal;
}

bool Matches(std::string_view petType, std::string_view targetElement, const PvPPetStats* pet) {
  return (petType == "0" || (pet && petType == pet->petType)) &&
         (targetElement == "0" || (pet && targetElement == pet->colortype));
}

}  // namespace game_pvp::pvpFateskills
