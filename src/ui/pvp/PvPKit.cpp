/*
 * Draws the shared pieces of the PvP pages onto a group that the caller supplies, keeping no state
 * of its own. TeamPanel puts the smaller ones together: Fact for the numbers and Member for each
 * filled slot.
 */
#include "ui/pvp/PvPKit.hpp"

#include "rules/utils/pvpRankUtils.hpp"

namespace ui::pvp {

void PvPKit::Fact(const Group& parent, Point left, double width, std::string_view captionKey,
                  std::string_view value) const {
  constexpr double kGap = 8;
  const Label caption = parent.AddText(Text(captionKey), left, {.size = 23, .ref = Ref::Left});
  // The value ends at the line's right end and gets the room the caption leaves: a width of 236
  // and a caption of 120 leave 108.
  parent.AddText(value, left + Point{width, 0},
                 {.size = 26, .colour = kGold, .ref = Ref::Right, .maxWidth = width - caption.Width() - kGap});
}

Image PvPKit::RankBadge(const Group& parent, int rank, Point at, double scale) const {
  const utils::PvPRank* row = utils::pvpRankUtils(Data()).GetRankData(rank);
  // An unknown rank yields an empty image instead of an error.
  const Image badge = row ? parent.AddImage(utils::pvpRankUtils::BadgePath(*row), at) : Image();
  badge.SetScale(scale);
  return badge;
}

Label PvPKit::RankName(const Group& parent, std::string_view name, int rank, Point at, TextStyle style) {
  // Embossing is set whatever style the caller passes, and the rank's colour is applied after the
  // text exists.
  style.embossed = true;
  const Label label = parent.AddText(name, at, style);
  setRankNameColor(label, rank);
  return label;
}

Image PvPKit::Member(const Group& parent, const PetInstance& hero, Point at) const {
  constexpr Point kLevelOffset{0, -63};
  parent.AddText(fmt::format("Lv.{}", hero.level), at + kLevelOffset, {.size = 20, .embossed = true});
  return Get<Kit>().Portrait(parent, hero.petid, at);
}

std::vector<Image> PvPKit::TeamPanel(const Group& page, double top, const game_pvp::PvPPets& pets,
                                     std::optional<double> sameFate) const {
  constexpr double kFactsY = 30, kFactWidth = 236, kSlotsY = 128, kFirstSlotX = 82, kPitch = 109;
  AddUiImage(page, "pvp/p1/team.png", {kPageCentreX, top}, Ref::Top);
  Fact(page, {44, top + kFactsY}, kFactWidth, "pvp_team_score", ScoreText(pets));
  if (sameFate) Fact(page, {320, top + kFactsY}, kFactWidth, "pvp_same_fate", fmt::format("{}%", *sameFate));

  std::vector<Image> portraits;
  // An empty slot still adds an empty image and moves x on, so the index in the answer is the
  // slot: x runs 82, 191, 300, 409, 518.
  for (double x = kFirstSlotX; const game_pvp::PvPPetRecord& hero : pets) {
    portraits.push_back(hero.petid == kNone ? Image() : Member(page, hero, {x, top + kSlotsY}));
    x += kPitch;
  }
  return portraits;
}

std::string PvPKit::ScoreText(const game_pvp::PvPPets& pets) const {
  return fmt::to_string(utils::pvpRankUtils(Data()).GetTeamScoreByPetStats(pets));
}

}  // namespace ui::pvp
