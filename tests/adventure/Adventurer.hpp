// A player who knows the way from the battle tab's hub into a battle and out of its result.
#pragma once

#include "core/Services.hpp"
#include "server/Events.hpp"
#include "tests/support/Fighter.hpp"
#include "tests/support/Player.hpp"

namespace support {

constexpr platform::EpochSeconds kHour = 3600;

class Adventurer : public Player {
 public:
  using Player::Player;

  Adventurer& OpenStory(std::string_view instance) {
    Tap("btn_instance0.png").Settle().ScrollTo(instance).Tap(instance).Settle();
    return *this;
  }
  /// From the mission list to the preparation. The ally is the first whose row says `relation`.
  Adventurer& Prepare(std::string_view mission, std::string_view relation = "friend") {
    ScrollTo(mission).Tap(mission).Settle().ScrollTo(relation).Tap(relation).Tap("select").Settle();
    return *this;
  }
  Adventurer& Start() {
    Tap("btn_battle").WaitForScene(scenes::Battle);
    return *this;
  }
  /// Up to the result's first frame.
  Adventurer& Win() {
    EXPECT_EQ(fighter.FightToTheEnd(), Fighter::Outcome::Won);
    Tap("gamewon_cat.png").WaitForScene(scenes::Loot);
    return *this;
  }
  /// Until the result's button can be pressed.
  Adventurer& WatchTheResult() {
    WaitFor("btn_confirm", 60000).Wait(300);
    return *this;
  }
  std::string Labelled(std::string_view key, long number) const { return Text(key) + std::to_string(number); }

  Fighter fighter{*this};
};

/// Times are counted from the start of the test.
inline Scenario::Edit Event(std::string name, platform::EpochSeconds from, platform::EpochSeconds until,
                            std::string_view fields) {
  return [=, json = platform::Json::Parse(fields).value()](server::World& world, server::Account&) {
    world.store.Shared<server::Calendar>().special[name] = {world.now + from, world.now + until, json};
  };
}

}  // namespace support
