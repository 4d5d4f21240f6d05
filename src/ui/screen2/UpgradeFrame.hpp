// Feeding: a hero's figures as they are and as they will be, its foods, and the bar that runs up level by level.
#pragma once

#include "protocol/growth.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/screen2/FeedingPage.hpp"

namespace ui::screen2 {

struct UpgradeOptions {
  int targetid = kNone;
};

class UpgradeFrame : public WithOptions<UpgradeOptions, FeedingPage>, public SceneChanges<UpgradeFrame> {
 public:
  using WithOptions::WithOptions;

  /// Also empties the food slots.
  void CleanUp() override;

 private:
  /// The bar's way from the level before a feed to the one after it.
  struct Runs {
    /// Those after the one under way; -1 while the bar is at rest.
    int left = -1;
    int started = 0;
    double finalFill = 0;
    utils::LevelAndExp shown;
  };

  void Build(const Group& page) override;
  void OnLeave() override;
  Object DrawFood(const Group& row, int uid, Point at) const override;
  void ListenToSlot(const Object& slot, int index) override;
  PetInstance Target() const;
  std::vector<PetInstance> FoodHeroes() const;

  void GenerateMaterailInfo();
  void GenerateTargetInfo();
  void DrawCurrent(PetInstance pet);
  void DrawPredicted(PetInstance pet);
  /// The five lines that both columns begin with, then the column's own; answers the skill's line.
  Label DrawColumn(const PetInstance& pet, const std::string& skill, const std::array<std::string, 2>& experience,
                   double left, Colour colour) const;
  Image DrawBar(std::string_view image, double left, const PetInstance& pet) const;
  std::string SkillLevelText(const PetInstance& pet) const;

  void QuickSelect();
  void OnReplaceFood(int uid, int index);
  void reselectTarget();

  void Feed();
  void OnFed(const protocol::FeedPet::Reply& reply, int uid, const std::vector<int>& foods);
  void StartRuns(const PetInstance& before, const PetInstance& after);
  void NextAnimation();
  void OnUpgradeSuccess();
  void StopUpgradeEffect();
  void QueyUpEffect(bool skillRose, std::string_view luck);

  Runs runs_;
  Group board_;
  Object portrait_;
  Label skill_;
  Image currentBar_, predictedBar_;
};

}  // namespace ui::screen2
