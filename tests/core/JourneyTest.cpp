// Whole ways into the game, played through the screens against the local server.

#include "core/Services.hpp"
#include "tests/support/Player.hpp"

namespace support {
namespace {

using testing::IsSupersetOf;

TEST(Journey, ReturningPlayerGoesStraightInAndKeepsWhatTheServerHas) {
  Player player(Veteran().WithStamina(3).WithPremium(123));
  EXPECT_EQ(player.Scene(), "ui.screen1");
  player.ExpectInStep().Restart().ExpectInStep();
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({"星弦老手", "123"}));
}

}  // namespace
}  // namespace support
