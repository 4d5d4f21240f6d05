// The one width of every balance, gain and price of the player's currencies, in the game, in the server and in every
// request and reply between them.
#pragma once

#include <cstdint>

namespace utils {

/// Wide enough for any balance that a player can reach; it goes on the wire as any whole number does.
using Amount = std::int64_t;

}  // namespace utils
