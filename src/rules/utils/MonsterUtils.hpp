// The monsters, monster skills and idle animations of the instance being played.
#pragma once

#include "rules/utils/GameData.hpp"
#include "rules/utils/stringtools.hpp"

namespace utils {

/// Every answer is empty before the first load.
class MonsterUtils {
 public:
  explicit MonsterUtils(const GameData& data) : data_(&data) {}

  void load(std::string instanceId) { instance_ = std::move(instanceId); }
  const MonsterKind* getMonsterData(int monsterId) const { return Find(data_->Monsters(instance_), monsterId); }
  const MonsterSkill* getMonsterSkillData(int skillId) const { return Find(data_->MonsterSkills(instance_), skillId); }

  std::string getMonsterSkillName(int skillId) const {
    const MonsterSkill* skill = getMonsterSkillData(skillId);
    return skill ? skill->name : "";
  }

  /// A picture's code is a letter followed by the number of its animation.
  const MonsterAnim* getMonsterAnim(std::string_view code) const {
    if (code.empty() || instance_.empty()) return nullptr;
    const MonsterAnim* anim = Find(data_->Anims(), ToInt(code.substr(1), -1));
    return anim && anim->type != "0" ? anim : nullptr;
  }

 private:
  const GameData* data_;
  std::string instance_;
};

}  // namespace utils
