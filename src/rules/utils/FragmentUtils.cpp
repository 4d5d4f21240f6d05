/*
 * Prices the combining and decomposing of fragments and handles their names. A side and a kind's
 * id give a rank, the rank completes the name of a game constant, and the constant is the answer.
 * CanCombine and CanDecompose compare the same rank with a minimum and gate the amounts, so a
 * refused kind never reaches the constant for its rank.
 */
#include "rules/utils/FragmentUtils.hpp"

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"

namespace utils {
namespace {

constexpr int kOutOfReach = 999;

}  // namespace

std::string get_fragement_allfit_name(Side side) { return side == Side::Pet ? "petallfit" : "fateallfit"; }
std::string get_fragement_allfitash_name(Side side) { return side == Side::Pet ? "petallfitash" : "fateallfitash"; }
std::string FragmentName(Side side, int id) { return fmt::format("{}{}", side == Side::Pet ? 'P' : 'F', id); }

// Either case of the letter is accepted: "P12" and "p12" both give Pet and 12. An empty text fails
// the letter test, so the substr(1) below it always has a character to skip.
std::optional<DecodedFragment> DecodeFragmentIdFromDBString(std::string_view type) {
  const std::string letter = Lower(std::string(type.substr(0, 1)));
  if (letter != "p" && letter != "f") return std::nullopt;
  return DecodedFragment{letter == "p" ? Side::Pet : Side::Fate, platform::Json(type.substr(1)).AsInt()};
}

int FragmentUtils::RankOf(Side side, int id) const {
  return side == Side::Pet ? PetUtils(data_).GetPetRarity(id) : FateUtils(data_).GetFateRank(id);
}

int FragmentUtils::ConstantFor(Side side, int id, std::string_view pattern) const {
  // For a pet of rank 4, "COMBINE_{0}_RANK{1}" becomes "COMBINE_PET_RANK4". A pattern without
  // "{1}" simply ignores the rank.
  return data_.WholeConstant(fmt::format(fmt::runtime(pattern), side == Side::Pet ? "PET" : "FATE", RankOf(side, id)));
}

bool FragmentUtils::CanCombine(Side side, int id) const {
  return RankOf(side, id) >= ConstantFor(side, id, "{0}_COMBINE_MIN_RANK");
}

bool FragmentUtils::CanDecompose(Side side, int id) const {
  return RankOf(side, id) >= ConstantFor(side, id, "{0}_DECOMPOSE_MIN_RANK");
}

int FragmentUtils::getFragmentAmountRequired(Side side, int id) const {
  return CanCombine(side, id) ? ConstantFor(side, id, "COMBINE_{0}_RANK{1}") : kOutOfReach;
}

Amount FragmentUtils::getFragmentGoldRequired(Side side, int id) const {
  return CanCombine(side, id) ? ConstantFor(side, id, "COMBINE_{0}_GOLD_USE_RANK{1}") : 0;
}

int FragmentUtils::DecomposeCount(Side side, int id) const {
  return CanDecompose(side, id) ? ConstantFor(side, id, "DECOMPOSE_{0}_RANK{1}") : 0;
}

}  // namespace utils
