// The fate that is enhanced or ranked up, which is either a card's or the one that a hero wears, and its choice.
#pragma once

#include "ui/Frame.hpp"
#include "ui/common/PanelFateList.hpp"
#include "ui/common/PanelHeroList.hpp"
#include "ui/common/fateEnhanceOption.hpp"

namespace ui::screen2 {

struct HeldFate {
  int fateid = kNone;
  int exp = 0;
  /// The kind of the hero that wears it.
  int petid = kNone;
};

struct FateTarget {
  /// The uid of a card when `isfate`, otherwise of a hero.
  int targetid = kNone;
  bool isfate = true;

  bool operator==(const FateTarget&) const = default;

  /// A holder that is gone has no fate, and is not written to.
  HeldFate Read(const core::LocalData& local) const;
  void Write(core::LocalData& local, int fateid, int exp) const;
  /// The card's icon or the hero's portrait, with a fate of the caller's choice.
  Object AddPicture(const Kit& kit, const Group& parent, int fateid, Point at) const;
  /// Names the target in a request that takes a card's uid or a hero's.
  template <class Request>
  Request Naming(Request request) const {
    (isfate ? request.fateuid : request.petuid) = targetid;
    return request;
  }
};

/// Opens the list of cards or of heroes after `opener`, which has left; the choice opens the page after it too.
template <class Page>
void OpenFateTargets(Frame& opener, bool isfate) {
  const auto open = [&opener, isfate](int uid) { opener.Register<Page>().Init({uid, isfate}); };
  isfate ? opener.Register<PanelFateList>().Open(Page::kCardMode, {}, open)
         : opener.Register<PanelHeroList>().Open(Page::kHeroMode, {}, open);
}

/// Asks first which of the two lists it is to be, while the opener stays shown.
template <class Page>
void ChooseFateFor(Frame& opener, const Callback& onChosen = {}) {
  const auto choice = [&](bool isfate) {
    return [&opener, onChosen, isfate] {
      if (onChosen) onChosen();
      opener.OnLeaveTransition();
      OpenFateTargets<Page>(opener, isfate);
    };
  };
  opener.Get<fateEnhanceOption>().Init({choice(false), choice(true)});
}

}  // namespace ui::screen2
