// battle/: the start and the two ends of a monster battle, and the paid continue. The server never sees the moves; it
// rolls the monsters' drops at the start and pays them once at the end.

#include "protocol/battle.hpp"

#include "protocol/synchronize.hpp"
#include "rules/game/BattleSetup.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "server/Content.hpp"
#include "server/Events.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

constexpr int kFriendPoints = 20, kHelperPoints = 10;
constexpr int kFirstClearReward = 5;

struct Mission {
  std::string instance;
  int number = 0;

  template <class Request>
  explicit Mission(const Request& request) : instance(request.instance), number(request.battle) {}
  std::string Key() const { return utils::BattleKey(instance, number); }
  bool IsStory() const { return utils::InstanceType(instance) == "normal"; }
  bool IsTutorial() const { return instance == utils::NormalInstanceId(0); }
  /// In the terms of `highest_normal`.
  int Progress() const { return utils::InstanceNumber(instance) * 100 + number; }
  Json Row(const World& world, std::string_view file, int key) const {
    return world.content.Data(utils::InstanceRepository(instance, file))[std::to_string(key)];
  }
};

using Event = std::optional<protocol::ActivityEntry>;

/// Nothing unless an event runs on the instance.
Event RunningEvent(World& world, const std::string& instance) {
  const ActivityRuns activities = CurrentActivities(world);
  const Activity* activity = utils::Find(activities, instance);
  // An activity that is listed but does not run at this moment counts as none.
  return activity && activity->RunsAt(world.now) ? Event(activity->Entry()) : std::nullopt;
}

std::string TypeOf(const Event& event) { return event ? event->type.value_or("") : ""; }

double FactorOf(const Event& event, std::string_view type) {
  // The factor is 1 when the event is of another type or gives no value, so callers can multiply
  // by it without a check.
  return TypeOf(event) == type ? event->value.value_or(1) : 1;
}

using StartRefusal = protocol::StartBattle::Refusal;

StartRefusal Because(std::string reason) { return {.reason = std::move(reason)}; }

// Checks that the battle may be played, and counts the play. The counts rise only after every
// check here has passed.
void RequireAdmission(World& world, Account& account, const Mission& mission, const Event& event) {
  const auto next = utils::NextNormalBattle(world.data, account.player.highest_normal);
  if (mission.IsStory()) {
    // Instance 3, battle 7 makes 307. If the next battle is 308, then 307 and 308 are admitted and
    // 309 is refused.
    Require(mission.Progress() <= next.instance * 100 + next.battle, Because("battle_not_reached"));
  } else {
    Require(event.has_value(), Because("activity_closed"));
  }
  Plays& plays = account.plays[mission.Key()];
  const auto limit = utils::PlayLimitOf(event ? event->times : std::nullopt, event ? event->dailytimes : std::nullopt);
  // A daily limit is held against today's plays, any other against the total. With a daily limit
  // of 3, a start after 2 plays passes and makes it 3; the next is refused. The count is for one
  // battle, not for its whole instance.
  const bool playsLeft = !limit || (limit->daily ? plays.today : plays.total) < limit->plays;
  Require(playsLeft, Because("max_activity_times"));
  ++plays.total;
  ++plays.today;
}

/// The friendship points that the ally will bring.
utils::Amount TakeAlly(World& world, Account& account, const protocol::StartBattle::Request& request) {
  // 1 claims a friend and 0 a helper who is none; any other value brings no points.
  if (request.isfriend != 1) return request.isfriend == 0 ? kHelperPoints : 0;
  // The friendship may have ended, or the hero been borrowed elsewhere, since the client's list was fetched.
  Require(request.friendid.has_value());
  const int uid = *request.friendid;
  if (!account.friends.contains(uid)) return kHelperPoints;
  EpochSeconds& borrowed = account.borrowed[uid];
  // Too early a repeat brings nothing and leaves the noted time alone, so trying again does not
  // lengthen the wait.
  if (!utils::MayHelpAgain(world.data, borrowed, world.now)) return 0;
  borrowed = world.now;
  return kFriendPoints;
}

std::string RollDrop(World& world, const Json& monster, const Event& event) {
  const std::string drop = monster["drop"].Text();
  // An event on drops leaves coins at their own chance. For the others a chance of 0.2 with a
  // value of 2 becomes 0.4.
  const double factor = drop.starts_with("coin") ? 1 : FactorOf(event, "drop");
  return world.random.Fraction() < monster["chance"].Number() * factor ? drop : "0";
}

