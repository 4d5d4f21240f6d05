#include "ui/screen5/MailLoot.hpp"

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/FragmentUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/module/Records.hpp"

namespace ui::screen5 {
namespace {

using platform::Json;

struct PlainKind {
  std::string_view key, textKey, icon;
  bool counted = true;
  double iconSize = 80;
};

constexpr PlainKind kPlainKinds[] = {{"bc", "bc", "mail/bcIcon.png", true, 50},
                                     {"fp", "fp", "mail/fpIcon.png"},
                                     {"ep", "eventpoint", "mail/vtpc.png"},
                                     {"gold", "gold", "mail/goldIcon.png"},
                                     {"stamina", "stamina", "mail/staminaIcon.png"},
                                     {"vtreward", "vtreward", "mail/vtpc.png", false},
                                     {"special_draw", "special_draw_ticket", "mail/specialDrawIcon.png", false}};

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
  const Json keys = Json::Parse(loot).value_or(Json());
  for (const PlainKind& kind : kPlainKinds) {
    if (!keys[kind.key].IsSet()) continue;
    return {.label = (kind.counted ? keys[kind.key].Text() : "") + game.Text(kind.textKey),
            .icon = UI_ASSETS_PATH + kind.icon,
            .iconSize = kind.iconSize,
            .vtreward = kind.key == "vtreward"};
  }
  if (const Json hero = keys["pet"].At(0); !hero.IsNull()) return OfHero(game, hero["petid"].Int(kNone));
  if (const Json card = keys["fate"].At(0); !card.IsNull()) return OfFate(game, card["fateid"].Int(kNone));
  return OfFragment(game, keys["fragment"].At(0)["type"].Text());
}

}  // namespace ui::screen5
