// The root page of the arena and of the ladder: a back button, a row of tabs, and under them one tab page at a time.
#pragma once

#include "platform/Widgets.hpp"
#include "ui/Frame.hpp"
#include "ui/module/SceneChanges.hpp"

namespace ui::pvp {

class TabHost;
class PvPKit;

/// A page in a host's tab area, where it has the room from y 36 down.
class TabFrame : public Frame {
 public:
  explicit TabFrame(App& app);

  void SetParent(TabHost& host) { tabHost_ = &host; }
  void Init() override;
  void OnEnterTransition() override { ShowAtOnce(); }
  void Clean() { CleanUp(); }

  /// Where the host's back button leads from here; without one, it leaves for the battle tab.
  TabFrame* prevTabFrame = nullptr;

 protected:
  TabHost& Host() const { return *tabHost_; }
  /// Rebuilds the page after a reply, unless it has been left meanwhile.
  void Refresh();
  /// A page that is to be opened from this one, ready for its Init.
  template <class Page>
  Page& SubPage() {
    Page& page = Get<Page>();
    page.SetParent(Host());
    page.prevTabFrame = this;
    return page;
  }

  PvPKit& pvpKit;

 private:
  TabHost* tabHost_ = nullptr;
};

class TabHost : public Frame, public SceneChanges<TabHost> {
 public:
  using Frame::Frame;

  void OnEnterTransition() override;
  /// Opens the selected tab's page anew.
  void ReloadFrame();
  void SetCurrentFrame(TabFrame& frame) { current_ = &frame; }
  Container& GetScene() const { return *Getparent(); }
  Group GetTabGroup() const { return tabGroup_; }
  virtual void HideTabs() { tabBar_.SetAlpha(0); }
  virtual void ShowTabs() { tabBar_.SetAlpha(1); }

 protected:
  struct Tab {
    std::string_view label;
    TabFrame* page;
  };
  struct Layout {
    double tabWidth, tabAreaTop;
    /// Whether a press on the selected tab rebuilds its page.
    bool reloadsSelected;
  };

  void BuildTabs(const Group& page, std::vector<Tab> tabs, const Layout& layout);
  /// Tabs count from 1.
  Point TabCentre(int tab) const { return tabBar_.Position() + tabBar_.Tab(tab).Position(); }
  /// Enters the battle tab and discards this scene.
  void Leave();

 private:
  void Select(int tab);
  void Open(TabFrame& page);

  std::vector<Tab> tabs_;
  /// Kept between visits.
  int selected_ = 1;
  TabFrame* current_ = nullptr;
  platform::TabBar tabBar_;
  std::vector<Label> labels_;
  Group tabGroup_;
};

}  // namespace ui::pvp
