// What the game and its server say to each other on a long journey and in the bad-reply sweep, body for body, kept in
// bodies.txt. A change to how requests and replies are built must leave every byte of them as it was; one that means
// to change them writes the file again with ORBFATE_RECORD_BODIES=1, and the difference shows in the review.

#include <fstream>
#include <regex>
#include <sstream>

#include "core/Services.hpp"
#include "platform/Files.hpp"
#include "tests/endurance/Campaigner.hpp"
#include "tests/endurance/Operations.hpp"

namespace support {
namespace {

constexpr const char* kBodies = ORBFATE_SOURCE_DIR "/tests/endurance/bodies.txt";
/// A reply that the wire lost reads so.
constexpr const char* kLost = "(lost)";

/// Without what is made anew from the system's random source at each run: the device's id, the session code, and
/// the digests made from them.
std::string Steady(const std::string& body) {
  static const std::regex made("(^|&)(deviceid|pwd|secret)=[^&]*"), sessionCode("&code=[0-9]{4}(&|$)");
  return std::regex_replace(std::regex_replace(body, made, "$1$2=*"), sessionCode, "&code=*$1");
}

void Write(std::ostream& out, const std::string& title, const Wire& wire) {
  out << "## " << title << "\n";
  for (const Exchange& exchange : wire.Requests()) {
    out << "> " << exchange.path << " " << Steady(exchange.body) << "\n";
    out << "< " << (exchange.response ? exchange.response->body : kLost) << "\n";
  }
}

void WaitForTheRequest(Survivor& player, const Operation& operation) {
  player.WaitUntil([&] { return player.wire.Count(operation.request) > 0; }, operation.request);
  player.WaitUntil([&] { return !player.Services().HttpHandler.IsBusy(); }, "the request to end", 100'000).Settle();
}

/// Each operation reached through its screen, once as it should go and once with its reply lost, and the way on.
void Sweep(std::ostream& out) {
  for (const Operation& operation : AllOperations()) {
    for (const bool lost : {false, true}) {
      Survivor player(operation.scenario);
      if (lost) player.wire.Inject(operation.request, fault::ReplyLost());
      operation.reach(player);
      WaitForTheRequest(player, operation);
      const auto graduated = [&] { return player.Services().globals.nTutorialStep > TUT_STEP::FINAL; };
      operation.inTutorial ? player.FollowTheGuideTo(graduated) : player.FindTheWayOut();
      Write(out, operation.request + (lost ? " with its reply lost" : ""), player.wire);
    }
  }
}

/// A new account through the tutorial and the story's first instance.
void Journey(std::ostream& out) {
  Campaigner player(1);
  while (player.NextBattle().instance <= 1) {
    player.GrowTheTeam();
    player.Play(player.NextBattle());
  }
  Write(out, "the first instance", player.wire);
}

std::string Record() {
  std::ostringstream out;
  Journey(out);
  Sweep(out);
  return out.str();
}

TEST(Bodies, EveryRequestAndReplyIsAsRecorded) {
  const std::string now = Record();
  if (std::getenv("ORBFATE_RECORD_BODIES")) {
    std::ofstream(kBodies, std::ios::binary) << now;
    fmt::print("recorded {}\n", kBodies);
    return;
  }
  std::ifstream in(kBodies, std::ios::binary);
  ASSERT_TRUE(in) << kBodies;
  std::istringstream recorded(std::string(std::istreambuf_iterator<char>(in), {}));
  std::istringstream current(now);
  std::string was, is, title;
  for (int line = 1; std::getline(recorded, was); ++line) {
    if (was.starts_with("## ")) title = was;
    ASSERT_TRUE(std::getline(current, is)) << "ends early, at line " << line << " in " << title;
    ASSERT_EQ(is, was) << "line " << line << " in " << title;
  }
  EXPECT_FALSE(std::getline(current, is)) << "goes on past the record: " << is;
}

}  // namespace
}  // namespace support
