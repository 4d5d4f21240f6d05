// The fragment rules: what the fragments are called, what a combination costs and what decomposing yields.
#pragma once

#include <cstdint>

#include "rules/utils/Amount.hpp"
#include "rules/utils/GameData.hpp"

namespace utils {

/// Heroes and fates each have their own fragments, all-fit fragments and ash.
enum class Side { Pet, Fate };

struct DecodedFragment {
  Side side = Side::Pet;
  /// None for the counters.
  std::optional<int> id;
};

std::string get_fragement_allfit_name(Side side);
std::string get_fragement_allfitash_name(Side side);
/// Such as "P12".
std::string FragmentName(Side side, int id);
std::optional<DecodedFragment> DecodeFragmentIdFromDBString(std::string_view type);

class FragmentUtils {
 public:
  /// This much ash makes one all-fit fragment.
  static constexpr int kAshPerAllFit = 100;
  static constexpr bool CanCombineAsh(Amount ash) { return ash >= kAshPerAllFit; }

  explicit FragmentUtils(const GameData& data) : data_(data) {}

  /// 999 fragments and no gold for a kind that is too common to be combined.
  int getFragmentAmountRequired(Side side, int id) const;
  Amount getFragmentGoldRequired(Side side, int id) const;
  bool CanCombine(Side side, int id) const;
  bool CanDecompose(Side side, int id) const;
  /// A hero that stands in a team is kept.
  bool CanDecomposeHero(int petid, bool inTeam) const { return !inTeam && CanDecompose(Side::Pet, petid); }
  /// The ash of one hero or card; 0 when it cannot be decomposed.
  int DecomposeCount(Side side, int id) const;

 private:
  int RankOf(Side side, int id) const;
  /// The pattern's "{0}" becomes "PET" or "FATE", and "{1}" the kind's rank.
  int ConstantFor(Side side, int id, std::string_view pattern) const;

  const GameData& data_;
};

}  // namespace utils
