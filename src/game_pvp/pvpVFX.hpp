// The effects of the PvP replay. They decide nothing and draw no random numbers. Wherever it is asked for, s is the
// board's speed factor: 1, 1/2 or 1/3.
#pragma once

#include "game_pvp/vfxExplode.hpp"
#include "rules/game_pvp/PvPState.hpp"
#include "ui/Module.hpp"
#include "ui/module/Records.hpp"

namespace game_pvp {

struct Portrait {
  platform::Group picture;
  platform::Text damageField;
  int eleType = 1;
  double restY = 0;
};

/// A number that counts up from 0.
struct Roll {
  double to = 0;
  std::string prefix;
  /// Without the hop.
  bool isStatic = false;
  /// From the end of the count until it has faded; 0 leaves it shown.
  double hideTime = 0;
};

class pvpVFX : public ui::Module, public ui::Records<pvpVFX> {
 public:
  explicit pvpVFX(App& app);

  void load(const platform::Group& parent);
  /// Also drops every callback that is still to come.
  void destroy();

  /// Starts again if the text is already rolling.
  void addExpand(const platform::Text& text, Roll roll);
  void showPetPortraitGloss(const Portrait& portrait) const;
  void showBallBreakVFX(const platform::Sprite& cell, std::vector<Portrait> targets, double s,
                        platform::Callback onDone);
  /// Side 1 shoots up the screen, and side 2 down.
  void showPetAttackVFX(const Portrait& attacker, const Portrait& target, int side, double s);
  void showPetSkillIntro(int side, const PvPPetStats& pet, double s, platform::Callback onDone) const;
  void ShowDeathMatchFire(platform::Point at) const;
  void showGameWon(platform::Callback onDone);
  void showGameLost(platform::Callback onDone);

 private:
  struct Rolling {
    platform::Text text;
    platform::Point home;
    double start = 0;
    Roll roll;
  };

  /// False once the roll has ended.
  bool Advance(const Rolling& rolling) const;
  void trailEffect(platform::Point from, platform::Point to, int colour, bool withExplosion);

  platform::Scope scope_;
  platform::Group layer_;
  vfxExplode explosions_;
  std::vector<std::shared_ptr<void>> sheets_;
  std::vector<Rolling> rolling_;
};

}  // namespace game_pvp
