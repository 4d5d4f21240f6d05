/*
 * Gives the chains references into the fight's context and passes their delays and sounds on.
 */
#include "game/chains/Chain.hpp"

#include "core/soundManager.hpp"
#include "game/chains/Fight.hpp"

namespace game::chains {

// Fight builds its chains as members, so this runs before the Fight is complete; its context is
// set by then.
Chain::Chain(Fight& fight)
    : fight_(fight), context_(fight.context), state_(fight.context.state), vfx_(fight.context.effects) {}

void Chain::After(double ms, platform::Callback step) const { fight_.scope.After(ms, std::move(step)); }

void Chain::Play(std::string_view sound) const { context_.sounds.Play(sound); }

void Chain::PlayComboSound(int combo) const { context_.sounds.playComboSound(combo); }

void Chain::PlayDamageSound(Element element) const { context_.sounds.playDamageSound(EntryOf(element).name); }

}  // namespace game::chains
