// The pieces that the arena's and the ladder's pages share.
#pragma once

#include "rules/game_pvp/PvPRecords.hpp"
#include "ui/common/Kit.hpp"
#include "ui/module/Records.hpp"

namespace ui::pvp {

constexpr double kPressScale = 1.1;

class PvPKit : public Module, public Records<PvPKit> {
 public:
  using Module::Module;

  /// A caption at the left end of a line, and its value in gold at the right end.
  void Fact(const Group& parent, Point left, double width, std::string_view captionKey, std::string_view value) const;
  /// Shows nothing for a rank that has no badge.
  Image RankBadge(const Group& parent, int rank, Point at, double scale = 1) const;
  /// A name in the colour of a rank. Most of those are dark, so it belongs on parchment.
  static Label RankName(const Group& parent, std::string_view name, int rank, Point at, TextStyle style);
  /// A portrait with the hero's level above it.
  Image Member(const Group& parent, const PetInstance& hero, Point at) const;
  /// The five slots under the team's score and, if given, its same-fate bonus. Answers the portraits by slot.
  std::vector<Image> TeamPanel(const Group& page, double top, const game_pvp::PvPPets& pets,
                               std::optional<double> sameFate = {}) const;
  std::string ScoreText(const game_pvp::PvPPets& pets) const;
};

}  // namespace ui::pvp
