#include "game/chains/Chain.hpp"

#include "core/Services.hpp"
#include "game/chains/Fight.hpp"

namespace game::chains {

Chain::Chain(Fight& fight) : Module(fight.app_), fight_(fight), state_(fight.state), vfx_(fight.vfx) {}

void Chain::After(double ms, ui::Callback step) const { fight_.scope.After(ms, std::move(step)); }

void Chain::PlayComboSound(int combo) const { Services().soundManager.playComboSound(combo); }

void Chain::PlayDamageSound(Element element) const { Services().soundManager.playDamageSound(EntryOf(element).name); }

}  // namespace game::chains
