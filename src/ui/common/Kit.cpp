/*
 * Puts together the recurring pieces of pages and dialogs from images, labels and groups. Most
 * methods open a group at the given position, place their parts relative to it and return it, so
 * that the caller can move or extend the whole. Sizes of texts are often taken from the image just
 * drawn, which is why the image comes first. Button callbacks and list renderers hold the Kit
 * itself, so it has to outlive them.
 */
#include "ui/common/Kit.hpp"

#include <charconv>

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/Records.hpp"
#include "ui/Layout.hpp"
#include "ui/common/myScrollBar.hpp"
#include "ui/module/Records.hpp"

namespace ui {
namespace {

constexpr double kTitleInset = 28;
constexpr double kMaskAlpha = 0.5;

}  // namespace

// Prefixes the interface folder. Paths from the record utilities, such as portraits and fate
// icons, are complete and go to AddImage directly.
Image AddUiImage(const Group& parent, std::string_view file, Point at, Ref ref) {
  return parent.AddImage(UI_ASSETS_PATH + file, at, ref);
}

Image AddUiImage(const Group& parent, std::string_view file, Point at, platform::Size size) {
  const Image image = AddUiImage(parent, file, at);
  image.SetSize(size);
  return image;
}

void FitInto(const Object& object, platform::Size size) {
  // An object without extent would cause a division by zero, so it keeps its scale.
  if (object.Width() <= 0 || object.Height() <= 0) return;
  // The smaller ratio wins, which keeps the proportions: 580 by 400 in a square of 290 is scaled
  // by 0.5, not by 0.725.
  object.SetScale(std::min(size.width / object.Width(), size.height / object.Height()));
}

void setObjColor(const Label& label, std::string_view hex) {
  // The number parser does not accept "#", so it has to go first. Text that holds no hexadecimal
  // digits at its start leaves 0, which is black.
  if (hex.starts_with('#')) hex.remove_prefix(1);
  std::uint32_t rgb = 0;
  std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  label.SetColour(Colour::Hex(rgb));
}

void setRankNameColor(const Label& name, int rank) {
  struct Band {
    int lowestRank;
    std::string_view colour;
    bool embossed;
  };
  constexpr std::array<Band, 5> kBands{
      {{16, "e33535", true}, {13, "e59a39", true}, {10, "7912cc", false}, {7, "0064cb", false}, {4, "0a831a", false}}};
  // Takes the first band whose lowest rank is reached, so the bands must stay in descending order.
  // Rank 14 misses 16 and gets the colour of 13; rank 3 misses them all and becomes white.
  const auto found = std::ranges::find_if(kBands, [&](const Band& band) { return rank >= band.lowestRank; });
  const Band band = found == kBands.end() ? Band{0, "ffffff", true} : *found;
  const Colour emboss = band.embossed ? kBlack : platform::kTransparent;
  setObjColor(name, band.colour);
  // Set in both cases, because a label may have been made embossed, as in AllyCard; the
  // transparent colour hides that for the bands without it.
  name.SetEmboss(emboss, emboss);
}

Group Kit::MenuTitlePlate(const Group& page, std::string_view title) const {
  const Group plate = page.AddGroup({0, kTitleY});
  const double width = AddUiImage(plate, "main/002.png", {}, Ref::Left).Width();
  plate.AddText(title, {width / 2, 0}, {.size = 35, .colour = kGold, .embossed = true, .maxWidth = width * 0.8});
  return plate;
}

Group Kit::TitlePlate(const Group& page, std::string_view title) const {
  const Group plate = page.AddGroup({RETURN_BTN_WIDTH, kTitleY});
  // The title starts one inset from the left and must end one inset before the right: a plate 356
  // wide leaves 300 for it.
  const double room = AddUiImage(plate, "main/002_small.png", {}, Ref::Left).Width() - 2 * kTitleInset;
  plate.AddText(title, {kTitleInset, 0},
                {.size = 35, .colour = kGold, .ref = Ref::Left, .embossed = true, .maxWidth = room});
  return plate;
}

Object Kit::ReturnButton(const Group& page, Callback onReturn) const {
  return platform::Button(page, {RETURN_BTN_WIDTH / 2, kTitleY},
                          {.image = UI_ASSETS_PATH + "010.png",
                           .pressedImage = UI_ASSETS_PATH + "010_1.png",
                           .onRelease = [this, onReturn = std::move(onReturn)] {
                             Play("uiOK");
                             onReturn();
                           }});
}

Group Kit::StyleButton(const Group& parent, std::string_view text, Point at, Callback action, ButtonSize size,
                       double pressScale) const {
  const Group button = UiUtils::CreateStyleButton(parent, text, size);
  // The button is created without a position, so it is moved before the animation is attached.
  button.MoveTo(at);
  uiUtils().AddButtonAnimationCallback(button, std::move(action), pressScale);
  return button;
}

Group Kit::ImageButton(const Group& parent, std::string_view file, Point at, Callback action, std::string_view text,
                       const TextStyle& style) const {
  const Group button = parent.AddGroup(at);
  const Image image = AddUiImage(button, file);
  TextStyle fitted = style;
  // A style without a width limit gets 85 % of the image, so a button 200 wide holds text up to
  // 170. A limit set by the caller stands.
  if (fitted.maxWidth == 0) fitted.maxWidth = image.Width() * 0.85;
  if (!text.empty()) button.AddText(text, {}, fitted);
  uiUtils().AddButtonAnimationCallback(button, std::move(action));
  return button;
}

Group Kit::MenuButton(const Group& parent, std::string_view text, Point at, Callback action) const {
  return ImageButton(parent, "ui_mission_bg.png", at, std::move(action), text, {.size = 40, .embossed = true});
}

platform::TableView Kit::List(const Group& page, platform::TableOptions options) const {
  // Copied first, because the options are moved into the table on the next line and the indicator
  // needs the box too.
  const Box box = options.box;
  const platform::TableView list(page, std::move(options));
  const myScrollBar indicator(page, {box.right, box.top, box.right + myScrollBar::kStripWidth, box.bottom});
  list.OnScroll([list, indicator](platform::ScrollPhase) {
    // The content's position turns negative as the list scrolls down: at -300 of a range of 1200
    // the indicator stands at 0.25. A list too short to scroll has no range and keeps it at 0.
    indicator.ScrollTo(list.ScrollRange() > 0 ? -list.ContentPosition() / list.ScrollRange() : 0);
  });
  return list;
}

platform::TableView Kit::MenuList(const Group& page, std::vector<MenuEntry> entries) const {
  // Counted before the entries are moved into the renderer, which leaves the vector without them.
  const int count = static_cast<int>(entries.size());
  // The renderer owns the entries, since rows are drawn after this method's argument is gone. It
  // hands each button a copy of its action, so that a row can be drawn again.
  auto render = [this, entries = std::move(entries)](const Group& row, int index) {
    // Rows count from 1, entries from 0.
    const MenuEntry& entry = entries[index - 1];
    const Group button = MenuButton(row, entry.text, {kListBox.Centre().x + 5, kMenuRowHeight / 2}, entry.action);
    if (entry.decorate) entry.decorate(button);
  };
  const platform::TableView list = List(page, {.box = kListBox, .onRowRender = std::move(render)});
  list.InsertRows(count, kMenuRowHeight);
  return list;
}

Image Kit::NewBadge(const Group& parent, Point at) const {
  const Image badge = AddUiImage(parent, "battle/lbl_new.png", at);
  uiUtils().PlayAnimationOnTarget(
      badge, {.type = "sway", .duration = 500, .speed = 5, .auto_repeat = true, .repeat_interval = 1500});
  return badge;
}

Image Kit::Portrait(const Group& parent, int petid, Point at, double size) const {
  const Image portrait = parent.AddImage(records::Pets(app_).GetPetPortaitPath(petid), at);
  // Stretches to a square whatever the picture's own proportions are.
  portrait.SetSize({size, size});
  return portrait;
}

Group Kit::LevelPlate(const Group& parent, std::string_view text, Point at) const {
  const Group plate = parent.AddGroup(at);
  const double width = AddUiImage(plate, "iconLevel.png").Width();
  // The plate's width limits the text, which may be empty for a caller that adds its own label.
  plate.AddText(text, {}, {.size = 20, .maxWidth = width * 0.9});
  return plate;
}

Group Kit::FateIcon(const Group& parent, int fateid, Point at) const {
  constexpr std::array<Point, 2> kTypeCorners{{{-37, -37}, {37, 37}}};
  constexpr std::size_t kMostElements = 4;
  const Group icon = parent.AddGroup(at);
  icon.AddImage(records::Fates(app_).GetFateIconPath(fateid)).SetSize({PORTRAIT_SIZE, PORTRAIT_SIZE});
  // A type or element without an icon leaves its place empty; the others do not move up.
  const auto addBadge = [&](const std::string& path, Point place, double scale) {
    if (!path.empty()) icon.AddImage(path, place).SetScale(scale);
  };
  const utils::List types = records::Fates(app_).GetPetTypes(fateid),
                    elements = records::Fates(app_).GetTargetElementTypes(fateid);
  // Two corners exist, upper left and lower right, so further types are not shown.
  for (std::size_t i = 0; i < std::min(types.size(), kTypeCorners.size()); ++i) {
    addBadge(utils::PetTypeIcon(types[i]), kTypeCorners[i], 0.7);
  }
  // Up to four elements stand in a row along the lower edge, 15 apart, at -38, -23, -8 and 7.
  for (std::size_t i = 0; i < std::min(elements.size(), kMostElements); ++i) {
    addBadge(utils::FateUtils::GetTargetElementIcon(elements[i]), {-38 + 15.0 * static_cast<double>(i), 39}, 0.15);
  }
  return icon;
}

Group Kit::FramedFate(const Group& parent, int fateid, Point at) const {
  const Group card = parent.AddGroup(at);
  card.AddImage(records::Fates(app_).GetFateFrameName(fateid)).SetSize({100, 100});
  card.AddImage(records::Fates(app_).GetFateIconPath(fateid)).SetSize({90, 90});
  return card;
}

Group Kit::FateBar(const Group& parent, int fateid, int exp, Point at, bool asItStands) const {
  // With 150 gained and 120 needed, the fill stops at 120 of 120. The text reads "120/120", or
  // "150/120" when it shows experience as it stands.
  const int needed = records::Fates(app_).GetRankExp(fateid), capped = std::min(exp, needed);
  const Group bar = parent.AddGroup(at);
  AddUiImage(bar, "heroList/fate_bar_bg.png");
  const Image fill = AddUiImage(bar, "heroList/fate_bar_fill.png");
  // The fill is scaled in width, so it has to hang on its left end to grow to the right.
  fill.SetReference(Ref::Left);
  SetBarRatio(fill, needed > 0 ? static_cast<double>(capped) / needed : 0, 0.01);
  AddUiImage(bar, "heroList/fate_bar.png");
  bar.AddText(fmt::format("{}/{}", asItStands ? exp : capped, needed), {}, {.size = 18, .embossed = true});
  return bar;
}

AllyCardParts Kit::AllyCard(const Group& parent, const AllyRecord& ally, Point at) const {
  constexpr Point kPortraitAt{-208, 0}, kNameAt{-132, -24}, kFateAt{-136, 30}, kLevelAt{216, -10};
  constexpr Colour kPink{255, 170, 215};
  const Group card = parent.AddGroup(at);
  AddUiImage(card, "ally/ally_bg.png");
  setRankNameColor(
      card.AddText(ally.nickname, kNameAt, {.size = 35, .ref = Ref::Left, .embossed = true, .maxWidth = 280}),
      ally.pvp_rank);
  const Label fate =
      card.AddText(ally.hero.HaveFate() ? records::Fates(app_).GetFateName(ally.hero.fateid) : Text("no_fate"), kFateAt,
                   {.colour = kPink, .ref = Ref::Left, .maxWidth = 200});
  // Without a lead hero, the portrait and badge in the answer stay default values, and the
  // player's level is not drawn either.
  if (!ally.HasHero()) return {card, fate};
  card.AddText(std::to_string(ally.level), kLevelAt, {.size = 30, .embossed = true});
  const Image portrait = Portrait(card, ally.hero.petid, kPortraitAt);
  // The plate is made without text and the label added here, because the caller needs that label
  // to change the level and LevelPlate returns just the group.
  const Group plate = LevelPlate(card, {}, kPortraitAt + Point{0, 38});
  return {card, fate, portrait, plate.AddText(fmt::format("Lv.{}", ally.hero.level), {}, {.size = 20})};
}

Image Kit::Bar(const Group& parent, std::string_view file, Point left, double ratio) {
  const Image bar = AddUiImage(parent, file, left, Ref::Left);
  SetBarRatio(bar, ratio);
  return bar;
}

// Ratios above 1 are cut to a full bar. Zero and below become the small empty ratio, so the scale
// never reaches 0 and a thin sliver remains.
void Kit::SetBarRatio(const Object& bar, double ratio, double emptyRatio) {
  bar.SetXScale(ratio > 0 ? std::min(ratio, 1.0) : emptyRatio);
}

// Call it before adding the dialog's other parts, so that they lie above the cover and still
// receive their touches.
Image Kit::Mask(const Group& dialog) {
  const Image mask = AddUiImage(dialog, "click_mask.png", kScreenCentre);
  mask.SetAlpha(kMaskAlpha);
  mask.SwallowTouches();
  return mask;
}

Panel Kit::DialogPanel(const Group& dialog, std::string_view file, Point at, std::optional<platform::Size> size) {
  // Without a size the image keeps its own. Panel::At measures the image as drawn, so fractions
  // fit a stretched panel too.
  return {size ? AddUiImage(dialog, file, at, *size) : AddUiImage(dialog, file, at)};
}

void Kit::DialogTitle(const Group& dialog, const Panel& panel, std::string_view title, double size, Colour colour) {
  const Image plate = AddUiImage(dialog, "confirm/fr_title.png", panel.At(0, -0.3));
  // The title sits at the plate's centre and may fill 74 % of its width, so a plate 300 wide
  // leaves 222.
  dialog.AddText(title, plate.Position(), {.size = size, .colour = colour, .maxWidth = plate.Width() * 0.74});
}

}  // namespace ui
