#include "ui/battle/BattleSceneParams.hpp"

#include <algorithm>

#include "App.hpp"
#include "platform/Platform.hpp"
#include "rules/game/SavedBattle.hpp"
#include "rules/utils/GameData.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/Scenes.hpp"

namespace ui::battle {
namespace {

constexpr double kFadeMs = 400;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

void FadeIntoScene(App& app, SceneVisit visit) {
  app.Platform().scenes.GotoScene(visit.Name(), {platform::SceneEffect::Fade, kFadeMs, std::move(visit).TakeParams()});
}

std::string_view FirstRun(std::string_view token, std::string_view characters) {
  token.remove_prefix(std::min(token.find_first_of(characters), token.size()));
  return token.substr(0, token.find_first_not_of(characters));
}

std::optional<game::LootDrop> DropOf(std::string_view token) {
  if (token.find('^') == token.npos) return {};
  return game::LootDrop{std::string(FirstRun(token, kLetters)), utils::ToInt(FirstRun(token, kDigits))};
}

}  // namespace

void EnterBattle(App& app, NewBattle battle) { FadeIntoScene(app, {scenes::Battle, std::move(battle)}); }
void EnterBattle(App& app, game::SavedBattle loadedstate) {
  FadeIntoScene(app, {scenes::Battle, std::move(loadedstate)});
}

game::BattleSetup ParseBattleSetup(std::string_view setup, std::string instanceid) {
  struct OpenRound {
    game::RoundMonsters monsters{};
    game::RoundDrops drops;
    int monsterCount = 0, dropCount = 0;
    bool inDrops = false;
  } round;

  game::BattleSetup parsed{.instanceID = std::move(instanceid)};
  for (const std::string& token : utils::split(",", setup)) {
    const std::string_view digits = FirstRun(token, kDigits);
    if (!digits.empty()) {
      if (round.inDrops && round.dropCount < game::kMonsterSlots) round.drops[round.dropCount++] = DropOf(token);
      if (!round.inDrops && round.monsterCount < game::kMonsterSlots) {
        round.monsters[round.monsterCount++] = digits == token ? utils::ToInt(token, utils::kNone) : utils::kNone;
      }
    } else if (token.find('|') != token.npos) {
      parsed.battleSetup.push_back(round.monsters);
      parsed.lootSetup.push_back(round.drops);
      round = {};
    } else if (token.find('?') != token.npos) {
      round.inDrops = true;
    }
  }
  return parsed;
}

bool IsPlayableSetup(std::string_view setup, std::string_view instanceid, const utils::GameData& data) {
  const std::vector<game::RoundMonsters> rounds = ParseBattleSetup(setup, {}).battleSetup;
  if (rounds.empty() || rounds.front() == game::RoundMonsters{}) return false;
  const auto& known = data.Monsters(instanceid);
  return std::ranges::all_of(rounds, [&](const game::RoundMonsters& round) {
    return std::ranges::all_of(round, [&](int id) { return id == 0 || utils::Find(known, id); });
  });
}

}  // namespace ui::battle
