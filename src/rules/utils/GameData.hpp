// The data repositories as typed rows, each read at its first use. The client reads through its patched loader, and
// the server from the shipped files.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/Json.hpp"
#include "rules/utils/Records.hpp"

namespace utils {

/// "normal" or "activity", "_" and three digits. Nothing else may go into a repository's path.
bool IsInstanceId(std::string_view id);
/// The part before "_".
std::string InstanceType(std::string_view id);
std::string NormalInstanceId(int number);
int InstanceNumber(std::string_view id);
/// The name of one of an instance's repositories.
std::string InstanceRepository(std::string_view id, std::string_view file);

class GameData {
 public:
  using Loader = std::function<platform::Json(const std::string& name)>;

  explicit GameData(Loader loader) : loader_(std::move(loader)) {}

  /// 0 when the key is missing.
  double Constant(std::string_view key) const;
  int WholeConstant(std::string_view key) const;

  const Repository<PetKind>& Pets() const;
  const Repository<PetSkill>& PetSkills() const;
  const Repository<FateKind>& Fates() const;
  const Repository<PlayerLevel>& PlayerLevels() const;
  const Repository<PvPRank>& PvPRanks() const;
  const Repository<PvPReward>& PvPRewards() const;
  const Repository<LadderReward>& LadderRewards() const;
  const Repository<MonsterAnim>& Anims() const;
  /// These three are read anew each time.
  std::vector<std::string> Tips() const { return Texts("repository/setting/tips"); }
  std::vector<std::string> PvPRules() const { return Texts("repository/setting/pvprules"); }
  std::vector<std::string> ForbiddenWords() const { return Texts("repository/setting/forbidden_words"); }

  /// The instance ids of the type "normal" or "activity".
  const Repository<std::string>& Instances(std::string_view type) const;
  /// Each is empty for anything that is not an instance id.
  const Repository<BattleRow>& Battles(std::string_view instance) const;
  const Repository<MonsterKind>& Monsters(std::string_view instance) const;
  const Repository<MonsterSkill>& MonsterSkills(std::string_view instance) const;
  const Repository<ScriptLine>& Scripts(std::string_view instance) const;

  /// Any repository with numeric keys; it must always be asked for with the same row type.
  template <class Row>
  const Repository<Row>& Rows(const std::string& name, Row (*read)(const platform::Json&)) const {
    std::shared_ptr<const void>& cached = cache_[name];
    if (!cached) {
      auto rows = std::make_shared<Repository<Row>>();
      for (const auto& [key, row] : Numbered(name)) rows->emplace(key, read(row));
      cached = std::move(rows);
    }
    return *static_cast<const Repository<Row>*>(cached.get());
  }

  /// Ends the life of every row handed out so far.
  void ClearCache();

 private:
  std::map<int, platform::Json> Numbered(const std::string& name) const;
  std::vector<std::string> Texts(const std::string& name) const;

  Loader loader_;
  mutable std::map<std::string, std::shared_ptr<const void>> cache_;
  mutable std::optional<platform::Json> constants_;
};

}  // namespace utils
