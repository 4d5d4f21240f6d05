/*
 * Gives the list pages their common panel rows and the link from a hero's portrait to the hero's
 * page. Both helpers keep a reference to the page in their callbacks, so the page must outlive the
 * list and the portrait.
 */
#include "ui/screen5/Rows.hpp"

#include "rules/utils/PetUtils.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/module/Records.hpp"

namespace ui::screen5 {

platform::TableView AddPanelList(Frame& page, std::size_t count,
                                 std::function<void(const Group&, std::size_t)> render) {
  constexpr double kRowHeight = 138;
  auto renderRow = [&page, render = std::move(render)](const Group& row, int index) {
    // The same height centres the panel here and sizes the inserted rows below, so the two must
    // change together.
    const Group panel = row.AddGroup(RowCentre(kRowHeight));
    AddUiImage(panel, "icon_panel_bg.png");
    page.uiUtils().AddButtonAnimationCallback(panel, {});
    // The list counts its rows from 1, the callers their items from 0: row 1 renders item 0.
    render(panel, static_cast<std::size_t>(index - 1));
  };
  const platform::TableView list =
      page.Get<Kit>().List(page.GetGroup(), {.box = kListBox, .onRowRender = std::move(renderRow)});
  list.InsertRows(static_cast<int>(count), kRowHeight);
  return list;
}

void LinkPortrait(Frame& page, const Image& portrait, const PetInstance& hero) {
  if (!records::Pets(page.app()).GetPetData(hero.petid)) return portrait.Remove();
  OnTouchPhase(portrait, Phase::Began, [&page, hero] { page.Forward<PanelHeroDetail>({hero}); });
}

}  // namespace ui::screen5
