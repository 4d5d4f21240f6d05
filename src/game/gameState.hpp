// The player's saved-battle file, from which a battle that was cut short is taken up again at the next login.
#pragma once

#include <optional>

#include "rules/game/SavedBattle.hpp"
#include "ui/Module.hpp"
#include "ui/module/Records.hpp"

namespace game {

class gameState : public ui::Module, public ui::Records<gameState> {
 public:
  using Module::Module;

  void saveState(const SavedBattle& battle) const;
  /// Nothing when the file is missing, damaged or another version's.
  std::optional<SavedBattle> loadState() const;
  bool checkState() const;
  void clearState() const;

 private:
  std::string FileName() const;
};

}  // namespace game
