/*
 * Answers questions about a fate from its id by looking up its record, and derives prices,
 * experience and pictures from the record's rank. Each answer starts from a fresh lookup and
 * nothing is cached. An id without a record gets rank -1, which the functions that go by rank
 * carry on to their own fallbacks.
 */
#include "rules/utils/FateUtils.hpp"

#include "rules/utils/globalVariables.hpp"

namespace utils {
namespace {

constexpr int kTopRankExp = 1000;

// Takes the list by value, so the record's own list keeps its "0". A fate for any type thus gives
// an empty list, just as a missing fate does.
List WithoutAny(List pieces) {
  std::erase(pieces, "0");
  return pieces;
}

}  // namespace

std::string FateUtils::GetFateName(int fateid) const { return GetFateInfo(fateid) ? GetFateInfo(fateid)->name : ""; }

std::string FateUtils::GetFateDesc(int fateid) const {
  return GetFateInfo(fateid) ? GetFateInfo(fateid)->description : "";
}

int FateUtils::GetFateRank(int fateid) const { return GetFateInfo(fateid) ? GetFateInfo(fateid)->rank : -1; }

int FateUtils::ByRank(int fateid, std::string_view constant) const {
  // Rank 2 with "PRICE" reads the constant FATE_RANK2_PRICE.
  return data_.WholeConstant(fmt::format("FATE_RANK{}_{}", GetFateRank(fateid), constant));
}

int FateUtils::GetRankExp(int fateid) const {
  const int rank = GetFateRank(fateid);
  // Only ranks 1 and 2 read a constant; any other rank, the -1 of a missing fate included, gets
  // kTopRankExp.
  return rank == 1 || rank == 2 ? ByRank(fateid, "EXP") : kTopRankExp;
}

// 0 means that there is no next rank, and CanFateLvlup relies on it.
int FateUtils::GetFateReincarID(int fateid) const { return GetFateInfo(fateid) ? GetFateInfo(fateid)->nexRankID : 0; }

List FateUtils::GetPetTypes(int fateid) const {
  return GetFateInfo(fateid) ? WithoutAny(GetFateInfo(fateid)->petType) : List();
}

List FateUtils::GetTargetElementTypes(int fateid) const {
  return GetFateInfo(fateid) ? WithoutAny(GetFateInfo(fateid)->targetElement) : List();
}

std::vector<FateBuff> FateUtils::getFateBonusForPrepareBattleFrame(int fateid) const {
  std::vector<FateBuff> buffs;
  const FateKind* fate = GetFateInfo(fateid);
  // Kinds such as "buffOnHP" depend on the state of a fight, so only the unconditional "buff" is
  // listed.
  if (!fate || fate->skillType != "buff") return buffs;
  for (const std::string& attribute : fate->attributes) {
    if (attribute != "Atk" && attribute != "Reg" && attribute != "HP") continue;
    // Types "1" and "2" become "1|2", and a "0" for any type stays in. The percentage is passed on
    // undivided, 150 rather than 1.5. The element list must not be empty, since front() is read
    // from it.
    buffs.push_back({"fateBuff" + attribute, fmt::format("{}", fmt::join(fate->petType, "|")), fate->percentage,
                     fate->targetElement.front()});
  }
  return buffs;
}

std::string FateUtils::GetFateIconPath(int fateid) const {
  const FateKind* fate = GetFateInfo(fateid);
  return fate ? RESOURCE_FATE_PATH + fate->FateImage + ".png" : RESOURCE_PETS_PORTRAIT_PATH + "unknown.png";
}

std::string_view FateUtils::Metal(int fateid) const {
  const int rank = GetFateRank(fateid);
  // Rank 1 and every unknown rank, -1 included, fall through to bronze.
  return rank == 3 ? "gold" : rank == 2 ? "silver" : "bronze";
}

std::string FateUtils::GetFateFrameName(int fateid) const {
  return UI_ASSETS_PATH + fmt::format("fate/fate_{}_frm.png", Metal(fateid));
}

std::string FateUtils::GetFateListFrameName(int fateid, bool top) const {
  // The top frame of a rank 3 fate is "fate/frm_top_gold.png" under the assets path.
  return UI_ASSETS_PATH + fmt::format("fate/frm_{}_{}.png", top ? "top" : "btm", Metal(fateid));
}

// Takes a rank, not a fate id. An unknown rank gives white here, although its frame is bronze.
std::string_view FateUtils::GetFateColor(int rank) {
  return rank == 1 ? "6e4723" : rank == 2 ? "a8a8b2" : rank == 3 ? "ffea34" : "ffffff";
}

std::string FateUtils::GetTargetElementIcon(std::string_view element) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kBalls{{{"Fire", "r.png"},
                                                                                 {"Water", "b.png"},
                                                                                 {"Wood", "g.png"},
                                                                                 {"Light", "y.png"},
                                                                                 {"Dark", "v.png"},
                                                                                 {"Heart", "p.png"},
                                                                                 {"Dummy", "dummy.png"}}};
  for (const auto& [name, file] : kBalls) {
    // The match is exact and case-sensitive, so "fire" or the "0" for any element finds no ball.
    if (name == element) return RESOURCE_BALLS_PATH + file;
  }
  return "";
}

}  // namespace utils
