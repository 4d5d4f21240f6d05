// user/synchronize_data.php: the ten categories of a player's data.

#include "protocol/synchronize.hpp"

#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Events.hpp"
#include "server/Friendship.hpp"
#include "server/News.hpp"
#include "server/Routes.hpp"

namespace server {
namespace {

using protocol::SynchronizeData;
using utils::FormatDateTime;

// Starts from a copy of the whole record and then overwrites or adds the fields that the client
// wants in another form, such as times as text and teams as joined lists.
protocol::PlayerData Player(World& world, Account& account, const SynchronizeData::Request&) {
  const utils::PlayerRecord& player = account.player;
  protocol::PlayerData data{player};
  // Without a stored time the current one is sent, so this field is always filled, whereas
  // instanceid and vipexpiry are set only when there is something to send.
  data.energyupdatetime = FormatDateTime(player.energyupdatetime.value_or(world.now));
  data.tutstep = account.tutstep;
  if (!player.instanceid.empty()) data.instanceid.value = player.instanceid;
  if (player.vipexpiry) data.vipexpiry = FormatDateTime(*player.vipexpiry);
  // The reply has five separate team fields, so the record must not hold more than five teams. A
  // team of 12, 15 and 9 is sent as "12;15;9".
  std::string* const teams[] = {&data.t1, &data.t2, &data.t3, &data.t4, &data.t5};
  for (std::size_t i = 0; i < player.teams.size(); ++i) *teams[i] = fmt::to_string(fmt::join(player.teams[i], ";"));
  return data;
}

// Serves any map whose values have ToText; the texts come in the map's own order, without their
// keys.
std::vector<std::string> Texts(const auto& items) {
  std::vector<std::string> list;
  for (const auto& [uid, item] : items) list.push_back(item.ToText());
  return list;
}

std::vector<std::string> Pets(World&, Account& account, const SynchronizeData::Request&) { return Texts(account.pets); }
std::vector<std::string> Fates(World&, Account& account, const SynchronizeData::Request&) {
  return Texts(account.fates);
}

protocol::FriendList Friends(World& world, Account& account, const SynchronizeData::Request&) {
  // Called before the friends are read, so that a change it makes to them shows in this same
  // reply.
  HearComputerPlayers(world, account);
  protocol::FriendList friends;
  for (const int uid : account.friends) {
    const Account* other = world.store.Find(uid);
    // A friend whose account is gone stays in the list with just the id and the deleted flag.
    friends.list.push_back(other ? other->Ally() : protocol::AllyEntry{.unique_id = uid, .deleted = protocol::Flag{}});
  }
  std::vector<int> used;
  // Lists the players borrowed too recently to help again. It goes through all borrowed helpers,
  // so an id here need not be a friend's.
  for (const auto& [uid, time] : account.borrowed) {
    if (!utils::MayHelpAgain(world.data, time, world.now)) used.push_back(uid);
  }
  friends.used = fmt::to_string(fmt::join(used, ";"));
  return friends;
}

protocol::FriendRequestList FriendRequests(World& world, Account& account, const SynchronizeData::Request&) {
  protocol::FriendRequestList requests;
  for (const int uid : account.requests) {
    // A request from an account that is gone is left out, whereas Friends keeps such an entry and
    // marks it as deleted.
    if (const Account* other = world.store.Find(uid)) requests.list.push_back(other->Ally());
  }
  return requests;
}

// The client labels a mail by the first amount that is there, even one of 0.
protocol::MailLabel Label(const Gift& gift) {
  // Turns an amount of 0 into an absent field, which the label needs for the reason given above.
  const auto amount = [](int value) { return value != 0 ? std::optional(value) : std::nullopt; };
  protocol::MailLabel label{.bc = amount(gift.bc),
                            .fp = amount(gift.fp),
                            .ep = amount(gift.ep),
                            .gold = amount(gift.gold),
                            .stamina = amount(gift.stamina)};
  // The flag tells by its presence alone, so it is set only for a gift that has the reward.
  if (gift.vtreward) label.vtreward = protocol::Flag{};
  if (!gift.special_draw.empty()) label.special_draw = gift.special_draw;
  for (const int petid : gift.pet) label.pet.emplace().push_back({petid});
  for (const int fateid : gift.fate) label.fate.emplace().push_back({fateid});
  for (const auto& [type, count] : gift.fragment) label.fragment.emplace().push_back({type, count});
  return label;
}

std::vector<protocol::MailEntry> Mails(World&, Account& account, const SynchronizeData::Request&) {
  std::vector<protocol::MailEntry> list;
  for (const auto& [uid, mail] : account.mails) {
    // The loot travels as JSON text inside the entry, not as a nested object. Each mail is sent as
    // coming from the server, with 0 as its sender.
    list.push_back({.uid = uid,
                    .fromserver = 1,
                    .senderid = 0,
                    .loot = protocol::EncodeReply(Label(mail.gift)).Dump(),
                    .content = mail.content,
                    .params = mail.params});
  }
  return list;
}

// The only category that reads the request's param, which is therefore optional in the request and
// required here.
protocol::ServerSettings Settings(World& world, Account&, const SynchronizeData::Request& request) {
  Require(request.param.has_value());
  const std::vector<std::string> held = utils::split(";", request.param->text);
  // The param holds two numbers split by ";", and further parts are ignored: "12;40" calls NewsFor
  // with 12 and 40.
  Require(held.size() >= 2);
  const Switches& switches = world.store.Shared<Switches>();
  // NewsFor makes the settings object, and the switches are written into it afterwards, so they
  // win over anything it has put in those fields.
  protocol::ServerSettings settings = NewsFor(world, utils::ToInt(held[0]), utils::ToInt(held[1]));
  settings.review_version = switches.review_version;
  settings.redeem = switches.redeem;
  settings.pet_fragment_on = switches.pet_fragment_on;
  settings.fate_fragment_on = switches.fate_fragment_on;
  settings.pvp_on = switches.pvp_on;
  settings.ladder_on = switches.ladder_on;
  return settings;
}

protocol::Activities ActivitiesAndPlays(World& world, Account& account, const SynchronizeData::Request&) {
  protocol::Activities activities;
  // This loop must end before the plays are counted, because they look up their instance among the
  // activities sorted here. The period is written over whatever the stored fields held for it.
  for (const auto& [name, activity] : CurrentActivities(world)) {
    protocol::ActivityEntry entry = protocol::DecodeReply<protocol::ActivityEntry>(activity.fields);
    entry.validTime = {FormatDateTime(activity.start), FormatDateTime(activity.end)};
    (utils::IsInstanceId(name) ? activities.instance_activity : activities.other_activity)[name] = entry;
  }
  for (const auto& [battle, plays] : account.plays) {
    // It also compares either limit with `current_times`.
    const protocol::ActivityEntry* instance =
        utils::Find(activities.instance_activity, battle.substr(0, battle.rfind('_')));
    // The instance's name is the battle's without its last "_" and what follows, so "a_1_2"
    // belongs to "a_1". With 9 plays in all and 2 today, an instance with a daily limit sends 2
    // and 2; without one, or when no such instance is running, 9 and 2 are sent.
    const bool daily = instance && instance->dailytimes;
    activities.record[battle] = {daily ? plays.today : plays.total, plays.today};
  }
  return activities;
}

protocol::Countdown Countdown(World& world, Account& account, const SynchronizeData::Request&) {
  const StampEvent event = CurrentStampEvent(world);
  // The end date is the last day of the event itself, hence the 1 taken off: a first day of 100
  // and 7 days end on day 106.
  protocol::Countdown countdown{
      .count_down = protocol::CountdownCard{.id = event.id,
                                            .startdate = utils::FormatDate(TimeOf(event.firstDay)),
                                            .enddate = utils::FormatDate(TimeOf(event.firstDay + event.days - 1)),
                                            .award = {}}};
  // Fills the award list left empty above, by reading the stored JSON into the declared type.
  protocol::json::Read(StampAwards(world), countdown.count_down->award);
  countdown.stamp_info.stamp = StampsOf(world, account);
  return countdown;
}

std::vector<protocol::FragmentEntry> Fragments(World&, Account& account, const SynchronizeData::Request&) {
  std::vector<protocol::FragmentEntry> list;
  for (const auto& [type, amount] : account.fragments) list.push_back({type, amount});
  return list;
}

using Category = Json (*)(World&, Account&, const SynchronizeData::Request&);

/// The category's payload, written by its declaration.
template <class Kind, auto kPayload>
std::pair<std::string_view, Category> Of() {
  // The payload function is a template argument, so the lambda captures nothing and can become the
  // plain function pointer that Category asks for.
  return {Kind::kMode, [](World& world, Account& account, const SynchronizeData::Request& request) {
            return protocol::WritePayload<Kind>(kPayload(world, account, request));
          }};
}

// Answers one category for each request. The mode picks the function that makes the payload, and
// the day's first request for the player's own data also gives the daily stamp.
SynchronizeData::Reply Synchronize(World& world, Account& account, const SynchronizeData::Request& request) {
  // Each entry takes its key and its way of writing from the same declaration, so a new category
  // needs only its payload function and one line here.
  const std::map<std::string_view, Category> categories{Of<protocol::PlayerCategory, Player>(),
                                                        Of<protocol::PetCategory, Pets>(),
                                                        Of<protocol::FriendCategory, Friends>(),
                                                        Of<protocol::FriendRequestCategory, FriendRequests>(),
                                                        Of<protocol::FateCategory, Fates>(),
                                                        Of<protocol::MailCategory, Mails>(),
                                                        Of<protocol::ServerSettingCategory, Settings>(),
                                                        Of<protocol::ActivityCategory, ActivitiesAndPlays>(),
                                                        Of<protocol::CountdownCategory, Countdown>(),
                                                        Of<protocol::FragmentCategory, Fragments>()};
  const std::string& mode = request.mode.text;
  SynchronizeData::Reply reply;
  const Category category = Existing(categories, mode);
  // With day 100 on the card and today 101, the stamp is added, the card moves to 101 and newday
  // is set. A second request on day 101 skips all this, and other categories never start the new
  // day.
  if (mode == protocol::PlayerCategory::kMode && account.stampCard.day < world.Today()) {
    account.stampCard.day = world.Today();
    AddStamp(world, account, "1");
    reply.newday = protocol::Flag{};
  }
  // Made after the stamp, so the payload shows the account as the new day has left it.
  reply.data = category(world, account, request);
  return reply;
}

}  // namespace

void AddSynchronization(Routes& routes) { Serve<SynchronizeData>(routes, Synchronize); }

}  // namespace server