/// The setup string; the drops in it are noted in the open battle.
std::string RollRounds(World& world, const Mission& mission, const Event& event, OpenBattle& open) {
  std::vector<game::DealtRound> rounds;
  for (const int round : world.data.Battles(mission.instance).at(mission.number).rounds) {
    game::DealtRound& dealt = rounds.emplace_back();
    for (const Json& monster : mission.Row(world, "rounds", round)["monsters"].Items()) {
      dealt.monsters.push_back(monster["id"].Text());
      dealt.drops.push_back(RollDrop(world, monster, event));
      // The setup keeps a "0" for a monster without a drop, so that its two lists stay in step.
      // Only real drops are noted for payment.
      if (dealt.drops.back() != "0") open.drops.push_back(dealt.drops.back());
    }
  }
  return game::WriteBattleSetup(std::move(rounds));
}

protocol::StartBattle::Reply StartBattle(World& world, Account& account,
                                         const protocol::StartBattle::Request& request) {
  const Mission mission(request);
  // Looked up before anything is changed, since RollRounds later takes the same row with at, which
  // throws for a missing number.
  const utils::BattleRow& row = Existing(world.data.Battles(mission.instance), mission.number);
  utils::PlayerRecord& player = account.player;
  // A start whose reply was lost has left a battle open that the client knows nothing of: it gets that one again.
  // A plain server refuses instead, and the game learns of the open battle from the player's record.
  if (!request.forceclear && !player.instanceid.empty()) {
    Require(world.resendsOpenBattle, Because("battle_not_finished"));
    // The stored setup goes out again, with no new roll, stamina cost or count of plays. A start
    // of another battle goes on below and replaces the open one, with its drops.
    if (player.instanceid == mission.Key()) return {.data = account.battle.setup};
  }

  const Event event = RunningEvent(world, mission.instance);
  RequireAdmission(world, account, mission, event);
  Require(row.vtLootChance <= 0 || player.vtlinkstatus == 1, Because("vtaccount_not_linked"));
  const utils::Amount cost = utils::StaminaCost(row, utils::HalvesStamina(TypeOf(event)));
  // Thrown by hand rather than through Require, because this refusal carries the player's stamina
  // in place of a reason.
  if (player.energy < cost) throw Rejection{protocol::EncodeReply(StartRefusal{.stamina = {StaminaOf(player)}})};
  player.energy -= cost;

  const auto isLeader = [&](const auto& pet) { return pet.second.ToLeaderText() == request.leader.text; };
  // When no pet matches the text, the leader chosen before stays.
  if (const auto leader = std::ranges::find_if(account.pets, isLeader); leader != account.pets.end()) {
    account.leader = leader->first;
  }
  player.instanceid = mission.Key();
  // The friendship points and the coin factor are fixed here, so an event that ends during the
  // battle still counts at its end.
  account.battle = {.fp = TakeAlly(world, account, request), .coinFactor = FactorOf(event, "gold")};
  // Must follow the assignment above: the roll adds its drops to the open battle, and assigning
  // afterwards would wipe them.
  account.battle.setup = RollRounds(world, mission, event, account.battle);
  return {.data = account.battle.setup};
}

// A drop is a type and a number around a caret: "pet^12" adds pet 12, and "coin^50" adds 50 coins.
// Without a caret the second substr starts past the end and throws. An unknown type grants
// nothing.
void GrantDrop(Account& account, const std::string& drop, utils::Loot& loot) {
  const std::string type = drop.substr(0, drop.find('^'));
  const int number = Json(drop.substr(type.size() + 1)).Int();
  if (type == "coin") loot.coin_gain += number;
  if (type == "fate") loot.fate.push_back(account.AddFate(number));
  if (type == "pet") loot.pet.push_back(account.AddPet(number));
  // The client stores both kinds alike, so bonus points given here would be missing from its copy.
  if (type == "petplus") loot.petplus.push_back(account.AddPet(number));
}

/// A level-up refills the stamina.
void GainExperience(World& world, utils::PlayerRecord& player, utils::Amount gain) {
  player.exp += gain;
  // One gain can pass several levels. If level 5 needs 100 and level 6 needs 150, a total of 220
  // at level 5 ends as 120 at level 6.
  while (player.exp >= utils::GetNextLevelExp(player.level)) {
    if (!world.data.PlayerLevels().contains(player.level + 1)) {
      // At the highest level the experience stops one short of the next threshold, and what is
      // beyond is dropped.
      player.exp = utils::GetNextLevelExp(player.level) - 1;
      return;
    }
    // The threshold is that of the old level, as the increment yields the value before it. The
    // stamina limit below is then that of the new level.
    player.exp -= utils::GetNextLevelExp(player.level++);
    player.energy = utils::LimitsOf(world.data, player).energy;
  }
}

