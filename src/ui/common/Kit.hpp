// The pieces that pages are put together from: plates, buttons, menus, portraits, bars, panels and input rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Native.hpp"
#include "platform/Widgets.hpp"
#include "ui/Layout.hpp"
#include "ui/common/MultiLineText.hpp"
#include "ui/common/UiUtils.hpp"

namespace ui {

using platform::kBlack;
using platform::kWhite;
constexpr Colour kGold{253, 218, 102};
constexpr Colour kCyan{128, 255, 255};
constexpr Colour kRed{255, 96, 96};
constexpr Colour kGreen{128, 240, 128};
/// For text on parchment.
constexpr Colour kInk{74, 44, 20};

constexpr double kPageCentreX = APP_WIDTH / 2;
/// The middle of the title strip.
constexpr double kTitleY = 34;
constexpr double kMenuRowHeight = 105;
/// Where a page's list lies: under the title, with a strip on the right for the scroll indicator.
constexpr Box kListBox{0, TOP_CONTROL_HEIGHT, APP_WIDTH - 20, CENTER_VIEWPORT_HEIGHT};

/// An image of the interface folder.
Image AddUiImage(const Group& parent, std::string_view file, Point at = {}, Ref ref = Ref::Centre);
/// The same, stretched.
Image AddUiImage(const Group& parent, std::string_view file, Point at, platform::Size size);
/// Scales an object down or up until it just fits the size.
void FitInto(const Object& object, platform::Size size);

/// Colours a player's name by PvP rank.
void setRankNameColor(const Label& name, int rank);
/// From six hexadecimal digits, with or without a leading "#".
void setObjColor(const Label& label, std::string_view hex);

struct MenuEntry {
  std::string text;
  Callback action;
  /// Runs each time the entry's button has been drawn, for a badge or a spotlight.
  std::function<void(const Group& button)> decorate;
};

/// A dialog's panel, for placing things by fractions of it.
struct Panel {
  Image image;

  /// That many panel widths right of the centre and panel heights below it.
  Point At(double across, double down) const {
    return image.Position() + Point{across * image.Width(), down * image.Height()};
  }
};

struct AllyCardParts {
  Group group;
  Label fate;
  /// These two are inert for a player without a lead hero.
  Image portrait;
  Label badge;
};

class Kit : public Module {
 public:
  using Module::Module;

  /// Pages use Frame::MenuTitle and Frame::TitleStrip, which add the entrance.
  Group MenuTitlePlate(const Group& page, std::string_view title) const;
  Group TitlePlate(const Group& page, std::string_view title) const;
  /// At the top left; it plays `uiOK`.
  Object ReturnButton(const Group& page, Callback onReturn) const;

  /// These three are animated buttons of the UI utilities, centred on their position.
  Group StyleButton(const Group& parent, std::string_view text, Point at, Callback action,
                    ButtonSize size = ButtonSize::Small, double pressScale = 0.9) const;
  Group ImageButton(const Group& parent, std::string_view file, Point at, Callback action, std::string_view text = {},
                    const TextStyle& style = {.embossed = true}) const;
  Group MenuButton(const Group& parent, std::string_view text, Point at, Callback action) const;

  /// A table view with a scroll indicator of its own at its right edge.
  platform::TableView List(const Group& page, platform::TableOptions options) const;
  /// A list of menu buttons under the title.
  platform::TableView MenuList(const Group& page, std::vector<MenuEntry> entries) const;
  /// The "new" badge, swaying.
  Image NewBadge(const Group& parent, Point at) const;

  /// A hero's portrait, or the unknown one for a kind that the data lacks.
  Image Portrait(const Group& parent, int petid, Point at, double size = PORTRAIT_SIZE) const;
  /// The small plate at a portrait's lower edge.
  Group LevelPlate(const Group& parent, std::string_view text, Point at) const;
  /// A fate's icon, 100 wide, with the hero types and elements that it serves.
  Group FateIcon(const Group& parent, int fateid, Point at) const;
  /// A fate's icon in the frame of its rank, 100 wide.
  Group FramedFate(const Group& parent, int fateid, Point at) const;
  /// A fate's experience towards its next rank, 200 wide. The fill stops at the full bar; the text stops there too
  /// unless it shows the experience as it stands.
  Group FateBar(const Group& parent, int fateid, int exp, Point at, bool asItStands = false) const;
  /// Another player's name, level, lead hero and fate, 540 × 120.
  AllyCardParts AllyCard(const Group& parent, const AllyRecord& ally, Point at) const;
  /// An image anchored at its left end and filled to a ratio; change it with SetBarRatio.
  static Image Bar(const Group& parent, std::string_view file, Point left, double ratio);
  static void SetBarRatio(const Object& bar, double ratio, double emptyRatio = 0.001);

  /// The half-dark cover behind a dialog; it consumes every touch and tap.
  static Image Mask(const Group& dialog);
  static Panel DialogPanel(const Group& dialog, std::string_view file, Point at = kScreenCentre,
                           std::optional<platform::Size> size = {});
  /// The title plate, 0.3 panel heights above the panel's centre.
  static void DialogTitle(const Group& dialog, const Panel& panel, std::string_view title, double size = 35,
                          Colour colour = kCyan);
};

}  // namespace ui
