// Bad bytes into every reader of outside input. Under the sanitizers a finding ends the run. Each test makes a fixed
// number of seeded tries; ORBFATE_FUZZ_SECONDS makes it go on for that long instead.

#include <chrono>

#include "core/Services.hpp"
#include "protocol/pvp_arena.hpp"
#include "protocol/synchronize.hpp"
#include "rules/game/SavedBattle.hpp"
#include "rules/game_pvp/PvPFight.hpp"
#include "rules/utils/PetUtils.hpp"
#include "server/Routes.hpp"
#include "tests/support/Player.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleSceneParams.hpp"

namespace {

using namespace support;
using platform::Json;

constexpr int kShortRun = 1500;
// The ends of the 32-bit range, a whole number just past what a double holds exactly, very large
// doubles, JSON of other types, and the separators and path parts that the readers split at.
constexpr std::array<std::string_view, 24> kOddValues{
    "",      "0",      "-1",  "1",  "7",        "99",    "2147483647", "-2147483648", "9007199254740993",
    "1e308", "-1e308", "0.5", "[]", "null",     "false", "\"\"",       "{}",          "..",
    "/",     ";",      "|",   "%",  "\xff\xfe", "\r\n"};

// Drives the loop of each test: Next decides whether to go on, Spoil makes the input, and both the
// damage and the test's own choices draw from the same seeded source, so the same code meets the
// same tries again.
class Fuzzer {
 public:
  /// Whether to make another try.
  bool Next() {
    // Without the variable, 1500 tries are made. With it, the time runs from the construction of
    // the fuzzer, and the number of tries is printed at the end.
    const char* seconds = std::getenv("ORBFATE_FUZZ_SECONDS");
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
    const bool more = seconds ? spent.count() < utils::ToNumber(seconds) : tries_ < kShortRun;
    if (!more && seconds) fmt::print("tries {}\n", tries_);
    ++tries_;
    // Stops at the first failure, so that the input reported is the one that caused it.
    return more && !testing::Test::HasFailure();
  }

  /// Mostly swaps whole numbers for odd ones, since those get past the parser to the code behind it.
  std::string Spoil(std::string text) {
    for (int edits = random.Between(1, 4); edits > 0; --edits) {
      // The end of the text is a valid position too: inserting there appends, and erasing there
      // does nothing. An empty text therefore needs no special case.
      const auto at = static_cast<std::size_t>(random.Between(0, static_cast<int>(text.size())));
      const std::size_t number = text.find_first_of("0123456789", at);
      // One to three each have a chance of one in twelve; the other nine swap a number.
      const int roll = random.Between(1, 12);
      if (roll == 1) {
        text.erase(at, random.Between(1, 20));
      } else if (roll == 2) {
        text.insert(at, 1, static_cast<char>(random.Between(0, 255)));
      } else if (roll == 3) {
        // Repeats an earlier piece: at position 40 it copies up to 30 characters from position 20
        // on.
        text.insert(at, text.substr(at / 2, random.Between(1, 30)));
      } else if (number != std::string::npos) {
        // Replaces the digits from the chosen position on. In "127" a position of 1 keeps the "1"
        // and swaps "27". Digits that run to the end of the text give a huge count, which replace
        // cuts to what is left.
        text.replace(number, text.find_first_not_of("0123456789", number) - number, random.Pick(kOddValues));
      }
    }
    return text;
  }

