// The bar of six tabs at the bottom of the screen, with its badges and the news ticker.
#pragma once

#include <array>

#include "ui/helperInfo.hpp"

namespace ui {

constexpr int kFriendsTab = 5;
/// The guide's words when the last step of the tutorial begins.
constexpr const char* kFinalStepText = "是不是等不急想要大展身手，現在就讓我們一起上吧！";

class bottomOverlay : public Module {
 public:
  explicit bottomOverlay(App& app);

  /// Slides the bar in or out. A slide in that is completed attaches the tutorial's spotlights.
  void Show(bool shown);
  /// While the bar is up, points the tutorial's spotlight at the icon that the step leads to, unless a page that is
  /// shown points at a control of its own for the step.
  void AttachSpotlights() const;
  /// Only dims the bar; it still takes touches.
  void Enable(bool enabled) const { group_.SetAlpha(enabled ? 1 : 0.5); }
  void RefreshLabel(int tab);
  void ShowNewLabel(int tab);
  void ClearNewLabel(int tab) const { tabs_.at(tab - 1).badge.Remove(); }

  Object GetBattleIcon() const { return tabs_[0].selected; }
  Object GetBaseIcon() const { return tabs_[1].selected; }
  Object GetDrawIcon() const { return tabs_[2].selected; }
  Object GetFriendIcon() const { return tabs_[4].selected; }
  Object GetConfigIcon() const { return tabs_[5].selected; }
  helperInfo& GetHelperInfoBar() { return ticker_; }
  Group GetGroup() const { return group_; }

 private:
  struct Tab {
    Image selected, unselected, badge;
  };

  void AddTab(int number);
  void Select(int number) const;

  Scope slide_;
  Group group_;
  helperInfo ticker_;
  std::array<Tab, 6> tabs_;
  bool up_ = false;
};

/// The run's one tab bar is known as `btmOverlay`, its module as `bottomOverlay`; both given names are kept, so
/// that either can be searched for.
using btmOverlay = bottomOverlay;

}  // namespace ui
