// The pools and odds of the draws.
#pragma once

#include "server/World.hpp"

namespace server {

/// Premium heroes have a rarity of 3 or more. A running event's featured kinds come up more often.
int DrawPetKind(World& world, bool premium);
int DrawFateKind(World& world, bool premium);

}  // namespace server
