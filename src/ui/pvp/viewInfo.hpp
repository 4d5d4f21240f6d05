// Another player's PvP team, shown over a fight's result panel or one of the ladder's lists.
#pragma once

#include "rules/game_pvp/PvPRecords.hpp"
#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"

namespace ui::pvp {

struct ViewOptions {
  game_pvp::PvPTeamRecord opponent;
  /// What the view covers; it is hidden until the view closes.
  Group prevGroup;
  /// The ladder position that the attack button challenges; without one there is no such button.
  std::optional<int> challengerank;
};

class viewInfo : public WithOptions<ViewOptions>, public Dialogs<viewInfo>, public Records<viewInfo> {
 public:
  using WithOptions::WithOptions;

  /// A team with a hero or a leader's fate that the data lacks gets the network-error notice instead.
  void Open(Container& scene, ViewOptions options);
  void OnEnterTransition() override;

 private:
  void Build(const Group& page) override;
  void CreatePetsIcons(const Group& page);
  void Close();
};

}  // namespace ui::pvp
