// user/synchronize_data.php: the ten categories of a player's data.

#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Events.hpp"
#include "server/Friendship.hpp"
#include "server/News.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using utils::FormatDateTime;

Json Player(World& world, Account& account, const Request&) {
  const utils::PlayerRecord& player = account.player;
  Json data = archive::Write(player).Erase("teams").Erase("vipexpiry");
  data.Set("tutstep", account.tutstep);
  data.Set("energyupdatetime", FormatDateTime(player.energyupdatetime.value_or(world.now)));
  if (player.vipexpiry) data.Set("vipexpiry", FormatDateTime(*player.vipexpiry));
  if (player.instanceid.empty()) data.Set("instanceid", Json());
  for (std::size_t i = 0; i < player.teams.size(); ++i) {
    data.Set(fmt::format("t{}", i + 1), fmt::to_string(fmt::join(player.teams[i], ";")));
  }
  return data;
}

Json Texts(const auto& items) {
  Json list = Json::Array();
  for (const auto& [uid, item] : items) list.Push(item.ToText());
  return list;
}

Json Pets(World&, Account& account, const Request&) { return Texts(account.pets); }
Json Fates(World&, Account& account, const Request&) { return Texts(account.fates); }

Json Friends(World& world, Account& account, const Request&) {
  HearComputerPlayers(world, account);
  Json list = Json::Array();
  for (const int uid : account.friends) {
    const Account* other = world.store.Find(uid);
    list.Push(other ? other->Entry() : Json::Object({{"unique_id", uid}, {"deleted", 1}}));
  }
  std::vector<int> used;
  for (const auto& [uid, time] : account.borrowed) {
    if (world.now - time <= world.data.WholeConstant("FRIEND_USE_INTERVAL")) used.push_back(uid);
  }
  return Json::Object({{"list", list}, {"used", fmt::to_string(fmt::join(used, ";"))}});
}

Json FriendRequests(World& world, Account& account, const Request&) {
  Json list = Json::Array();
  for (const int uid : account.requests) {
    if (const Account* other = world.store.Find(uid)) list.Push(other->Entry());
  }
  return Json::Object({{"list", list}});
}

// The client labels a mail by the first key that is there, even with an amount of 0.
Json Label(const Gift& gift) {
  Json label = Json::Object();
  for (const auto& [key, amount] : {std::pair("bc", gift.bc),
                                    {"fp", gift.fp},
                                    {"ep", gift.ep},
                                    {"gold", gift.gold},
                                    {"stamina", gift.stamina},
                                    {"vtreward", gift.vtreward}}) {
    if (amount != 0) label.Set(key, amount);
  }
  if (!gift.special_draw.empty()) label.Set("special_draw", gift.special_draw);
  const auto list = [&](const char* key, const Json& item) { label.Set(key, label[key].Push(item)); };
  for (const int petid : gift.pet) list("pet", Json::Object({{"petid", petid}}));
  for (const int fateid : gift.fate) list("fate", Json::Object({{"fateid", fateid}}));
  for (const auto& [type, amount] : gift.fragment) list("fragment", Json::Object({{"type", type}, {"amount", amount}}));
  return label;
}

Json Mails(World&, Account& account, const Request&) {
  Json list = Json::Array();
  for (const auto& [uid, mail] : account.mails) {
    list.Push(Json::Object({{"uid", uid},
                            {"fromserver", 1},
                            {"senderid", 0},
                            {"loot", Label(mail.gift).Dump()},
                            {"content", mail.content},
                            {"params", mail.params}}));
  }
  return list;
}

Json Settings(World& world, Account&, const Request& request) {
  const std::vector<std::string> held = utils::split(";", request.Text("param"));
  Require(held.size() >= 2);
  const Switches& switches = world.store.Shared<Switches>();
  return NewsFor(world, utils::ToInt(held[0]), utils::ToInt(held[1]))
      .Set("review_version", switches.review_version)
      .Set("redeem", switches.redeem)
      .Set("pet_fragment_on", switches.pet_fragment_on)
      .Set("fate_fragment_on", switches.fate_fragment_on)
      .Set("pvp_on", switches.pvp_on)
      .Set("ladder_on", switches.ladder_on);
}

Json ActivitiesAndPlays(World& world, Account& account, const Request&) {
  Json instances = Json::Object(), others = Json::Object(), records = Json::Object();
  for (auto [name, activity] : CurrentActivities(world)) {
    activity.fields.Set(
        "validTime", Json::Object({{"start", FormatDateTime(activity.start)}, {"end", FormatDateTime(activity.end)}}));
    (utils::IsInstanceId(name) ? instances : others).Set(name, activity.fields);
  }
  for (const auto& [battle, plays] : account.plays) {
    // It also compares either limit with `current_times`.
    const bool daily = instances[battle.substr(0, battle.rfind('_'))].Has("dailytimes");
    records.Set(battle,
                Json::Object({{"current_times", daily ? plays.today : plays.total}, {"daily_times", plays.today}}));
  }
  return Json::Object({{"instance_activity", instances}, {"other_activity", others}, {"record", records}});
}

Json Countdown(World& world, Account& account, const Request&) {
  const StampEvent event = CurrentStampEvent(world);
  const Json card = Json::Object({{"id", event.id},
                                  {"startdate", utils::FormatDate(TimeOf(event.firstDay))},
                                  {"enddate", utils::FormatDate(TimeOf(event.firstDay + event.days - 1))},
                                  {"award", StampAwards(world)}});
  const Json stamps = archive::Write(StampsOf(world, account));
  return Json::Object({{"count_down", card}, {"stamp_info", Json::Object({{"stamp", stamps}})}});
}

Json Fragments(World&, Account& account, const Request&) {
  Json list = Json::Array();
  for (const auto& [type, amount] : account.fragments) list.Push(Json::Object({{"type", type}, {"amount", amount}}));
  return list;
}

Json SynchronizeData(World& world, Account& account, const Request& request) {
  const std::map<std::string, SignedOperation> categories{
      {"player", Player},       {"pet", Pets},          {"friend", Friends},         {"friendrequest", FriendRequests},
      {"fate", Fates},          {"mail", Mails},        {"serversetting", Settings}, {"activity", ActivitiesAndPlays},
      {"countdown", Countdown}, {"fragment", Fragments}};
  const std::string& mode = request.Text("mode");
  Json reply;
  if (mode == "player" && account.stampCard.day < world.Today()) {
    account.stampCard.day = world.Today();
    AddStamp(world, account, "1");
    reply.Set("newday", 1);
  }
  return reply.Set("data", Existing(categories, mode)(world, account, request));
}

}  // namespace

void AddSynchronization(Routes& routes) { Answer(routes, "user/synchronize_data.php", SynchronizeData); }

}  // namespace server
