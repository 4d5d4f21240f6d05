/*
 * Builds a BattleState from the set-up and the game data, then puts its monsters into play round
 * by round. SetUpBattle comes first, Restore may then lay a saved battle over it, and BuildRound
 * copies in the monsters of state.currentRound. Heroes and monsters are numbered from 1, since a
 * target of 0 stands for none. The heroes and their fates must be in place before the HP is
 * totalled, because fates can raise it.
 */
#include "rules/game/lineup.hpp"

#include <algorithm>
#include <cmath>

#include "rules/game/fateskills.hpp"
#include "rules/game/formulas.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/PvEUtils.hpp"

namespace game {
namespace {

BattleMonster MakeMonster(int id, const utils::MonsterKind& kind) {
  const Element element = ElementNamed(kind.colourtype);
  return {.monsterID = id,
          .monsterSkillID = kind.monsterSkillID,
          .pngfile = kind.pngfile,
          .colourtype = element,
          .originElement = element,
          .damage = kind.damage,
          .def = kind.def,
          .maxHP = kind.maxHP,
          .currentHP = kind.maxHP,
          .maxCD = std::max(0, kind.maxCD)};
}

// HP and attack are rounded down per hero after the bonus; regen takes neither bonus nor rounding.
BattlePet MakePet(const utils::GameData& data, const utils::PetInstance& hero, const utils::TeamBonus& bonus) {
  const utils::PetUtils kinds(data);
  BattlePet pet{.id = hero.petid,
                .colourtype = ElementNamed(kinds.GetPetAttribute(hero.petid)),
                .petType = kinds.GetPetType(hero.petid),
                .pngfile = kinds.GetPetPortaitPath(hero.petid),
                .hp = std::floor(kinds.HitPoints(hero) * bonus.hpBonus),
                .damage = std::floor(kinds.Attack(hero) * bonus.atkBonus),
                .regen = kinds.Recovery(hero)};
  if (const utils::PetSkill* skill = kinds.GetPetSkill(hero.petid)) {
    pet.skillID = kinds.GetPetSkillID(hero.petid);
    pet.skill = *skill;
    pet.CD = pet.maxCD = kinds.GetPetSkillCooldown(hero.skilllevel, pet.skillID);
  }
  return pet;
}

void BuildTeam(BattleState& state, const utils::GameData& data, int pvpRank) {
  const std::vector<utils::PetInstance> team = TeamRecord(state.setup);
  const utils::TeamBonus bonus = utils::GetTeamBonusStats(data, team, pvpRank);
  state.sameFateBonus = bonus.sameFateBonus;
  for (int slot = 0; slot < std::ssize(team); ++slot) {
    // Empty slots are left out, so the index is the place among the heroes present: slots 0 and 2
    // filled give 1 and 2.
    if (team[slot].petid == utils::kNone) continue;
    BattlePet& pet = state.pets.emplace_back(MakePet(data, team[slot], bonus));
    pet.index = static_cast<int>(state.pets.size());
    // Only the first slot and the ally's bring a fate. The index must be set by now, because each
    // effect copies it.
    if (slot == 0 || slot == utils::kTeamSize) pet.fateEffects = FateEffects(data.Fates(), team[slot].fateid, pet);
    processFateSkill(state, pet);
  }
  state.hp.currHP = state.hp.totalHP = TotalHP(state);
}

}  // namespace

std::vector<Monsters> BuildRounds(const utils::GameData& data, const BattleSetup& setup) {
  std::vector<Monsters> rounds;
  for (std::size_t round = 0; round < setup.battleSetup.size(); ++round) {
    Monsters monsters;
    for (int slot = 0; slot < kMonsterSlots; ++slot) {
      const int id = setup.battleSetup[round][slot];
      if (const auto* kind = utils::Find(data.Monsters(setup.instanceID), id); kind && id > 0) {
        monsters[slot] = MakeMonster(id, *kind);
        if (round < setup.lootSetup.size()) monsters[slot].loot = setup.lootSetup[round][slot];
      }
      // Set after MakeMonster, whose result replaces the whole entry; empty slots are numbered
      // too.
      monsters[slot].index = slot + 1;
    }
    if (std::ranges::none_of(monsters, &BattleMonster::HasHP)) break;
    rounds.push_back(std::move(monsters));
  }
  return rounds;
}

std::vector<utils::PetInstance> TeamRecord(const BattleSetup& setup) {
  std::vector<utils::PetInstance> team = setup.petsSetup;
  // Padding or cutting to kTeamSize puts the ally at exactly that position, where BuildTeam looks
  // for it.
  team.resize(utils::kTeamSize);
  if (setup.allyData) {
    team.push_back(setup.allyData->hero);
    if (!setup.allyData->isfriend) team.back().fateid = utils::kNone;
  }
  return team;
}

void SetUpBattle(BattleState& state, const utils::GameData& data, BattleSetup setup, std::vector<int> instanceBalls,
                 int pvpRank) {
  // Moved first: from here on the set-up is to be read from state.setup, as the steps below do.
  state.setup = std::move(setup);
  state.colourPool = ColourPool(std::move(instanceBalls));
  state.monsterSkills = data.MonsterSkills(state.setup.instanceID);
  state.rounds = BuildRounds(data, state.setup);
  BuildTeam(state, data, pvpRank);
  for (const Cell cell : kCells) state.board[cell].SetColour(state.DealColour());
  state.board.BreakUpRuns([&state] { return state.DealColour(); });
}

void Restore(BattleState& state, const SavedBattle& saved) {
  state.carried.entrust = false;
  state.currentRound = saved.currentRound;
  state.totalTurns = saved.totalTurns;
  // Stops at the shorter list; heroes beyond the saved ones keep their full cool-down.
  for (std::size_t i = 0; i < std::min(state.pets.size(), saved.petCDStates.size()); ++i) {
    state.pets[i].CD = saved.petCDStates[i];
  }
  for (const Cell cell : kCells) state.board[cell].SetColour(saved.ballState[cell]);
  state.game_SetPlayerCurrentHP(saved.currentPlayerHP);
}

void BuildRound(BattleState& state) {
  // Past the last round the old monsters stay. The round must be at least 1, as round 1 reads
  // rounds[0].
  if (state.currentRound > std::ssize(state.rounds)) return;
  state.monsters = state.rounds[state.currentRound - 1];
  state.target = 0;
  // The skill counters are left alone: the attack buff outlasts the round, and the clear hid the rest.
  for (BattleMonster& monster : state.monsters) {
    if (!monster.IsLive()) continue;
    // A maxCD of 3 starts at 3 or 2, while 0 and 1 both start at 1. The tutorial draws nothing and
    // starts at maxCD.
    monster.currentCD = state.tutorial ? monster.maxCD : std::max(1, monster.maxCD - state.random.Between(0, 1));
    // The player's effects may outlast a round, so the fresh monsters need their icons again.
    for (const Effect& effect : state.playerEffects) monster.AddIcon(effect.effectType);
  }
}

}  // namespace game
