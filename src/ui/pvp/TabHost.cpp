/*
 * Switches tab pages inside one host. Open cleans the page being shown, gives the new one its host
 * and runs its Init, which registers it as the current frame. The back button and the next Open
 * rely on that registration.
 */
#include "ui/pvp/TabHost.hpp"

#include "platform/Platform.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/pvp/PvPKit.hpp"

namespace ui::pvp {

TabFrame::TabFrame(App& app) : Frame(app), pvpKit(Get<PvPKit>()) {}

// Needs SetParent first, since the host is used at once. The page registers before it is built.
void TabFrame::Init() {
  Rebuild(Host().GetTabGroup());
  Host().SetCurrentFrame(*this);
  Build(GetGroup());
  OnEnterTransition();
}

void TabFrame::Refresh() {
  if (IsShown()) Init();
}

void TabHost::OnEnterTransition() {
  constexpr double kFadeMs = 400;
  FadeIn(kFadeMs);
}

void TabHost::BuildTabs(const Group& page, std::vector<Tab> tabs, const Layout& layout) {
  constexpr Point kBarAt{RETURN_BTN_WIDTH + 4, 9};
  constexpr double kTabHeight = 57;
  tabs_ = std::move(tabs);
  tabGroup_ = page.AddGroup({0, layout.tabAreaTop});
  // The current page is looked up at the time of the press, so a sub-page leads back to its opener
  // and the others leave.
  kit.ReturnButton(page, [this] { current_ && current_->prevTabFrame ? Open(*current_->prevTabFrame) : Leave(); });

  std::vector<platform::TabOptions> buttons;
  for (int tab = 1; tab <= std::ssize(tabs_); ++tab) {
    const auto press = [=, this] {
      if (tab == selected_ && !layout.reloadsSelected) return;
      Select(tab);
      Play("uiOK");
      ReloadFrame();
    };
    buttons.push_back({UI_ASSETS_PATH + "pvp/pvp_tab_off.png", UI_ASSETS_PATH + "pvp/pvp_tab_on.png", "", press});
  }
  const double width = layout.tabWidth * static_cast<double>(tabs_.size());
  tabBar_ = platform::TabBar(page, {kBarAt.x, kBarAt.y, kBarAt.x + width, kBarAt.y + kTabHeight}, std::move(buttons));
  labels_.clear();
  for (int tab = 1; const Tab& each : tabs_) labels_.push_back(tabBar_.Tab(tab++).AddText(Text(each.label), {0, 2}));
  // Restores the mark of the tab chosen last, but opens no page; that is left to ReloadFrame.
  Select(selected_);
}

void TabHost::Select(int tab) {
  selected_ = tab;
  tabBar_.Select(tab);
  for (int number = 1; const Label& label : labels_) label.SetColour(number++ == tab ? kGold : kWhite);
}

// Tabs count from 1 and the vector from 0.
void TabHost::ReloadFrame() { Open(*tabs_.at(selected_ - 1).page); }

void TabHost::Open(TabFrame& page) {
  if (current_) current_->Clean();
  page.SetParent(*this);
  page.Init();
}

void TabHost::Leave() {
  // The name is read before the change of scene, after which the current scene may be another one.
  const std::string scene = Platform().scenes.CurrentName();
  GotoScene(scenes::BattleTab, {});
  Platform().scenes.RemoveScene(scene);
}

}  // namespace ui::pvp
