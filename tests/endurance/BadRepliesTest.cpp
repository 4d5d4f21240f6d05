// Every operation, reached through its screen, meets every way in which a request or its reply can go wrong.

#include "core/Services.hpp"
#include "protocol/Operations.hpp"
#include "server/Routes.hpp"
#include "tests/endurance/Operations.hpp"

namespace support {
namespace {

using platform::Json;

/// The game posts a request this often before it gives up.
constexpr int kPosts = 4;

// The default strikes one post, so that the next one can succeed. A count of kPosts outlasts the
// repeats and makes the game give up.
struct Trouble {
  std::string name;
  Fault fault;
  int times = 1;
};

/// Members by name; a list's first item stands for them all, and has no name.
using FieldPath = std::vector<std::string>;

// Appends paths depth first, each parent before its children. {"data":{"pet":[{"uid":7}]}} gives
// data, data/pet, data/pet/ and data/pet//uid, where the empty name is the list's first item.
void ListFields(const Json& value, const FieldPath& path, std::vector<FieldPath>& fields) {
  const auto descend = [&](const std::string& name, const Json& child) {
    FieldPath longer = path;
    longer.push_back(name);
    fields.push_back(longer);
    ListFields(child, longer, fields);
  };
  if (value.IsArray() && value.Size() > 0) descend("", value.At(0));
  if (!value.IsObject()) return;
  // Members named by numbers are taken as alike, and only the first is followed: of "7", "9" and
  // "name", the paths go on through "7" and "name".
  int numbered = 0;
  for (const auto& [name, member] : value.Members()) {
    if (!platform::ParseNumber(name) || numbered++ == 0) descend(name, member);
  }
}

// Rebuilds the value along the path and returns the changed copy, leaving the caller's alone. With
// missing, the last step of the path is taken out; without it, what stands there changes its type.
Json Spoil(Json value, std::span<const std::string> path, bool missing) {
  // A list or object turns into a text, anything else into a list, so the new value never has the
  // old type.
  if (path.empty()) return value.IsObject() || value.IsArray() ? Json("text") : Json::Array({Json::Object()});
  const bool drop = missing && path.size() == 1;
  const std::string& name = path.front();
  if (!name.empty()) return drop ? value.Erase(name) : value.Set(name, Spoil(value[name], path.subspan(1), missing));
  std::vector<Json> items = value.Items();
  // The path comes from the rehearsed reply. Where this reply has an empty list instead, there is
  // no first item to change.
  if (items.empty()) return value;
  items.front() = Spoil(items.front(), path.subspan(1), missing);
  return Json::Array({items.begin() + (drop ? 1 : 0), items.end()});
}

// Gives nine troubles that fit any reply and two for each field found in the good one: ten fields
// make 9 + 20 = 29.
std::vector<Trouble> TroublesFor(const Json& success) {
  std::vector<Trouble> troubles{{"no connection", fault::Unreachable(), kPosts},
                                {"every reply lost", fault::ReplyLost(), kPosts},
                                {"a time-out", fault::TimeOut(), kPosts},
                                {"not JSON", fault::NotJson()}};
  for (const int ret : {2, 3, 4, 5, 6}) troubles.push_back({fmt::format("ret {}", ret), fault::Ret(ret)});
  std::vector<FieldPath> fields;
  ListFields(success, {}, fields);
  for (const FieldPath& field : fields) {
    for (const bool missing : {true, false}) {
      troubles.push_back({fmt::format("{} {}", fmt::join(field, "/"), missing ? "missing" : "of the wrong type"),
                          fault::Edit([=](Json& reply) { reply = Spoil(reply, field, missing); })});
    }
  }
  return troubles;
}

// Two waits in this order: the handler is also idle before the request has gone out, so idleness
// alone could end the wait too early.
void SendAndWait(Survivor& player, const Operation& operation) {
  operation.reach(player);
  player.WaitUntil([&] { return player.wire.Count(operation.request) > 0; }, operation.request);
  player.WaitUntil([&] { return !player.Services().HttpHandler.IsBusy(); }, "the request to end", 100'000).Settle();
}

// Rehearse must run before Suffer, because it fills the ledgers that Suffer compares with.
class BadReplies : public testing::TestWithParam<Operation> {
 protected:
  /// Answers the reply of a run without trouble.
  Json Rehearse() {
    Survivor player(GetParam().scenario);
    player.wire.Forget();
    // The request still goes to the server; the wrapper only notes the ledger on either side of
    // it.
    player.wire.Inject(GetParam().request, [&](const auto& askServer) {
      soundLedgers_.push_back(player.Ledger().Dump());
      const platform::HttpResponse response = askServer();
      soundLedgers_.push_back(player.Ledger().Dump());
      return response;
    });
    SendAndWait(player, GetParam());
    soundLedgers_.push_back(player.Ledger().Dump());
    return player.wire.Requests(GetParam().request).front().Reply();
  }

  // Each trouble gets a new player from the same scenario, so that its ledger can be compared with
  // the rehearsed ones.
  void Suffer(const Trouble& trouble) {
    SCOPED_TRACE(trouble.name);
    Survivor player(GetParam().scenario);
    player.Ledger();
    player.wire.Forget();
    player.wire.Inject(GetParam().request, trouble.fault, trouble.times);
    // A player who gets stuck throws. Caught here, it counts as a failure of this trouble, and the
    // remaining ones still run.
    try {
      SendAndWait(player, GetParam());
      EXPECT_THAT(player.Ledger().Dump(), testing::AnyOfArray(soundLedgers_)) << "done once, or not at all";
      const auto graduated = [&] { return player.Services().globals.nTutorialStep > TUT_STEP::FINAL; };
      // Inside the tutorial the way on is to follow the guide until it is over; elsewhere it is
      // enough to find a way out of the page.
      GetParam().inTutorial ? player.FollowTheGuideTo(graduated) : player.FindTheWayOut();
      player.Relaunch();
      player.WaitForTitle();
      player.FindTheWayOut();
      player.ExpectInStep();
    } catch (const DriverError& error) {
      ADD_FAILURE() << error.what();
    }
  }

 private:
  /// Before the request, after it, and after the requests that follow it.
  std::vector<std::string> soundLedgers_;
};

// The lost reply is tried for each operation, as it is the case where the server has acted and the
// game does not know. Of the long list only a sample is run.
TEST_P(BadReplies, LeaveAWayOnAndTheServersDataAfterTheNextLogin) {
  constexpr std::size_t kSample = 1;
  const Json success = Rehearse();
  ASSERT_EQ(success["ret"].Int(), 1) << success.Dump();
  Suffer({"one reply lost", fault::ReplyLost()});
  if (GetParam().inTutorial) {
    // The player sees the notice, tries again, and is refused what has been done already.
    Suffer({"an unreadable reply", fault::Edit([](Json& reply) { reply = {}; })});
  }
  const std::vector<Trouble> troubles = TroublesFor(success);
  const std::vector<std::size_t> cases = CasesToTry(troubles.size(), kSample, GetParam().request);
  for (const std::size_t each : cases) Suffer(troubles[each]);
  RecordProperty("cases", static_cast<int>(cases.size()) + 1);
}

// Test names may hold only letters, digits and underscores, and must differ. "pvp/ArenaBattle.php"
// becomes "pvp_ArenaBattle", and the prefix keeps a tutorial row apart from an ordinary one with
// the same request.
INSTANTIATE_TEST_SUITE_P(, BadReplies, testing::ValuesIn(AllOperations()), [](const auto& info) {
  std::string name = info.param.request.substr(0, info.param.request.find_first_of(".&"));
  std::ranges::replace_if(
      name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return (info.param.inTutorial ? "tutorial_" : "") + name;
});

// Strikes out each path that has a row. A new route without one is left over and fails the
// comparison, which also checks the order.
TEST(Operations, EveryOneThatAScreenReachesHasItsRow) {
  server::Routes routes = server::AllRoutes();
  for (const Operation& operation : AllOperations()) routes.erase(operation.path);
  std::vector<std::string> unlisted;
  for (const auto& [path, route] : routes) unlisted.push_back(path);
  // The system asks for the first, and nothing opens the page of the second.
  EXPECT_THAT(unlisted, testing::ElementsAre(protocol::RegisterDevice::kPath, protocol::ChoosePet::kPath))
      << "answered, but without a row";
}

}  // namespace
}  // namespace support