  // The fixed seed makes a failing try come up again at the same place.
  platform::Random random{2031};

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  long tries_ = 0;
};

// Speaks to the server directly, past the game's own request handling, so any path and body can be
// sent.
platform::HttpResponse Ask(Player& player, std::string_view path, const std::string& body) {
  return player.Server().Respond(
      {.method = "POST", .url = player.Services().gameConfig.SERVER_IP + std::string(path), .body = body});
}

/// Asks the stores what the pages would.
void ReadEverything(core::LocalData& local, const utils::GameData& data) {
  // The results do not matter. Sorting and computing over damaged records is what may go wrong,
  // and it happens only when a page asks.
  for (const char* key : {"attr", "type", "cost", "atk", "lvl", "rank"}) {
    local.PetsInv.GetSortedPetsList(key);
    local.FateInv.GetSortedFateList(key);
    local.FriendsInv.GetList(key);
  }
  const utils::PetUtils pets(data);
  for (const auto& [uid, pet] : local.PetsInv.GetInv()) pets.GetPetTargetExpAndLevel(pet, pets.GetPetExpValue(pet));
  local.GetSortAllyList("hp");
  local.PlayerInv.GetMaxFriendBag();
  local.ActivityInv.GetListedActivity();
  local.CountdownInv.CanBuyStamp();
  local.CountdownInv.GetDurationString();
}

// The stores are not reset between tries, so each reader also meets what earlier damaged replies
// left behind.
TEST(Fuzz, Replies) {
  Player player(Veteran().WithInbox());
  core::LocalData& local = player.Local();
  const utils::GameData& data = player.Services().gameData;
  // The samples are the replies of a real login. "mode=friend&" has its separator so that it does
  // not match the friend requests as well.
  const auto synchronised = [&](const char* mode) { return player.wire.Last(mode).Reply()["data"].Dump(); };
  const std::string fight = Ask(player, "pvp/ArenaBattle.php",
                                player.SignedBody(fmt::format("pets={}", fmt::join(local.PlayerInv.GetTeam(1), ";"))))
                                .body;
  // A refused fight would have no opponent, and damaging it would test next to nothing.
  ASSERT_TRUE(Json::Parse(fight)->Has("opponent"));

  const std::vector<std::pair<std::string, std::function<void(const Json&)>>> readers{
      {synchronised("mode=player"),
       [&](const Json& json) { local.PlayerInv.InitInventory(protocol::PlayerDataOver(local.PlayerInv, json), true); }},
      {synchronised("mode=pet"),
       [&](const Json& json) { local.PetsInv.InitInventory(protocol::PayloadOf<protocol::PetCategory>(json)); }},
      {synchronised("mode=friend&"),
       [&](const Json& json) { local.FriendsInv.InitInventory(protocol::PayloadOf<protocol::FriendCategory>(json)); }},
      {synchronised("mode=friendrequest"),
       [&](const Json& json) {
         local.FriendRequestInv.InitInventory(protocol::PayloadOf<protocol::FriendRequestCategory>(json));
       }},
      {synchronised("mode=fate"),
       [&](const Json& json) { local.FateInv.InitInventory(protocol::PayloadOf<protocol::FateCategory>(json)); }},
      {synchronised("mode=mail"),
       [&](const Json& json) { local.MailInv.InitInventory(protocol::PayloadOf<protocol::MailCategory>(json)); }},
      {synchronised("mode=serversetting"),
       [&](const Json& json) {
         local.ServerSetting.UpdateSetting(protocol::PayloadOf<protocol::ServerSettingCategory>(json));
       }},
      {synchronised("mode=activity"),
       [&](const Json& json) {
         local.ActivityInv.InitInventory(protocol::PayloadOf<protocol::ActivityCategory>(json));
       }},
      {synchronised("mode=countdown"),
       [&](const Json& json) {
         local.CountdownInv.InitInventory(protocol::PayloadOf<protocol::CountdownCategory>(json));
       }},
      {synchronised("mode=fragment"),
       [&](const Json& json) {
         local.FragmentInv.InitInventory(protocol::PayloadOf<protocol::FragmentCategory>(json));
       }},
      {R"({"pet":[{"petid":1,"uid":90,"level":3}],"fate":[{"uid":91,"fateid":2}],"fragment":[{"name":"P1","amount":2}]})",
       [&](const Json& json) { local.AddLootItems(protocol::DecodeReply<utils::Loot>(json)); }},
      {fight,
       [&](const Json& json) {
         // The setting may be missing and is checked before it is read. CanReplay then decides, as
         // it must, whether a fight can be computed from these teams at all; one team stands on
         // both sides.
         const auto reply = protocol::DecodeReply<protocol::ArenaBattle::Reply>(json);
         const game_pvp::PvPTeamRecord& team = reply.opponent;
         if (!reply.setting ||
             !game_pvp::CanReplay(data, {.team1 = team, .team2 = team, .setting = *reply.setting, .winner = 1}))
           return;
         game_pvp::PvPFight(data, team, team, *reply.setting).Decide();
       }},
  };
  for (Fuzzer fuzzer; fuzzer.Next();) {
    const auto& [sample, read] = fuzzer.random.Pick(readers);
    // Text that no longer parses is passed on as an empty value, which the readers must bear too.
    read(Json::Parse(fuzzer.Spoil(sample)).value_or(Json()));
    // One try in eight goes on to the slower part, which reads the stores and lets the game draw a
    // frame.
    if (fuzzer.random.Between(1, 8) > 1) continue;
    ReadEverything(local, data);
    player.Wait(platform::kFrameMs);
  }
}

// The parser must bear any text, so it runs before the check. What the check calls playable must
// contain at least one battle.
TEST(Fuzz, SetupString) {
  Player player;
  const std::string sample = "0,2,0,2,0,?,0,fate^130,0,coin^50,0,|,0,0,3,0,0,?,0,0,pet^193,0,0,|";
  for (Fuzzer fuzzer; fuzzer.Next();) {
    const std::string setup = fuzzer.Spoil(sample);
    const game::BattleSetup parsed = game::ParseBattleSetup(setup, "normal_000");
    if (ui::battle::IsPlayableSetup(setup, "normal_000", player.Services().gameData)) {
      ASSERT_FALSE(parsed.battleSetup.empty()) << setup;
    }
  }
}

// Starts from a battle that the reader accepts, since damage to one it refuses anyway would show
// nothing.
TEST(Fuzz, SavedBattle) {
  Player player;
  const utils::GameData& data = player.Services().gameData;
  game::SavedBattle battle{.setup = game::ParseBattleSetup("0,0,3,0,0,?,0,0,pet^193,0,0,|", "normal_000"),
                           .battleID = 3,
                           .instanceBalls = {1, 2, 3, 6},
                           .petCDStates = {3, 4, 5, 6, 7},
                           .petSealStates = {{1, 2}},
                           .currentPlayerHP = 500,
                           .totalPlayerHP = 900};
  battle.setup.petsSetup = player.Local().PetsInv.HeroesOf(player.Local().PlayerInv.GetTeam(1));
  // Columns and rows give 1, 2, 3, 1 and so on, so neighbouring cells never hold the same ball.
  for (const game::Cell cell : game::kCells) battle.ballState[cell] = 1 + (cell.column + cell.row) % 3;
  const auto read = [&](const std::string& text) {
    return game::SavedBattle::FromJson(Json::Parse(text).value_or(Json()), core::GAME_VERSION, data);
  };
  const std::string sample = battle.ToJson(core::GAME_VERSION).Dump();
  ASSERT_TRUE(read(sample));

  for (Fuzzer fuzzer; fuzzer.Next();) {
    const std::optional<game::SavedBattle> accepted = read(fuzzer.Spoil(sample));
    if (!accepted) continue;
    // What has been accepted must be accepted again after being written out, or a battle resumed
    // once could not be resumed a second time.
    ASSERT_TRUE(read(accepted->ToJson(core::GAME_VERSION).Dump()));
    // Opening the scene is slow, so about one accepted battle in forty gets that far.
    if (fuzzer.random.Between(1, 40) > 1) continue;
    // Whatever the reader lets through, the scene must be able to resume.
    ui::battle::EnterBattle(player.Game(), *accepted);
    player.Wait(3000).Platform().scenes.GotoScene(scenes::ShopTab.name);
    // The scene is left first and then removed, so that the next battle does not meet the old one.
    player.Platform().scenes.RemoveScene(ui::scenes::Battle.name);
  }
}

TEST(Fuzz, PatchList) {
  const std::string sample =
      "repository/setting/tips1.json;ui/2/UIassets/3.png;\r\nresource/4/5/6.png;instances/7/8.json;";
  for (Fuzzer fuzzer; fuzzer.Next();) {
    // A list refused as a whole counts as empty and has nothing to check.
    for (const std::string& path : core::ReadPatchList(fuzzer.Spoil(sample)).value_or(std::vector<std::string>())) {
      const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
      ASSERT_THAT(normal.begin()->string(), testing::AnyOf("repository", "ui", "resource", "instances")) << path;
      // Catches what the first check lets by: "ui/../repository/1.json" shortens to
      // "repository/1.json", which begins with an allowed folder but is not the path as given.
      ASSERT_EQ(normal, path);
    }
  }
}

TEST(Fuzz, ServerRequests) {
  // Holds fields for many operations at once, so that one body can go to any path and each finds
  // something to read.
  constexpr std::string_view kEveryField =
      "&mode=bc1&pets=7;8&petuid=9&pet_uid=2&frompet=1&topet=2&fate=30;31&fateuid=32&fate_uid=33&friendid=5&step=3&"
      "petid=1&rank=4&idx=1&ver=127&build_version=v127&param=1;1;Linux&instance=normal_001&battle=1&isfriend=1&"
      "leader=2;50;2;1;0;0;0&secret=0&food=10;11&material=25;26&teamid=1&teamlist=1;2;3;4;5&nickname=%E6%98%9F1&code=7&"
      "mailuid=45&mobilept=10&replayid=1&searchid=9&type=P1&use_allfit=1&countdown=1&pvp_params=1;2;3;4;5&"
      "deviceid=abc123&user=user01&newpwd=pass02&oldpwd=pass01&email=a1&vtaccountname=a1&vtpassword=b2&vtusername=a1";
  std::vector<std::string> paths;
  for (const auto& [path, operation] : server::AllRoutes()) paths.push_back(path);

  std::optional<Player> player;
  for (Fuzzer fuzzer; fuzzer.Next();) {
    // An account that has been deleted or spent dry would refuse everything at the door.
    if (!player || fuzzer.random.Between(1, 700) == 1) player.emplace(Veteran().WithInbox());
    // Made for the current player on each try, since the account may just have been replaced.
    const std::string signature = player->SignedBody();
    const std::string fields = fuzzer.Spoil(std::string(kEveryField));
    const std::string path = fuzzer.random.Pick(paths);
    // Nine times in ten the path and the signature stay whole, so the request gets as far as the
    // operation. In the tenth they are damaged too, which tries the routing and the signature
    // check.
    const bool wholly = fuzzer.random.Between(1, 10) == 1;
    const platform::HttpResponse response =
        Ask(*player, wholly ? fuzzer.Spoil(path) : path, (wholly ? fuzzer.Spoil(signature) : signature) + fields);
    ASSERT_THAT(response.status, testing::AnyOf(200, 404)) << path << fields;
    const int ret = Json::Parse(response.body).value_or(Json())["ret"].Int();
    // An answer of DbBusy counts as a failure here, whatever was sent.
    ASSERT_NE(ret, static_cast<int>(server::ReturnCode::DbBusy)) << path << fields;
  }
}

}  // namespace
