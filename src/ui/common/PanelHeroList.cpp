/*
 * Shows heroes as a grid of portraits in twelve modes, which decide who is enabled, which marks
 * appear and where a tap leads. ReadList fills entries_ and sets the number of cells, RenderCell
 * draws one of them, and RefreshCell applies IsEnabled and the marks. Mode gallery goes by petid
 * and leaves entries_ alone; the other modes go by uid. Modes sell and material gather several
 * heroes in selection_, while the rest act on a single tap. Set the mode before Init, as Open
 * does, since titles, cells and selection all follow from it.
 */
#include "ui/common/PanelHeroList.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/common/PanelHeroSummary.hpp"

namespace ui {
namespace {

using enum HeroListMode;

constexpr int kPerRow = 5;
constexpr double kCellPitch = 109;
constexpr double kFirstCellX = 76;
constexpr Point kPlateOffset{0, 38};

/// In the order of the modes.
constexpr std::array<std::string_view, 12> kTitles{"setteam",         "target_hero_select", "target_hero_select",
                                                   "material_select", "target_hero_select", "hero_sell",
                                                   "hero_barrack",    "hero_book",          "fate_transfer",
                                                   "fate_material",   "fate_enhance",       "fate_upgrade"};

}  // namespace

PanelHeroList::PanelHeroList(App& app)
    : CollectionPanel(app, {kPerRow, 700, {"cost", "type", "attr", "atk", "hp", "reg", "uid", "lock", "lvl"}}, "attr") {
}

void PanelHeroList::SetMode(HeroListMode mode, HeroListOptions options) {
  mode_ = mode;
  options_ = std::move(options);
}

void PanelHeroList::Open(HeroListMode mode, HeroListOptions options, std::function<void(int uid)> onSelect) {
  SetMode(mode, std::move(options));
  SelectCallBack = std::move(onSelect);
  Init();
}

void PanelHeroList::Build(const Group& page) {
  // The other modes start from an empty selection, so picks from an earlier mode do not carry
  // over. Each build seeds anew.
  SeedSelection(IsAnyOf({material, replace, upgrade}) ? options_.selectedList : std::vector<int>());
  BuildList(page, kTitles[static_cast<std::size_t>(mode_)], mode_ != gallery);
  if (mode_ == camp) CountLabel(page, Local().PetsInv.GetPetsCount(), Player().GetMaxHeroBag());
  if (!IsAnyOf({sell, material})) return;
  AddSelectionControls(page, true, [this] {
    if (mode_ == material) return HandOverSelection();
    OfferSale({true, "confirm_sell_msg"}, GetTotalSellValue());
  });
  OnSelectionChanged();
}

int PanelHeroList::ReadList() {
  // A bag size out of a bad reply must not make a list without end.
  constexpr int kMostFreePlaces = 5000;
  if (mode_ == gallery) return Pets().GetPetCount();
  entries_ = Local().PetsInv.GetSortedPetsList(sortKey_);
  // Free places count as cells: 12 heroes in a bag of 50 give 50 cells, 60 heroes give 60, and a
  // bag size of 1000000 is cut to 5000.
  const int cells = std::max(static_cast<int>(entries_.size()), std::min(kMostFreePlaces, Player().GetMaxHeroBag()));
  if (mode_ != team) return cells;
  // Puts the cell that empties a team slot first. List and count both grow by one, so 50 cells
  // become 51.
  entries_.insert(entries_.begin(), kNone);
  return cells + 1;
}

void PanelHeroList::RenderCell(const Group& row, int index) {
  // Remainder first, then the product: index 7 is column 2, at x 76 + 218 = 294.
  const Point at{kFirstCellX + index % kPerRow * kCellPitch, kRowHeight / 2 + 6};
  const Image background = AddUiImage(row, "heroList/icon_bg.png", at);
  if (mode_ == gallery) return RenderGalleryCell(row, at, index + 1);
  // A free place past the last hero keeps its background but gets no cell.
  if (index >= std::ssize(entries_)) return;
  if (entries_[index] == kNone) {
    row.AddText(Text("remove"), at, {.size = 35, .embossed = true});
    return AddCell({kNone, background});
  }
  if (const PetInstance* pet = Local().PetsInv.GetPetByUID(entries_[index])) RenderHero(row, at, *pet);
}

// A petid never owned shows a blank portrait without a cell; one owned earlier but not now is half
// transparent and can still be opened.
void PanelHeroList::RenderGalleryCell(const Group& row, Point at, int petid) {
  const bool owned = Local().PetsInv.GetPetByPetID(petid) != nullptr;
  const bool known = owned || Local().gallery.OnceOwnedPet(petid);
  const Image portrait = kit.Portrait(row, known ? petid : kNone, at);
  if (known && !owned) portrait.SetAlpha(0.5);
  if (known) AddCell({petid, portrait});
}

void PanelHeroList::RenderHero(const Group& row, Point at, const PetInstance& pet) {
  using namespace TUT_STEP;
  Cell cell{pet.uid, kit.Portrait(row, pet.petid, at)};
  if (pet.petid == TUT_ID::TEAM_FORMATION) AttachMaskTo(TEAM_FORMATION, cell.icon);
  if (pet.petid == TUT_ID::HERO_UPGRADE_MATERIAL && mode_ == material) AttachMaskTo(HERO_UPGRADE, cell.icon);
  if (pet.petid == TUT_ID::LOMIYA && IsAnyOf({fateenhance, fatetransfer, upgrade})) {
    AttachMaskTo({FATE_ENHACE, FATE_TRANSFER, HERO_UPGRADE}, cell.icon);
  }
  if (pet.locked) AddLockMark(cell.icon);
  if (mode_ != fateenhance) {
    // With 12 allowed, a hero costing 15 shows the no_cost text in place of its level. IsEnabled
    // applies the same limit, so the two must change together.
    const bool tooCostly = mode_ == team && Pets().GetPetCost(pet.petid) > options_.costallowed;
    cell.trim = {
        kit.LevelPlate(row, tooCostly ? Text("no_cost") : Pets().GetLevelString(pet, sortKey_), at + kPlateOffset)};
  }
  AddCell(std::move(cell));
}

bool PanelHeroList::IsEnabled(const PetInstance& pet) const {
  // Locked heroes and members of the player's team cannot be given away; food must also differ
  // from the hero being fed.
  const bool spare = !pet.locked && !Player().IsInTeam(pet.uid);
  const bool food = spare && pet.uid != options_.targetid;
  switch (mode_) {
    // Checks the team being edited, not the player's current one, so a hero cannot be entered
    // twice.
    case team:
      return std::ranges::count(options_.teamTable, pet.uid) == 0 &&
             Pets().GetPetCost(pet.petid) <= options_.costallowed;
    case upgrade:
      return !IsSelected(pet.uid);
    case reborn:
      return Pets().CanPetReincar(pet);
    case material:
      // At the limit the chosen heroes stay enabled, so that one can be dropped for another.
      return food && (std::ssize(selection_) < kFoodLimit || IsSelected(pet.uid));
    case replace:
      // The selection holds the foods of all slots, so a hero used in one cannot fill a second.
      return food && !IsSelected(pet.uid);
    case sell:
      return spare && std::ssize(selection_) < kSaleLimit;
    case fatetransfer:
      return !pet.locked && pet.uid != options_.neguid;
    case fatematerial:
      return food && pet.HaveFate();
    case fateenhance:
      return Pets().CanFateEnhance(pet);
    case fatelvlup:
      return Pets().CanFateUpgrade(pet);
    // Named instead of left to a default, so that a compiler which checks enum switches can point
    // out a mode without a case.
    case camp:
    case gallery:
      break;
  }
  return true;
}

void PanelHeroList::RefreshCell(Cell& cell) {
  // A petid from the gallery must not be looked up as a uid, as it could match another hero.
  const PetInstance* pet = mode_ == gallery ? nullptr : Local().PetsInv.GetPetByUID(cell.id);
  if (!pet) return;
  Enable(cell, IsEnabled(*pet), mode_ == fateenhance ? 0.5 : 0.3);
  const bool inTeam = mode_ == team ? std::ranges::count(options_.teamTable, pet->uid) > 0
                                    : IsAnyOf({sell, material, fatematerial}) && Player().IsInTeam(pet->uid);
  // The selection mark takes precedence over the team mark, as a cell is given one mark at a time.
  SetMark(cell, IsSelected(pet->uid) ? "hero_selected.png" : inTeam ? "heroList/in_team.png" : "");
}

void PanelHeroList::OnCellTap(int id) {
  Play("uiOK");
  if (mode_ == gallery) return Forward<PanelHeroDetail>({.petinst = {.petid = id}, .withExp = true});
  const PetInstance* pet = Local().PetsInv.GetPetByUID(id);
  // The remove cell has no hero but must pass. Only mode team adds it, so the branches that
  // dereference the hero never meet it.
  if (!pet && id != kNone) return;
  if (mode_ == sell) return Toggle(id);
  if (mode_ == material) {
    Toggle(id);
    AttachMaskTo({TUT_STEP::FATE_TRANSFER, TUT_STEP::HERO_UPGRADE}, selectButton_, {.verticalArrow = true});
  } else if (mode_ == camp) {
    Forward<PanelHeroSummary>({.petinst = *pet, .isfromcamp = true});
  } else if (pet && mode_ != replace) {
    // The uid is captured and not the pointer, since the inventory may change before the choice is
    // made.
    Forward<PanelHeroSummary>({.petinst = *pet, .onSelectCallBack = [this, id] { Choose(id); }});
  } else {
    // Reads the mode before the hook runs, so a hook that sets another one does not alter this
    // decision.
    const bool rebuildOpener = mode_ == replace && GetPrevious();
    OnLeaveTransition();
    Choose(id);
    if (rebuildOpener) GetPrevious()->Init();
  }
}

void PanelHeroList::OnCellLongPress(int id) {
  const PetInstance* pet = mode_ == gallery ? nullptr : Local().PetsInv.GetPetByUID(id);
  // The detail page gets its own copy of the record.
  if (pet) Forward<PanelHeroDetail>({*pet});
}

void PanelHeroList::OnSelectionChanged() {
  // Build calls this too, so the totals are right for a seeded selection before the first tap.
  ShowTotals(mode_ == sell ? "Total_sell_price" : "Exp_total", mode_ == sell ? GetTotalSellValue() : GetTotalExp(),
             Local().PetsInv.GetPetsCount(), Player().GetMaxHeroBag());
}

void PanelHeroList::RemoveSold(int uid) { Local().PetsInv.RemovePetByUID(uid); }

double PanelHeroList::GetTotalSellValue() const {
  double total = 0;
  // Heroes selling for 300 and 450 total 750.
  for (const PetInstance& pet : Local().PetsInv.HeroesOf(selection_)) total += Pets().SellPrice(pet);
  return total;
}

double PanelHeroList::GetTotalExp() const {
  double total = 0;
  for (const PetInstance& pet : Local().PetsInv.HeroesOf(selection_)) total += Pets().GetPetExpValue(pet);
  return total;
}

}  // namespace ui
