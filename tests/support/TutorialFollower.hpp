// A new player who touches only what the tutorial shows: the spotlight's hole, the guide's words, the notices and the
// questions that these bring. It spends the premium currency only where the hole asks for it.
#pragma once

#include "tests/support/Session.hpp"

namespace support {

/// Where touches get through the spotlight, once its hole is open.
std::optional<Box> SpotlightHole(const Session& session);
/// Does the one thing that the screen asks for, or waits a moment and answers false when it asks for nothing.
bool FollowTheGuide(Session& session);
/// Goes on until the condition holds; it throws when that takes longer than the whole tutorial should.
void FollowTheGuideUntil(Session& session, const std::function<bool()>& done);

}  // namespace support
