/*
 * Lays out one button for each sort key in a centred grid and reports the key that is pressed.
 * AddSortButton puts the opener on a page and hands the same options to the chooser at each press.
 * While open, the chooser is its parent's current frame; Pick gives that place back before the
 * caller hears of the key.
 */
#include "ui/common/heroSortFrame.hpp"

#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"

namespace ui {
namespace {

constexpr platform::Size kPanelSize{APP_WIDTH * 0.8, CENTER_VIEWPORT_HEIGHT * 0.7};
constexpr platform::Size kButtonSize{130, 83};
constexpr double kGap = 10;
constexpr int kPerRow = 3;

}  // namespace

// The page is captured by reference, so it must outlive the button; the options are captured by
// value and stay usable for every press.
Object heroSortFrame::AddSortButton(Frame& page, SortOptions options) {
  return platform::Button(page.GetGroup(), {APP_WIDTH - RETURN_BTN_WIDTH / 2, kTitleY},
                          {.image = UI_ASSETS_PATH + "sortbtn.png",
                           .label = page.Text("sort"),
                           .onRelease = [&page, options = std::move(options)] {
                             page.Play("uiOK");
                             page.Register<heroSortFrame>().Init(options);
                           }});
}

// The label starts empty for the caller to fill, and longer text grows to the left from the fixed
// right edge.
Label AddSortCaption(const Group& page, double right) {
  return page.AddText("", {right, kTitleY}, {.ref = Ref::Right, .embossed = true});
}

void heroSortFrame::Build(const Group& dialog) {
  Kit::Mask(dialog);
  Kit::DialogPanel(dialog, "confirm/fr_confirm.png", kScreenCentre, kPanelSize);
  // Rounds up, so that a part-filled row counts: 4 keys give (4 + 2) / 3 = 2 rows, and 3 keys give
  // 1.
  const int rows = (static_cast<int>(options_.keys.size()) + kPerRow - 1) / kPerRow;
  for (int i = 0; const std::string& key : options_.keys) {
    const int row = i / kPerRow, column = i++ % kPerRow;
    // Column minus 1 centres a grid of exactly three columns, so it must change along with
    // kPerRow. The steps are 140 across and 93 down: with two rows, key 0 lies at (-140, -46.5)
    // from the centre and key 4 at (0, 46.5).
    const Point offset{(column - 1) * (kButtonSize.width + kGap),
                       (row - (rows - 1) / 2.0) * (kButtonSize.height + kGap)};
    platform::Button(dialog, kScreenCentre + offset,
                     {.image = UI_ASSETS_PATH + "sortbtn.png",
                      .size = kButtonSize,
                      .label = Text("sort_" + key),
                      .labelStyle = {.size = 24, .embossed = true},
                      .onRelease = WhileOpen([this, key] { Pick(key); })});
  }
  if (Getparent()) Getparent()->SetCurrentFrame(*this);
}

// The previous frame becomes current again before the callback runs, so a callback that asks the
// parent for its current frame does not get this chooser.
void heroSortFrame::Pick(const std::string& key) {
  OnLeaveTransition();
  if (Getparent() && GetPrevious()) Getparent()->SetCurrentFrame(*GetPrevious());
  if (const auto onSortType = options_.onSortType) onSortType(key);
  Play("uiOK");
}

}  // namespace ui