// Pays the drops rolled at the start and the battle's fixed rewards, while fragments are rolled
// only now. It reads the open battle, so it must run before Close.
utils::Loot GrantLoot(World& world, Account& account, const Json& rewards) {
  utils::Loot loot{.coin_gain = rewards["coin"].Int(), .fp_gain = account.battle.fp, .exp_gain = rewards["exp"].Int()};
  for (const std::string& drop : account.battle.drops) GrantDrop(account, drop, loot);
  for (const Json& drop : rewards["drops"].Items()) GrantDrop(account, drop.Text(), loot);
  for (const Json& entry : rewards["fragments"].Items()) {
    if (world.random.Fraction() >= entry["chance"].Number()) continue;
    loot.fragment.push_back({entry["name"].Text(), entry["amount"].Int()});
    account.fragments[loot.fragment.back().name] += loot.fragment.back().amount;
  }
  // The factor covers the coins from drops too, so it comes after they are added up. The cast cuts
  // off fractions: 125 coins at 1.5 give 187.
  loot.coin_gain = static_cast<utils::Amount>(loot.coin_gain * account.battle.coinFactor);
  account.player.gold += loot.coin_gain;
  account.player.fp += loot.fp_gain;
  account.player.mobilepoint += rewards["mobilepoint"].Int();
  GainExperience(world, account.player, loot.exp_gain);
  return loot;
}

/// Closes the open battle; the reply tells the stamina.
protocol::Stamina Close(Account& account) {
  account.player.instanceid.clear();
  account.battle = {};
  return StaminaOf(account.player);
}

protocol::EndBattle::Reply EndBattle(World& world, Account& account, const protocol::EndBattle::Request& request) {
  const Mission mission(request);
  utils::PlayerRecord& player = account.player;
  // The battle must be the open one, and the digest must be made with the server's key. Close
  // empties the instance id, so a second end of the same battle fails here and is not paid again.
  Require(player.instanceid == mission.Key() &&
          request.secret.text == utils::VictoryDigest(world.secretKey, mission.instance, mission.number));
  const auto& battles = world.data.Battles(mission.instance);

  // A restart can replay a battle of the tutorial, whose lists have room for one copy of each gift.
  const bool replayed = mission.IsTutorial() && mission.Progress() <= player.highest_normal;
  // For a replay GrantLoot is not run at all, so coins, experience and friendship points are left
  // out along with the gifts.
  protocol::VictoryLoot loottable{
      .loot = {replayed ? utils::Loot() : GrantLoot(world, account, mission.Row(world, "battles", mission.number))}};
  if (world.Chance(Existing(battles, mission.number).vtLootChance)) loottable.vtreward = 1;
  if (mission.IsStory() && mission.Progress() > player.highest_normal) {
    // Raised only by a battle beyond the record, so the mail below goes out once, at the first win
    // of an instance's last battle.
    player.highest_normal = mission.Progress();
    if (mission.number == utils::HighestKey(battles)) {
      account.AddMail({"#first_clear_reward", "#" + mission.instance, {.bc = kFirstClearReward}});
      loottable.mail = 1;
    }
  }
  // Read after GrantLoot, which may have raised the level and lowered the experience.
  loottable.newexp = player.exp;
  loottable.newlevel = player.level;
  // A replay is told the progress of the battle just won, even where the record is higher; the
  // record itself stays.
  loottable.highest_normal = replayed ? mission.Progress() : player.highest_normal;

  return {.stamina = {Close(account)}, .mobilepoint = player.mobilepoint, .loottable = std::move(loottable)};
}

protocol::Stamina LoseBattle(World&, Account& account, const protocol::LoseBattle::Request& request) {
  // A loss needs no digest, as it pays nothing. The stamina spent at the start is not given back.
  Require(account.player.instanceid == Mission(request).Key());
  return Close(account);
}

protocol::ContinueGame::Reply ContinueGame(World& world, Account& account, const protocol::ContinueGame::Request&) {
  // There must be a battle to continue. It stays open with its setup and drops, so either end can
  // still follow.
  Require(!account.player.instanceid.empty());
  PayPremium(account, utils::ContinueCost(world.data));
  return {.newbc = account.player.bc};
}

}  // namespace

void AddBattle(Routes& routes) {
  Serve<protocol::StartBattle>(routes, StartBattle);
  Serve<protocol::EndBattle>(routes, EndBattle);
  Serve<protocol::LoseBattle>(routes, LoseBattle);
  Serve<protocol::ContinueGame>(routes, ContinueGame);
}

}  // namespace server
