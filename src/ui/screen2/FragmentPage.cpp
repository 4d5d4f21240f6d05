/*
 * Supplies the parts from which the two fragment pages are put together. AddList hands the page's
 * `draw` to the list, which runs it for the rows it renders, and DrawCard and AddLine fill the
 * card that `draw` receives. Report closes the circle after a success by running Init, so that
 * rows and counters are read anew.
 */
#include "ui/screen2/FragmentPage.hpp"

#include "core/localdata/LocalData.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui::screen2 {
namespace {

constexpr double kListBottom = 546;
constexpr Point kCountersAt{kPageCentreX, 574}, kCounterOffset{130, 0};
constexpr double kLineHeight = 32;

}  // namespace

core::FragmentInv& FragmentPage::Fragments() const { return Local().FragmentInv; }

void FragmentPage::AddList(const Group& page, List list) const {
  // The callback may run after AddList has returned, so it holds its own copy of `list`. Rows are
  // numbered from 1 but drawn from 0: row 1 draws index 0.
  const auto render = [list](const Group& row, int number) {
    list.draw(row.AddGroup(RowCentre(list.rowHeight)), number - 1);
  };
  kit.List(page, {.box = {0, list.top, kListBox.right, kListBottom}, .onRowRender = render})
      .InsertRows(list.rows, list.rowHeight);

  constexpr TextStyle kCounter{.size = 26, .colour = kGold, .maxWidth = 64};
  AddUiImage(page, "fragment/fitall_count.png", kCountersAt);
  page.AddText(std::to_string(Fragments().GetAllFitAshCount(options_.type)), kCountersAt - kCounterOffset, kCounter);
  page.AddText(std::to_string(Fragments().GetAllFitCount(options_.type)), kCountersAt + kCounterOffset, kCounter);
}

void FragmentPage::AddHeader(const Group& page, const std::string& title, const std::string& switchLabel,
                             Callback onSwitch) {
  TitleStrip(page, title, [this] { CloseAndRefresh(); });
  const Group button = kit.ImageButton(page, "sortbtn.png", {}, std::move(onSwitch), switchLabel);
  // The width is known only once the button exists, so it is made first and then moved flush with
  // the right edge.
  button.MoveTo({APP_WIDTH - button.Width() / 2, kTitleY});
  SpringInFromRight(button);
}

void FragmentPage::DrawCard(const Group& card, const std::string& title, const std::string& buttonLabel,
                            Callback action) const {
  // Has to be read before `action` is moved into the button, after which it no longer tells.
  const bool usable = action != nullptr;
  AddUiImage(card, "icon_panel_bg.png");
  card.AddText(title, kRowHeadingAt, kRowHeading);
  SetUsable(
      kit.ImageButton(card, "icon_panel_btn.png", {kRowButtonX, 0}, std::move(action), buttonLabel, kRowButtonLabel),
      usable);
}

void FragmentPage::AddLine(const Group& card, int line, const std::string& text, bool good) {
  card.AddText(text, kRowHeadingAt + Point{0, 8 + line * kLineHeight}, kRowLine).SetColour(good ? kWhite : kRed);
}

void FragmentPage::Report(const std::string& message) {
  Notice(message);
  // The notice appears even when the page has been left; only the redraw needs it shown.
  if (IsShown()) Init();
}

}  // namespace ui::screen2
