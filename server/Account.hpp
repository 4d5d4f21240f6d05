// All that the server remembers of one player. A member is stored once `Fields` names it; one that an older file lacks
// keeps its default.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/Records.hpp"
#include "rules/utils/Instances.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "rules/utils/PvPPrices.hpp"
#include "rules/utils/globalVariables.hpp"

namespace server {

using platform::EpochSeconds;

enum class AccountKind { Device, Named, Computer };

/// What a mail holds.
struct Gift {
  utils::Amount bc = 0, fp = 0, ep = 0, gold = 0, stamina = 0;
  bool vtreward = false;
  /// "pet" or "fate" for a draw ticket.
  std::string special_draw;
  /// Kinds, not uids.
  std::vector<int> pet, fate;
  std::map<std::string, utils::Amount> fragment;

  ORBFATE_FIELDS(bc, fp, ep, gold, stamina, vtreward, special_draw, pet, fate, fragment)
};

struct Mail {
  /// The two lines; each is a text, or "#" and a text key.
  std::string content, params;
  Gift gift;

  ORBFATE_FIELDS(content, params, gift)
};

struct Plays {
  int total = 0, today = 0;

  ORBFATE_FIELDS(total, today)
};

/// The monster battle that `instanceid` names, as it was rolled at its start.
struct OpenBattle {
  std::string setup;
  /// Such as "coin^50".
  std::vector<std::string> drops;
  utils::Amount fp = 0;
  double coinFactor = 1;

  ORBFATE_FIELDS(setup, drops, fp, coinFactor)
};

/// The counters that start afresh each day.
struct PvPDay {
  int arena_times = utils::kFreeArenaAttempts, ladder_times = utils::kFreeLadderAttempts, arena_buy_times = 0,
      atk_up_times = 0;
  bool pvp_bc_collected = false;

  ORBFATE_FIELDS(arena_times, ladder_times, arena_buy_times, atk_up_times, pvp_bc_collected)
};

struct PvPState {
  utils::Amount honor = 0, win_point = 0, bc_box = 0;
  int win_count = 0, total_count = 0;
  std::set<int> collected_award;
  PvPDay today;
  /// The uids last sent to a fight, which also defend.
  utils::Team team;
  /// By id, the latest attacks on the player's ladder position, each as the `replay` that is sent for it.
  std::map<int, platform::Json> defences;

  ORBFATE_FIELDS(honor, win_point, bc_box, win_count, total_count, collected_award, today, team, defences)
};

struct StampCard {
  int event = 0;
  /// "b" for a bought stamp.
  std::vector<std::string> stamps;
  /// The last day on which a stamp was given for coming.
  int day = 0;

  ORBFATE_FIELDS(event, stamps, day)
};

struct Account {
  int uid = utils::kNone;
  AccountKind kind = AccountKind::Device;
  /// The device id or the password itself, since the session hash is made from it.
  std::string credential;
  std::string user, email;
  /// The session code of the last login.
  std::optional<int> code;
  /// The day that the daily counters belong to.
  int day = 0;

  int tutstep = TUT_STEP::WELCOME1;
  utils::PlayerRecord player;
  /// Heroes, cards and mails share one counter: some lists compare a hero's uid with a card's.
  int lastItemUid = 0;
  std::map<int, utils::PetInstance> pets;
  std::map<int, utils::FateInstance> fates;
  std::map<std::string, utils::Amount> fragments;
  std::map<int, Mail> mails;
  /// The uid of the hero that led the last battle.
  int leader = utils::kNone;
  std::set<int> friends;
  /// Those who have asked to become friends.
  std::set<int> requests;
  /// When each friend's hero was last borrowed.
  std::map<int, EpochSeconds> borrowed;
  /// By instance id, "_" and battle.
  std::map<std::string, Plays> plays;
  OpenBattle battle;
  StampCard stampCard;
  PvPState pvp;

  utils::PetInstance& AddPet(int petid, int level = 1);
  utils::FateInstance& AddFate(int fateid);
  void AddMail(Mail mail) { mails[++lastItemUid] = std::move(mail); }
  /// Whether the hero is in one of the five teams.
  bool InTeam(int petUid) const;
  /// The hero that others borrow; null when there is none.
  const utils::PetInstance* LeadHero() const;
  /// The player as others see them in their lists.
  /// How lists of other players show this one.
  protocol::AllyEntry Ally() const;
  platform::Json Entry() const;
  /// Starts the daily counters afresh when the day has turned.
  void TurnDay(int today);
  /// Whether the hash is that of this account's credential and the code.
  bool Proves(std::string_view hash, int sessionCode) const;

  ORBFATE_FIELDS(kind, credential, user, email, code, day, tutstep, player, lastItemUid, pets, fates, fragments, mails,
                 leader, friends, requests, borrowed, plays, battle, stampCard, pvp)
};

}  // namespace server
