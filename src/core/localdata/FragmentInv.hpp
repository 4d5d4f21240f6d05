// How many fragments of each hero and fate the player owns, and each side's all-fit fragments and ash.
#pragma once

#include "protocol/Records.hpp"
#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace core {

struct FragmentRecord {
  /// As the server wrote it.
  std::string type;
  utils::Amount amount = 0;
  int id = 0;
};

class FragmentInv {
 public:
  using Side = utils::Side;
  using Amount = utils::Amount;

  /// A counter that the list lacks keeps its value.
  void InitInventory(const std::vector<protocol::FragmentEntry>& list);
  void AddFragmentFromLoot(const utils::Loot& loot);

  Amount GetNormalFragmentCount(Side side, int id) const;
  void UpdateNormalFragmentCount(Side side, int id, Amount amount);
  /// In the order of the ids.
  std::vector<FragmentRecord> GetList(Side side) const;
  Amount GetAllFitCount(Side side) const { return Of(side).allFit; }
  void UpdateAllFitCount(Side side, Amount count) { Of(side).allFit = count; }
  Amount GetAllFitAshCount(Side side) const { return Of(side).ash; }
  void UpdateAllFitAshCount(Side side, Amount count) { Of(side).ash = count; }

 private:
  struct Holdings {
    std::map<int, FragmentRecord> records;
    Amount allFit = 0, ash = 0;
  };

  Holdings& Of(Side side) { return side == Side::Pet ? pets_ : fates_; }
  const Holdings& Of(Side side) const { return side == Side::Pet ? pets_ : fates_; }

  Holdings pets_, fates_;
};

}  // namespace core
