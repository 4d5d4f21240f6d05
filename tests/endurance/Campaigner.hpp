// A player who works through the story by touches alone, with only what the game hands out: ordinary moves, no skill
// and no continue; between battles the mail, the draws, the team and its feeding.
#pragma once

#include "rules/utils/PetUtils.hpp"
#include "tests/support/Player.hpp"

namespace support {

class Campaigner : public Player {
 public:
  struct Attempt {
    utils::NormalBattle battle;
    bool won = false;
    int moves = 0;
    /// The lowest share of its hit points that the team had at the start of a move.
    double lowestHealth = 1;
  };

  /// Starts a new account, and plays the tutorial and the battle that it leads into.
  explicit Campaigner(std::uint64_t seed);

  utils::NormalBattle NextBattle() const;
  /// Waits for the stamina, if need be, and ends on the battle tab.
  Attempt Play(utils::NormalBattle battle);
  void GrowTheTeam();
  std::vector<utils::PetInstance> Team() const;

 private:
  utils::PetUtils Pets() const;
  void Go(std::initializer_list<std::string_view> names);
  void OpenGrowthPage(const std::string& category, const std::string& action);
  void TapHero(int uid);

  Attempt Fight(utils::NormalBattle battle);
  void ReturnToTheTabs();

  void CollectMail();
  void Draw(std::string_view segment, std::string_view button);
  std::vector<int> BestMembers() const;
  void FormTeam();
  std::vector<int> SpareHeroes() const;
  void Feed(const std::vector<int>& foods);
  void SellCards();
};

}  // namespace support
