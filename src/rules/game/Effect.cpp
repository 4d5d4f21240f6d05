/*
 * Answers questions about effects: which elements one applies to, whether a list holds a kind, and
 * which icon a kind shows.
 */
#include "rules/game/Effect.hpp"

#include <algorithm>

namespace game {

ElementFilter::ElementFilter(const std::vector<std::string>& names)
    : everyElement_(names.empty() || names.front() == "0") {
  // Names are listed even when the first is "0", so {"0", "Fire"} passes every element but lists
  // Fire alone. Unknown names are dropped.
  for (const std::string& name : names) {
    if (const Element element = ElementNamed(name); element != Element::None) listed_.push_back(element);
  }
}

bool ElementFilter::Lists(Element element) const { return std::ranges::count(listed_, element) > 0; }

// Looks at the kind alone, so an entry flagged as expired still counts while it is on the list.
bool HasEffect(const Effects& effects, EffectType type) {
  return std::ranges::find(effects, type, &Effect::effectType) != effects.end();
}

EffectIcon IconOf(EffectType type) {
  using enum EffectType;
  switch (type) {
    case monsterBuffAtk:
      return {"effect_arrow_red.png", true};
    case monsterImmune:
      return {"effect_shield_red.png", true};
    case petBuffAtk:
      return {"effect_arrow_gold.png"};
    case petPoison:
      return {"effect_skull.png"};
    case petConfuse:
      return {"effect_confuse.png"};
    case petRetaliate:
      return {"effect_ricochet.png"};
    case petBuffDef:
      return {"effect_shield_gold.png"};
    case petDebuffDef:
      return {"effect_shield_broken.png"};
    default:
      return {};
  }
}

}  // namespace game
