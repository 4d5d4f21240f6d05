// The short ways to the game's data: the run's globals, the player's saved data and records, the repositories with the
// rules on heroes and fates, and the game's constants. A user includes the headers of what it reads:
// core/gameConfig.hpp, core/localdata/LocalData.hpp, rules/utils/GameData.hpp, PetUtils.hpp or FateUtils.hpp.
#pragma once

#include <string_view>

#include "ui/Module.hpp"

namespace core {
struct Globals;
class LocalData;
class PlayerInv;
}  // namespace core
namespace utils {
class FateUtils;
class GameData;
class PetUtils;
}  // namespace utils

namespace ui {
namespace records {

core::Globals& Globals(App& app);
core::LocalData& Local(App& app);
core::PlayerInv& Player(App& app);
const utils::GameData& Data(App& app);
utils::PetUtils Pets(App& app);
utils::FateUtils Fates(App& app);
/// A game constant.
double Constant(App& app, std::string_view key);

}  // namespace records

template <class Self>
class Records {
 protected:
  core::Globals& Globals() const { return records::Globals(Self_().app()); }
  core::LocalData& Local() const { return records::Local(Self_().app()); }
  core::PlayerInv& Player() const { return records::Player(Self_().app()); }
  const utils::GameData& Data() const { return records::Data(Self_().app()); }
  // These two are deduced, since their types are complete only where they are used.
  auto Pets() const { return records::Pets(Self_().app()); }
  auto Fates() const { return records::Fates(Self_().app()); }
  double Constant(std::string_view key) const { return records::Constant(Self_().app(), key); }

 private:
  const Self& Self_() const { return static_cast<const Self&>(*this); }
};

}  // namespace ui
