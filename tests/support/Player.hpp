// The fixture of every test that plays the game. A warning that is logged while it lives fails the test.
//
//   Player player(Veteran().WithStamina(3).WithPremium(100));
//   player.OpenTab(Tab::Shop).Tap("buy_energy").Confirm().Restart().ExpectInStep();
//
// Session has the server's side and the `wire`; Driver has everything else that a player can do or see.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Session.hpp"

namespace support {

enum class Tab { Battle = 1, Heroes, Draws, Shop, Friends, Settings };

class Player : public Session {
 public:
  explicit Player(const Scenario& scenario = Veteran()) : Session(scenario) {}
  ~Player() override { EXPECT_THAT(TakeWarnings(), testing::IsEmpty()); }

  Player& Tap(std::string_view name, std::size_t nth = 0) { return Then(Driver::Tap(name, nth)); }
  Player& Tap(Point at) { return Then(Driver::Tap(at)); }
  Player& Fill(std::size_t field, std::string_view text) { return Then(Driver::Fill(field, text)); }
  Player& ScrollTo(std::string_view name, Point over = {300, 500}) { return Then(Driver::ScrollTo(name, over)); }
  Player& Wait(double ms) { return Then(Driver::Wait(ms)); }
  Player& WaitFor(std::string_view name, double limitMs = kPatienceMs) { return Then(Driver::WaitFor(name, limitMs)); }
  template <class Params>
  Player& WaitForScene(ui::SceneId<Params> scene, double limitMs = kPatienceMs) {
    return Then(Driver::WaitForScene(scene.name, limitMs));
  }
  Player& Settle() { return Then(Driver::Settle()); }
  Player& Shot(const std::filesystem::path& file) { return Then(Driver::Shot(file)); }

  /// These three wait for the requests and the entrance that follow.
  Player& Confirm() { return Tap("btn_confirm").Settle(); }
  Player& Cancel() { return Tap("btn_cancel").Settle(); }
  Player& OpenTab(Tab tab) {
    const std::string icon = fmt::format("main/006_{}", static_cast<int>(tab));
    WaitUntil([&] { return Sees(icon + ".png") || Sees(icon + "_2.png"); }, "the tab bar");
    return Tap(icon + (Sees(icon + ".png") ? ".png" : "_2.png")).Settle();
  }
  /// The return button of a page's title strip.
  Player& Return() { return Tap("010.png").Settle(); }

  Player& LogIn() {
    Session::LogIn();
    return *this;
  }
  /// Kills the game, starts it again and logs in.
  Player& Restart() { return Then(Relaunch()).LogIn(); }

  /// The game's copy of the player's data is the server's.
  Player& ExpectInStep() {
    EXPECT_THAT(Differences(), testing::IsEmpty());
    return *this;
  }

 private:
  Player& Then(Driver& /*done*/) { return *this; }
};

}  // namespace support
