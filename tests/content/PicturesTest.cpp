/*
 * Checks that each picture the rules or the data can ask for is among the shipped files. Paths for
 * heroes, fates and ranks come from the same utilities that the game's rules offer, while instance
 * pictures are put together here from the names in the rows.
 */
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/pvpRankUtils.hpp"
#include "tests/content/Shipped.hpp"

namespace utils {
namespace {

class Pictures : public test::Shipped {};

TEST_F(Pictures, EveryHeroCanBeShownEvenAnUnknownOne) {
  const PetUtils pets(data_);
  // Starts at 0, below the first real id, to prove that an unknown hero still gets a portrait and
  // a picture.
  for (int id = 0; id <= pets.GetPetCount(); ++id) {
    ExpectFile(pets.GetPetPortaitPath(id));
    ExpectFile(pets.GetPetImgPath(id));
    if (pets.GetPetData(id)) ExpectFile(pets.GetBallPathByPetID(id));
    // An empty path means the hero has no type icon, and then no label is expected either.
    if (pets.GetPetTypeIcon(id).empty()) continue;
    ExpectFile(pets.GetPetTypeIcon(id));
    ExpectText(pets.GetPetTypeLocalization(id));
  }
}

TEST_F(Pictures, EveryFateHasItsIconFramesAndBalls) {
  const FateUtils fates(data_);
  for (const auto& [id, fate] : data_.Fates()) {
    ExpectFile(fates.GetFateIconPath(id));
    ExpectFile(fates.GetFateFrameName(id));
    for (const bool top : {true, false}) ExpectFile(fates.GetFateListFrameName(id, top));
    for (const std::string& element : fates.GetTargetElementTypes(id)) {
      ExpectFile(FateUtils::GetTargetElementIcon(element));
    }
  }
}

TEST_F(Pictures, EveryRankHasItsBadge) {
  for (const auto& [id, rank] : data_.PvPRanks()) ExpectFile(pvpRankUtils::BadgePath(rank));
}

TEST_F(Pictures, EveryInstanceHasItsBackgroundsMonstersAndSpeakers) {
  for (const std::string& instance : InstanceFolders()) {
    SCOPED_TRACE(instance);
    for (const auto& [id, battle] : data_.Battles(instance)) ExpectFile(RESOURCE_UI_PATH + battle.bgImage + ".png");
    for (const auto& [id, kind] : data_.Monsters(instance)) ExpectFile(RESOURCE_PETS_PATH + kind.pngfile + ".png");
    // Every script line needs a speaker: an empty name would look for a file called just ".png"
    // and fail.
    for (const auto& [id, line] : data_.Scripts(instance)) ExpectFile(RESOURCE_PETS_PATH + line.avatarImage + ".png");
  }
}

}  // namespace
}  // namespace utils
