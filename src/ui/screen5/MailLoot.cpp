/*
 * Turns the text of a mail's attachment into the label and icon of its row. Read decodes the JSON
 * and tries the plain kinds first, then a hero, a fate and last a fragment, so one thing is
 * announced however many keys are present. The hero and fate helpers also serve fragments, which
 * add a word to the label they return.
 */
#include "ui/screen5/MailLoot.hpp"

#include "protocol/synchronize.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/module/Records.hpp"

namespace ui::screen5 {
namespace {

using platform::Json;

struct PlainKind {
  std::string_view textKey, icon;
  bool counted = true;
  double iconSize = 80;
};

/// Each kind with its count as a text, or none when the label lacks it.
std::vector<std::pair<PlainKind, std::optional<std::string>>> PlainKinds(const protocol::MailLabel& label) {
  const auto count = [](const std::optional<int>& amount) {
    return amount ? std::optional(std::to_string(*amount)) : std::nullopt;
  };
  // These kinds have no amount to show. An engaged optional tells that the key is there, since
  // Read skips a kind whose optional is empty.
  const auto mark = [](bool present) { return present ? std::optional(std::string()) : std::nullopt; };
  // The order here is the order of precedence in Read: a label with both bc and gold is announced
  // by its bc alone.
  return {{{"bc", "mail/bcIcon.png", true, 50}, count(label.bc)},
          {{"fp", "mail/fpIcon.png"}, count(label.fp)},
          {{"eventpoint", "mail/vtpc.png"}, count(label.ep)},
          {{"gold", "mail/goldIcon.png"}, count(label.gold)},
          {{"stamina", "mail/staminaIcon.png"}, count(label.stamina)},
          {{"vtreward", "mail/vtpc.png", false}, mark(label.vtreward.has_value())},
          {{"special_draw_ticket", "mail/specialDrawIcon.png", false}, mark(label.special_draw.has_value())}};
}

MailLoot OfHero(const Module& game, int petid) {
  if (!records::Pets(game.app()).GetPetData(petid)) return {};
  return {records::Pets(game.app()).GetPetName(petid), records::Pets(game.app()).GetPetPortaitPath(petid)};
}

MailLoot OfFate(const Module& game, int fateid) {
  return {records::Fates(game.app()).GetFateName(fateid), records::Fates(game.app()).GetFateIconPath(fateid)};
}

MailLoot OfFragment(const Module& game, const std::string& type) {
  const auto fragment = utils::DecodeFragmentIdFromDBString(type);
  if (!fragment) return {};
  // Without an id the fragment is tied to no single hero or fate, so its label comes from the type
  // itself and one shared icon stands for it.
  if (!fragment->id) {
    return {.label = game.OutsideText(type), .icon = UI_ASSETS_PATH + "fragment/allfit_icon.png", .isFragment = true};
  }
  MailLoot loot = fragment->side == utils::Side::Pet ? OfHero(game, *fragment->id) : OfFate(game, *fragment->id);
  loot.label += game.Text("fragment");
  loot.isFragment = true;
  return loot;
}

}  // namespace

MailLoot MailLoot::Read(const Module& game, std::string_view loot) {
  const auto label = protocol::DecodeReply<protocol::MailLabel>(Json::Parse(loot).value_or(Json()));
  for (const auto& [kind, count] : PlainKinds(label)) {
    // Presence decides, not the amount: gold of 0 still ends the search, with "0" before its text.
    if (!count) continue;
    return {.label = (kind.counted ? *count : "") + game.Text(kind.textKey),
            .icon = UI_ASSETS_PATH + kind.icon,
            .iconSize = kind.iconSize,
            .vtreward = kind.textKey == "vtreward"};
  }
  // Of several heroes, fates or fragments, the first in the list is the one announced.
  if (label.pet && !label.pet->empty()) return OfHero(game, label.pet->front().petid);
  if (label.fate && !label.fate->empty()) return OfFate(game, label.fate->front().fateid);
  return OfFragment(game, label.fragment && !label.fragment->empty() ? label.fragment->front().type : "");
}

}  // namespace ui::screen5
