/*
 * Keeps one saved battle per user in the documents folder. Saving turns the battle into JSON
 * stamped with the game version and passes it through Substitute; loading takes the same way back.
 */
#include "game/gameState.hpp"

#include "core/gameConfig.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Log.hpp"
#include "platform/Platform.hpp"

namespace game {
namespace {

/// Its own inverse. It only keeps the file from being edited in passing; the server decides what a battle pays.
std::string Substitute(std::string bytes) {
  constexpr char kKey = 0x5c;
  // Two inversions and two XORs with the same key cancel out: 0x41 becomes 0xe2, and 0xe2 becomes
  // 0x41 again. The cast keeps the low eight bits of the promoted int.
  for (char& byte : bytes) byte = static_cast<char>(~byte ^ kKey);
  return bytes;
}

}  // namespace

std::string gameState::FileName() const { return fmt::format("session{}.dat", Local().UserID); }

void gameState::saveState(const SavedBattle& battle) const {
  if (!Platform().documents.Write(FileName(), Substitute(battle.ToJson(core::GAME_VERSION).Dump()))) {
    platform::log::Info("the battle could not be saved");
  }
}

std::optional<SavedBattle> gameState::loadState() const {
  const std::optional<std::string> bytes = Platform().documents.Read(FileName());
  if (!bytes) {
    platform::log::Info("save file not found");
    return std::nullopt;
  }
  // Text that does not parse becomes an empty Json, so FromJson alone decides whether there is a
  // battle to resume.
  const platform::Json list = platform::Json::Parse(Substitute(*bytes)).value_or(platform::Json());
  return SavedBattle::FromJson(list, core::GAME_VERSION, Data());
}

bool gameState::checkState() const { return Platform().documents.Exists(FileName()); }

void gameState::clearState() const {
  const bool removed = checkState() && Platform().documents.Remove(FileName());
  platform::log::Info("{}", removed ? "file removed" : "file does not exist");
}

}  // namespace game
