/*
 * Lays a dialog with three buttons over the page that opened it and makes itself the parent's
 * current frame. Each way out goes through Close, which hands that place back to the previous
 * page; the lists are opened from that page, not from the dialog.
 */
#include "ui/common/BagFullHandlingFrame.hpp"

#include "ui/common/Kit.hpp"
#include "ui/common/PanelFateList.hpp"
#include "ui/common/PanelHeroList.hpp"
#include "ui/screen2/FateEnhanceFrame.hpp"
#include "ui/screen2/UpgradeFrame.hpp"
#include "ui/screen4/MainList.hpp"

namespace ui {
namespace {

constexpr double kMaskListensAfterMs = 200;

}  // namespace

void BagFullHandlingFrame::Build(const Group& dialog) {
  const Image mask = Kit::Mask(dialog);
  const Panel panel = Kit::DialogPanel(dialog, "confirm/fr_confirm.png");
  // A tap beside the buttons must not reach the mask, where its release would close the dialog.
  panel.image.SwallowTouches();
  Kit::DialogTitle(dialog, panel, Text(IsHeroBag() ? "hero_bag_not_enough" : "fate_bag_not_enough"));
  DialogButton(dialog, Text("btn_lvlup"), panel.At(-0.2, 0), [this] { Grow(); });
  DialogButton(dialog, Text("btn_sell"), panel.At(0.2, 0), [this] { Sell(); });
  kit.StyleButton(
      dialog, Text("btn_buybag"), panel.At(0, 0.26),
      [this] {
        Get<screen4::MainList>().Offer(IsHeroBag() ? screen4::Goods::HeroBag : screen4::Goods::FateBag);
        Close();
      },
      ButtonSize::Big, 1.1);

  // For the first 200 ms a tap on the mask closes nothing.
  scope_.After(kMaskListensAfterMs, [this, mask] {
    mask.OnTouch([this](const Touch& touch) {
      if (touch.phase == Phase::Ended) Close();
      return true;
    });
  });
  Getparent()->SetCurrentFrame(*this);
}

void BagFullHandlingFrame::Close() {
  OnLeaveTransition();
  Getparent()->SetCurrentFrame(*GetPrevious());
}

template <class List>
List& BagFullHandlingFrame::LeaveForList() {
  Close();
  return GetPrevious()->LeaveFor<List>();
}

void BagFullHandlingFrame::Grow() {
  Frame& opener = *GetPrevious();
  if (!IsHeroBag()) return screen2::ChooseFateFor<screen2::FateEnhanceFrame>(opener, [this] { Close(); });
  // The dialog is closed before the hero list opens, so the hook holds the page and not the
  // dialog.
  LeaveForList<PanelHeroList>().Open(HeroListMode::upgrade, {},
                                     [&opener](int uid) { opener.Register<screen2::UpgradeFrame>().Init({uid}); });
}

void BagFullHandlingFrame::Sell() {
  IsHeroBag() ? LeaveForList<PanelHeroList>().Open(HeroListMode::sell)
              : LeaveForList<PanelFateList>().Open(FateListMode::sell);
}

}  // namespace ui
