// A card with one hero's key figures, and an action that depends on who opened it: select, lock, or delete the friend.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui {

struct HeroSummaryOptions {
  /// Only an owned hero has a uid.
  PetInstance petinst;
  bool isfromcamp = false;
  /// The action deletes the friend with the user id `friendid`.
  bool isfriendlist = false;
  int friendid = kNone;
  /// The select action; the card has left by then.
  Callback onSelectCallBack;
};

class PanelHeroSummary : public WithOptions<HeroSummaryOptions>,
                         public Requests<PanelHeroSummary>,
                         public Dialogs<PanelHeroSummary>,
                         public Tutorial<PanelHeroSummary>,
                         public Records<PanelHeroSummary> {
 public:
  using WithOptions::WithOptions;

  void OnEnterTransition() override { FadeIn(400); }

 private:
  void Build(const Group& page) override;
  void OnLeave() override { RemoveMask(); }
  void DrawFigures(const Group& card) const;
  void Act();
  void RequestLock();
  void DeleteFriend();

  bool lockSent_ = false;
};

}  // namespace ui
