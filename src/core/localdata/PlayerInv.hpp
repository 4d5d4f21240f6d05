// The player's profile on the client. Screens write reply values straight into its fields.
#pragma once

#include "core/localdata/Store.hpp"
#include "rules/utils/PlayerRecord.hpp"

namespace protocol {
struct PlayerData;
}  // namespace protocol

namespace core {

class LocalData;

class PlayerInv : public utils::PlayerRecord {
 public:
  PlayerInv(const Context& context, LocalData& owner) : context_(context), owner_(owner) {}

  /// Takes the sync's record, read over this one (protocol::PlayerDataOver). Only the synchronisation of a login moves
  /// the tutorial's step, to the larger of the stored and the server's.
  void InitInventory(const protocol::PlayerData& payload, bool atLogin);

  /// Takes the stamina of a reply and its `energyupdatetime`, counted up to now by the one rule, and redraws the
  /// status bar. Nothing without the stamina.
  void TakeEnergy(std::optional<utils::Amount> energy, const std::optional<std::string>& energyupdatetime);

  /// The rank moves the stamina's cap, so the stamina is first counted up to now under the old one, as the server
  /// counts it before the operation that changes the rank. A reply that raises the rank also tells the stamina and its
  /// time, which `TakeEnergy` then takes.
  void SetPvPRank(int rank);

  /// Teams and slots count from 1. The team always has five slots; an unknown team is empty.
  utils::Team GetTeam(int team) const;
  void UpdateTeamInfo(int team, const utils::Team& slots);
  void UpdatePlayerTeam(int team, int slot, int uid);
  /// Without a number: in any of the five teams, or in the PvP team.
  bool IsInTeam(int uid, std::optional<int> team = {}) const;

  int GetMaxEnergy() const { return Limits().energy; }
  int GetMaxCost() const { return Limits().cost; }
  int GetMaxHeroBag() const { return Limits().heroBag; }
  int GetMaxHeroBagAllowed() const { return Limits().heroBagAllowed; }
  int GetMaxFateBag() const { return Limits().fateBag; }
  int GetMaxFateBagAllowed() const { return Limits().fateBagAllowed; }
  int GetMaxFriendBag() const { return Limits().friendBag; }
  int GetMaxFriendBagAllowed() const { return Limits().friendBagAllowed; }

  bool IsVIP() const;
  bool IsLinkToVantora() const { return vtlinkstatus == 1; }
  const std::string& GetVTUsername() const { return vtusername; }
  const std::string& GetUnlinkMobileTxID() const { return unlinkmobiletxid; }

  void CalculateNormalInstanceProgress() { next_ = utils::NextNormalBattle(context_.data, highest_normal); }
  /// The story's next battle. From a login that finds the tutorial at one of its battles until that step is saved, it
  /// is the step's battle: a victory whose step was never saved is fought again. `highest_normal` stays the server's
  /// record all the while, which the steps after the battles lead on from.
  int GetNextNormalInstanceID() const { return NextNormalBattle().instance; }
  int GetNextNormalBattleID() const { return NextNormalBattle().battle; }

  /// The tutorial's step that the server held at the latest sync of the player's record.
  int ServerStep() const { return serverStep_; }

  /// Each shows its own notice when the player cannot pay.
  bool CheckGold(utils::Amount price) const;
  /// Also refuses while the tutorial keeps the premium currency for its draw.
  bool CheckBC(utils::Amount price) const;
  /// False, with a notice, while the tutorial keeps the premium currency for its draw.
  bool MaySpendBC(bool onTheTutorialsDraw = false) const;

 private:
  utils::PlayerLimits Limits() const { return utils::LimitsOf(context_.data, *this); }
  void FollowTutorial(int serverStep, bool atLogin);
  utils::NormalBattle NextNormalBattle() const;

  const Context& context_;
  LocalData& owner_;
  utils::NormalBattle next_;
  /// The tutorial's battle step that the last login found the player at, or before; none past the battles.
  int replayUntil_ = utils::kNone;
  int serverStep_ = 0;
};

}  // namespace core
