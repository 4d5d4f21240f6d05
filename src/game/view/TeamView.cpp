/*
 * Builds a row of portraits, one per pet, and changes their numbers and seals as the battle goes
 * on. The constructor lays out the row; later calls find a portrait at its pet's index less one,
 * so the pets must be stored in index order, counted from 1. ShowDamage and SpendDamage work on
 * the same text, and shownDamage holds the number from which the next count starts. The seals are
 * read from the battle state only when ShowSeals runs, so it has to follow a change to them.
 */
#include "game/view/TeamView.hpp"

#include <cmath>

#include "ui/Layout.hpp"

namespace game::view {
namespace {

constexpr int kAllySlot = 6;
constexpr double kRowY = 324, kHopY = 314;
constexpr double kPortraitScale = 0.93;
constexpr double kSealedAlpha = 0.2;
constexpr double kNumberSize = APP_HEIGHT * 0.033;
constexpr double kSpentScale = 2;

}  // namespace

TeamView::TeamView(const BattleContext& context, OnTouch onTouch)
    : state_(context.state), effects_(context.effects), group_(context.stage.AddGroup()) {
  for (const BattlePet& pet : state_.pets) {
    // The last pet takes slot 6 even in a smaller team: of four pets, 1 to 3 stand in slots 1 to
    // 3, and the fourth in slot 6.
    const int slot = pet.index == std::ssize(state_.pets) ? kAllySlot : pet.index;
    Portrait& portrait = portraits_.emplace_back(Portrait{.place = {slot * kColumnWidth - 50, kRowY}});
    portrait.petButton = group_.AddImage(pet.pngfile, portrait.place);
    portrait.petButton.SetScale(kPortraitScale);
    portrait.petButton.OnTouch([onTouch, index = pet.index](const platform::Touch& touch) {
      onTouch(index, touch.phase);
      return true;
    });
  }
  for (const BattlePet& pet : state_.pets) {
    Portrait& portrait = portraits_[pet.index - 1];
    portrait.sealedField = group_.AddText("", portrait.place, {.size = kNumberSize, .embossed = true});
    portrait.damageField = group_.AddText(
        "0", portrait.place, {.size = kNumberSize, .colour = EntryOf(pet.colourtype).textColour, .embossed = true});
  }
  ResetDamageNumbers();
  ShowSeals();
}

ShownPet TeamView::At(int petIndex) const {
  const BattlePet& pet = state_.PetAt(petIndex);
  return {pet.id, pet.index, pet.skillID, portraits_[petIndex - 1].place};
}

void TeamView::ShowDamage(int petIndex, double damage) {
  Portrait& portrait = portraits_[petIndex - 1];
  // SpendDamage leaves the text transparent and at twice its size, and Hide undoes neither, so
  // both are set back here.
  portrait.damageField.CancelAnimations();
  portrait.damageField.SetScale(1);
  portrait.damageField.SetAlpha(1);
  portrait.damageField.SetVisible(true);
  // With 120 shown, a damage of 150.7 counts from 120 to 150.
  effects_.showTextExpand(portrait.damageField, {.from = portrait.shownDamage, .to = std::floor(damage)});
  portrait.shownDamage = std::floor(damage);
}

void TeamView::ResetDamageNumbers() {
  for (Portrait& portrait : portraits_) Hide(portrait);
}

void TeamView::Hide(Portrait& portrait) {
  portrait.shownDamage = 0;
  portrait.damageField.Set("0");
  portrait.damageField.SetVisible(false);
}

void TeamView::SpendDamage(int petIndex, double ms) {
  Portrait& portrait = portraits_[petIndex - 1];
  portrait.damageField.Animate({.time = ms, .alpha = 0, .scale = kSpentScale, .onComplete = [this, petIndex] {
                                  Hide(portraits_[petIndex - 1]);
                                }});
}

void TeamView::Hop(int petIndex, double ms) const {
  const platform::Image& button = portraits_[petIndex - 1].petButton;
  button.Animate({.time = ms, .y = kHopY});
  // The delay starts the way down when the way up ends, so the whole hop takes twice ms.
  button.Animate({.time = ms, .delay = ms, .y = kRowY});
}

void TeamView::ShowSeals() const {
  for (const BattlePet& pet : state_.pets) {
    const Portrait& portrait = portraits_[pet.index - 1];
    portrait.petButton.SetAlpha(pet.IsSealed() ? kSealedAlpha : 1);
    portrait.sealedField.Set(std::to_string(pet.sealedDuration));
    portrait.sealedField.SetVisible(pet.IsSealed());
  }
}

}  // namespace game::view
