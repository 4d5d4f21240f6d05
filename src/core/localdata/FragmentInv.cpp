/*
 * Keeps fragment counts apart for heroes and fates, each side with numbered records and two
 * counters, all-fit and ash. Names are decoded into a side and an optional id, which choose the
 * place to write. A server list sets amounts, while loot adds to them.
 */
#include "core/localdata/FragmentInv.hpp"

namespace core {

void FragmentInv::InitInventory(const std::vector<protocol::FragmentEntry>& list) {
  pets_.records.clear();
  fates_.records.clear();
  for (const auto& [type, amount] : list) {
    const auto decoded = utils::DecodeFragmentIdFromDBString(type);
    // Names that cannot be decoded are skipped, and the rest of the list still counts.
    if (!decoded) continue;
    Holdings& holdings = Of(decoded->side);
    if (type == utils::get_fragement_allfit_name(decoded->side)) holdings.allFit = amount;
    if (type == utils::get_fragement_allfitash_name(decoded->side)) holdings.ash = amount;
    if (decoded->id) holdings.records[*decoded->id] = {type, amount, *decoded->id};
  }
}

void FragmentInv::AddFragmentFromLoot(const utils::Loot& loot) {
  for (const auto& [name, amount] : loot.fragment) {
    const auto decoded = utils::DecodeFragmentIdFromDBString(name);
    if (!decoded) continue;
    const auto [side, id] = *decoded;
    if (id) {
      // The update sets a total, so the loot is added here: 10 held and 5 gained store 15.
      UpdateNormalFragmentCount(side, *id, GetNormalFragmentCount(side, *id) + amount);
    } else {
      (name == utils::get_fragement_allfit_name(side) ? Of(side).allFit : Of(side).ash) += amount;
    }
  }
}

utils::Amount FragmentInv::GetNormalFragmentCount(Side side, int id) const {
  const FragmentRecord* record = utils::Find(Of(side).records, id);
  return record ? record->amount : 0;
}

void FragmentInv::UpdateNormalFragmentCount(Side side, int id, Amount amount) {
  // A new record gets a built name, while an existing one keeps the server's.
  Of(side).records.try_emplace(id, FragmentRecord{utils::FragmentName(side, id), 0, id}).first->second.amount = amount;
}

std::vector<FragmentRecord> FragmentInv::GetList(Side side) const {
  std::vector<FragmentRecord> list;
  for (const auto& [id, record] : Of(side).records) {
    // Ids below 1 are stored and counted, but not listed.
    if (id >= 1) list.push_back(record);
  }
  return list;
}

}  // namespace core
