// The fate rules: ranks, prices, experience and pictures. A kind that the data lacks counts as 0 or as empty.
#pragma once

#include "rules/utils/Amount.hpp"
#include "rules/utils/GameData.hpp"

namespace utils {

/// A stat raise of a fate, as the preparation page counts it.
struct FateBuff {
  std::string type, petType;
  double percent = 100;
  std::string element;
};

class FateUtils {
 public:
  explicit FateUtils(const GameData& data) : data_(data) {}

  const FateKind* GetFateInfo(int fateid) const { return Find(data_.Fates(), fateid); }
  /// The highest kind.
  int GetFateCount() const { return HighestKey(data_.Fates()); }
  std::string GetFateName(int fateid) const;
  std::string GetFateDesc(int fateid) const;
  /// -1 for a missing kind.
  int GetFateRank(int fateid) const;
  Amount GetFatePrice(int fateid) const { return ByRank(fateid, "PRICE"); }
  /// The experience needed to rank up.
  int GetRankExp(int fateid) const;
  int GetFeedExp(int fateid) const { return ByRank(fateid, "FEED_EXP"); }
  bool CanFateLvlup(int fateid) const { return GetFateReincarID(fateid) > 0; }
  int GetFateReincarID(int fateid) const;
  /// These two leave out the pieces that mean "any".
  List GetPetTypes(int fateid) const;
  List GetTargetElementTypes(int fateid) const;
  std::vector<FateBuff> getFateBonusForPrepareBattleFrame(int fateid) const;

  /// A missing kind gets the unknown portrait, and the bronze frames.
  std::string GetFateIconPath(int fateid) const;
  std::string GetFateFrameName(int fateid) const;
  std::string GetFateListFrameName(int fateid, bool top) const;
  /// Six hexadecimal digits.
  static std::string_view GetFateColor(int rank);
  /// Empty for a name without a ball.
  static std::string GetTargetElementIcon(std::string_view element);

 private:
  int ByRank(int fateid, std::string_view constant) const;
  std::string_view Metal(int fateid) const;

  const GameData& data_;
};

}  // namespace utils
