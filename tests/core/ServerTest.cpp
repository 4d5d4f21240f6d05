// The local server, spoken to as the client speaks.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <set>
#include <thread>

#include "platform/Files.hpp"
#include "platform/Log.hpp"
#include "protocol/Records.hpp"
#include "protocol/Replies.hpp"
#include "protocol/RequestKey.hpp"
#include "protocol/pvp_ladder.hpp"
#include "rules/utils/Accounts.hpp"
#include "rules/utils/DateTimeParser.hpp"
#include "rules/utils/PlayerRecord.hpp"
#include "rules/utils/stringtools.hpp"
#include "server/Listener.hpp"
#include "server/Players.hpp"
#include "server/Secret.hpp"
#include "server/Server.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using platform::Json;
using platform::Md5;
using server::Account;
using server::World;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The values of a reply's `ret` that these tests tell apart: done, session not accepted, operation
// refused, and build too old.
constexpr int kSuccess = 1, kAuthFail = 4, kRefused = 5, kTooOld = 6;
constexpr const char* kSync = "user/synchronize_data.php";

// Calls the server's `Respond` directly, without a socket, and keeps the session of the last
// successful login for the signed posts. Time stands still unless a test moves `now`. Tests about
// restarts or stored files start the server again on `folder`.
class LocalServer : public testing::Test {
 protected:
  LocalServer() { Start({}); }

  // `emplace` destroys the running server before it builds the next, so a second call on the same
  // folder is a restart that finds the files closed. The clock callback reads `now` from the
  // fixture, so assigning to it takes effect at the next request. Patches come from `folder` even
  // when the data does not.
  void Start(const fs::path& data) {
    server.emplace(server::ServerOptions{.data = data,
                                         .resources = platform::DefaultResourceDirectory(),
                                         .patches = folder.Path() / "patches",
                                         .secretKey = "key",
                                         .now = [this] { return now; }});
  }

  platform::HttpResponse Get(const std::string& url) { return server->Respond({.url = url}); }
  // A reply whose body is not JSON makes `value()` throw, which fails the test on the spot.
  Json Post(const std::string& path, const std::string& body) {
    const auto response = server->Respond({.method = "POST", .url = "http://host/vtmob_ios127/" + path, .body = body});
    return Json::Parse(response.body).value();
  }
  // Puts the session of the last login before the fields, so a login must have gone before for the
  // post to count as signed.
  Json Signed(const std::string& path, const std::string& fields = "") { return Post(path, session + "&" + fields); }
  /// A post with its `Idempotency-Key`, to the server by one of its names.
  platform::HttpResponse PostKeyed(const std::string& key, const std::string& path, const std::string& body,
                                   const std::string& host = "host") {
    return server->Respond({.method = "POST",
                            .url = "http://" + host + "/vtmob_ios127/" + path,
                            .body = body,
                            .headers = {{"Idempotency-Key", key}}});
  }
  Json Keyed(const std::string& key, const std::string& path, const std::string& body) {
    return Json::Parse(PostKeyed(key, path, body).body).value();
  }
  // Without an argument it counts all kept replies, with a uid those of that account, and with 0
  // those of posts that belong to no account.
  std::int64_t KeptReplies(std::optional<int> under = std::nullopt) {
    std::int64_t kept = 0;
    server->Edit([&](World& world) { kept = world.store.KeptReplies(under); });
    return kept;
  }
  // One successful purchase of a bag raises this number by one, so it tells how many times that
  // operation really ran, whatever the replies said.
  utils::Amount Bags() {
    utils::Amount steps = 0;
    Edit([&](World&, Account& account) { steps = account.player.bagexpand; });
    return steps;
  }
  int Ret(const std::string& path, const std::string& fields = "") { return Signed(path, fields)["ret"].Int(); }
  // Returns only the `data` part. The `newday` mark stands beside it in the reply, so tests that
  // look for the mark use `Signed` or `Keyed` instead.
  Json Sync(const std::string& mode) { return Signed(kSync, "ver=127&mode=" + mode)["data"]; }

  // The secret is the MD5 of the server's key followed by the device's id. The "key" here has to
  // match the `secretKey` given in `Start`.
  Json Register(const std::string& device) {
    return Post("login/new_easy_user.php", fmt::format("deviceid={}&ver=127&secret={}", device, Md5("key" + device)));
  }
  /// `who` is "uid=..." or "user=...".
  int LogIn(const std::string& who, const std::string& credential, int code = 1234) {
    // The credential itself is not sent, only the MD5 of it with the code appended. The same hash
    // then signs the session, so logging in again with another code gives a new session.
    const std::string hash = Md5(credential + std::to_string(code));
    const Json reply = Post(who.starts_with("uid") ? "login/easy_login.php" : "login/account_login.php",
                            fmt::format("{}&pwd={}&code={}&ver=127", who, hash, code));
    // A refused login leaves `uid` and `session` as they were, so a test can try a wrong
    // credential and go on with the old session.
    if (reply["ret"].Int() == kSuccess) {
      uid = reply["uid"].Int();
      session = fmt::format("uid={}&pwd={}", uid, hash);
    }
    return reply["ret"].Int();
  }
  void JoinAsNewcomer() { ASSERT_EQ(LogIn("uid=" + Register("phone")["uid"].Text(), "phone"), kSuccess); }
  // A device's id is also its credential, hence "phone" twice. The veteran is a player that the
  // server stocks for the device, ready with heroes, where the newcomer above goes through
  // registration.
  void JoinAsVeteran() { ASSERT_EQ(LogIn(fmt::format("uid={}", server->StockVeteran("phone")), "phone"), kSuccess); }
  // Works on the logged-in account's record directly, past the checks that a request would meet.
  // `Find(uid)` is dereferenced, so a login must have set `uid` first.
  void Edit(const std::function<void(World&, Account&)>& work) {
    server->Edit([&](World& world) { work(world, *world.store.Find(uid)); });
  }

  // Declared before `server`, so that it is destroyed after it and the directory is still there
  // while the server closes its files.
  platform::TemporaryDirectory folder;
  // Noon in local time leaves twelve hours on either side, so tests can pass minutes or hours
  // without crossing into another day by accident.
  platform::EpochSeconds now = platform::FromLocal({2031, 3, 1, 12});
  std::optional<server::Server> server;
  int uid = -1;
  std::string session;
};

TEST_F(LocalServer, RegistersADeviceOnceAndOnlyWithTheKey) {
  // The secret is made with "other" in place of the server's key, so the registration is refused
  // and the reply gives no uid.
  EXPECT_EQ(Post("login/new_easy_user.php", "deviceid=phone&ver=127&secret=" + Md5("otherphone")).Dump(),
            R"({"ret":5})");
  // The second registration is refused but still names the uid, which lets a device that lost its
  // state find its account again.
  const Json first = Register("phone"), again = Register("phone");
  EXPECT_EQ(first["ret"].Int(), kSuccess);
  EXPECT_EQ(again["ret"].Int(), kRefused);
  EXPECT_EQ(again["uid"].Int(), first["uid"].Int());
  EXPECT_NE(Register("tablet")["uid"].Int(), first["uid"].Int());
}

TEST_F(LocalServer, HonoursOnlyTheLatestSessionOfTheAccountItself) {
  const std::string stranger = Register("tablet")["uid"].Text();
  JoinAsNewcomer();
  const std::string old = session, me = fmt::format("uid={}", uid);
  // "tablet" is the credential of the stranger's account, not of this one.
  EXPECT_EQ(LogIn(me, "tablet", 2000), kRefused);
  EXPECT_EQ(Ret(kSync, "mode=pet"), kSuccess) << "a refused login must not end the session";
  EXPECT_EQ(LogIn("uid=1", ""), kRefused) << "the computer's players have no credential";
  ASSERT_EQ(LogIn(me, "phone", 4321), kSuccess);
  // Four ways to sign wrongly: the hash of the login before, a uid without a hash, nothing at all,
  // and the stranger's uid with this account's current hash, which `substr` cuts out from the "&"
  // on.
  for (const std::string& forged : {old, me, std::string(), "uid=" + stranger + session.substr(session.find('&'))}) {
    EXPECT_EQ(Post(kSync, forged + "&mode=pet")["ret"].Int(), kAuthFail) << forged;
  }
}

TEST_F(LocalServer, RepeatsAFirstReplyToItsSenderAfterANewLoginButNoRefusedSignIn) {
  JoinAsVeteran();
  const auto buy = [&](const std::string& key, const std::string& signedAs) {
    return Keyed(key, "shop/buy_pet_bag.php", signedAs + "&ver=127");
  };
  const utils::Amount before = Bags();
  const Json first = buy("a1", session);
  ASSERT_EQ(first["ret"].Int(), kSuccess);
  const std::string old = session, me = fmt::format("uid={}", uid);
  ASSERT_EQ(LogIn(me, "phone", 4321), kSuccess);
  EXPECT_EQ(buy("a1", session).Dump(), first.Dump()) << "the same operation, with the new session hash";
  EXPECT_EQ(buy("a1", old).Dump(), first.Dump())
      << "the very post that was answered, as after an operation that changes the hash itself, such as a binding";
  // No hash, an empty one, the right credential hashed with a code that no login used, and a hash
  // that is plain wrong and stands before the uid. The key and the operation are right in all
  // four, so only the proof can stop them.
  for (const std::string& unproven : {me, me + "&pwd=", me + "&pwd=" + Md5("phone9999"), "pwd=x&" + me}) {
    EXPECT_EQ(buy("a1", unproven).Dump(), R"({"ret":4})") << "no one else has the first reply: " << unproven;
  }
  // Two repeats and four refused attempts later there is still the one purchase.
  EXPECT_EQ(Bags(), before + 1);

  // Key "a2" is first used with the outdated hash. The next post has the same key and must run, so
  // the refusal cannot have been kept under it.
  EXPECT_EQ(buy("a2", old)["ret"].Int(), kAuthFail) << "a hash that proves nothing has no new post answered";
  EXPECT_EQ(buy("a2", session)["ret"].Int(), kSuccess) << "a refused sign-in did nothing, and is not repeated";
  EXPECT_EQ(Bags(), before + 2);
}

TEST_F(LocalServer, KeepsEachReplyForADayAcrossRestartsAndCrowds) {
  constexpr int kDay = 24 * 60 * 60, kMorePostsThanEverKeptInMemory = 1100;
  Start(folder.Path());
  JoinAsVeteran();
  const auto buy = [&](const std::string& key) { return Keyed(key, "shop/buy_pet_bag.php", session + "&ver=127"); };
  const auto edit = [&](auto change) { Edit([&](World&, Account& account) { change(account.player); }); };
  utils::Amount bags = 0;
  // Notes the bags, then empties the purse so that the first purchase has to be refused.
  edit([&](utils::PlayerRecord& player) { bags = player.bagexpand, player.bc = 0; });
  const Json refused = buy("dead");
  ASSERT_EQ(refused["ret"].Int(), kRefused);
  // Now there is enough to buy with, so the repeat of "dead" would succeed if it ran again instead
  // of getting its first reply.
  edit([](utils::PlayerRecord& player) { player.bc = 1000; });
  const Json bought = buy("beef");
  ASSERT_EQ(bought["ret"].Int(), kSuccess);
  const platform::EpochSeconds first = now;
  // Repeats both posts and compares them with their first replies. The bag count shows that
  // neither ran again: one refusal and one purchase make `bags + 1`.
  const auto expectEachOnce = [&](std::string_view after) {
    EXPECT_EQ(buy("dead").Dump(), refused.Dump()) << after << ": a refusal settles too";
    EXPECT_EQ(buy("beef").Dump(), bought.Dump()) << after;
    edit([&](const utils::PlayerRecord& player) { EXPECT_EQ(player.bagexpand, bags + 1) << after; });
  };

  Start(folder.Path());
  expectEachOnce("a restart");
  int pet = 0;
  Edit([&](World&, Account& account) { pet = account.pets.begin()->first; });
  // Posts with keys of their own, more than are held in memory, so the two older replies have to
  // come from the store afterwards.
  for (int post = 0; post < kMorePostsThanEverKeptInMemory; ++post) {
    ASSERT_EQ(
        Keyed(fmt::format("c{:x}", post), "pets/lock_pet.php", fmt::format("{}&petuid={}", session, pet))["ret"].Int(),
        kSuccess);
  }
  // Exactly a day after the first replies they must still be there; the limit counts as inside.
  now = first + kDay;
  expectEachOnce("a crowd of other posts and a day");
  std::int64_t kept = 0;
  server->Edit([&](World& world) { kept = world.store.KeptReplies(); });
  // The lock posts and the two purchases. Repeats are answered from what is kept and add nothing.
  EXPECT_EQ(kept, kMorePostsThanEverKeptInMemory + 2);

  // All the replies so far were made at the same moment, so this one second makes every one of
  // them too old at once.
  now += 1;
  EXPECT_EQ(buy("beef")["ret"].Int(), kSuccess) << "after a day a post is new";
  server->Edit([&](World& world) { kept = world.store.KeptReplies(); });
  // The new purchase is one of the kept replies. More than one means that this post cleared only a
  // part of the 1102 old ones.
  EXPECT_GT(kept, 1) << "no one post pays for forgetting all the older replies";
  constexpr int kMorePosts = 20;
  for (int post = 0; post < kMorePosts; ++post) {
    ASSERT_EQ(
        Keyed(fmt::format("d{:x}", post), "pets/lock_pet.php", fmt::format("{}&petuid={}", session, pet))["ret"].Int(),
        kSuccess);
  }
  server->Edit([&](World& world) { kept = world.store.KeptReplies(); });
  // What stays is the purchase made after the day and the twenty posts of this loop.
  EXPECT_EQ(kept, kMorePosts + 1) << "but a few posts more have forgotten them all";
}

TEST_F(LocalServer, RefusesAKeyThatNoGameSendsBeforeAnythingRuns) {
  JoinAsVeteran();
  const std::string buy = "shop/buy_pet_bag.php", body = session + "&ver=127";
  const utils::Amount before = Bags();
  const std::int64_t kept = KeptReplies();
  // One digit too many, a very long key, capital letters, a letter beyond f, a space, and bytes
  // outside ASCII. Each is answered with status 400, and the counts below show that nothing ran or
  // was kept.
  for (const std::string& key :
       {std::string(repository::kRequestKeyDigits + 1, 'a'), std::string(60000, '0'), std::string("ABCDEF"),
        std::string("k1"), std::string("12 4"), std::string("\xc3\xa9")}) {
    EXPECT_EQ(PostKeyed(key, buy, body).status, 400) << key.substr(0, 40);
  }
  EXPECT_EQ(Bags(), before);
  EXPECT_EQ(KeptReplies(), kept);

  const std::string longest(repository::kRequestKeyDigits, 'f');
  const Json first = Keyed(longest, buy, body);
  ASSERT_EQ(first["ret"].Int(), kSuccess);
  EXPECT_EQ(Keyed(longest, buy, body).Dump(), first.Dump());
  EXPECT_EQ(Keyed("0", buy, body)["ret"].Int(), kSuccess) << "a shorter key is the game's own alphabet";
  EXPECT_EQ(Ret(buy, "ver=127"), kSuccess) << "a post without a key runs as it always did";
  // Three purchases ran: the longest key once, its repeat not at all, then "0", then the post
  // without a key.
  EXPECT_EQ(Bags(), before + 3);
}

TEST_F(LocalServer, KeepsTheReplyOfAnOperationThatChangedSomethingOnly) {
  JoinAsNewcomer();
  int pet = 0;
  // With no stamina left there is room for it to come back, so time alone alters the player's
  // record. That is the change which must not count as the operation's own.
  Edit([&](World&, Account& account) { pet = account.pets.begin()->first, account.player.energy = 0; });
  const auto sync = [&](const std::string& key, const std::string& mode) {
    return Keyed(key, kSync, session + "&ver=127&mode=" + mode);
  };
  const Json stamped = sync("a0", "player");
  ASSERT_TRUE(stamped.Has("newday")) << "the day's first sync of the player gives its stamp";
  EXPECT_EQ(KeptReplies(), 1);
  EXPECT_EQ(sync("a0", "player").Dump(), stamped.Dump());

  // Each a few minutes apart, so that the stamina that comes back changes the stored record every time.
  constexpr platform::EpochSeconds kApart = 10 * 60;
  // Twelve steps of ten minutes lead from noon to two o'clock, well within the same day. Odd posts
  // sync the player and even ones the heroes.
  for (int post = 1; post <= 12; ++post) {
    now += kApart;
    ASSERT_EQ(sync(fmt::format("b{:x}", post), post % 2 ? "player" : "pet")["ret"].Int(), kSuccess);
  }
  EXPECT_EQ(KeptReplies(), 1) << "a plain sync changes nothing, so its repeat needs no reply";
  ASSERT_EQ(Keyed("c0", "pets/lock_pet.php", fmt::format("{}&petuid={}", session, pet))["ret"].Int(), kSuccess);
  EXPECT_EQ(KeptReplies(), 2);
  // Twelve hours on it is two o'clock at night on the next day, fourteen hours after the first
  // reply. A new stamp is due while all earlier replies are still kept, hence three.
  now += 12 * 60 * 60;
  EXPECT_TRUE(sync("d0", "player").Has("newday")) << "on the next day, before the first reply is a day old";
  EXPECT_EQ(KeptReplies(), 3);
}

TEST_F(LocalServer, EachAccountAndAllPostsWithoutOneKeepNoMoreThanTheirCeiling) {
  JoinAsVeteran();
  // The later login moves `uid` and `session` to another account, so the buyer's are set aside
  // here for the checks at the end.
  const int buyer = uid;
  const std::string buy = "shop/buy_pet_bag.php", buyerSession = session;
  const utils::Amount before = Bags();
  const Json bought = Keyed("a1", buy, session + "&ver=127");
  ASSERT_EQ(bought["ret"].Int(), kSuccess);

  const std::string other = Register("tablet")["uid"].Text();
  ASSERT_EQ(LogIn("uid=" + other, "tablet"), kSuccess);
  int pet = 0;
  Edit([&](World&, Account& account) { pet = account.pets.begin()->first; });
  // Locking turns the hero's lock over each time it runs. A repeat that is answered from a kept
  // reply leaves the lock alone, so `locked` tells the two apart where the replies look alike.
  const auto lock = [&](int post) {
    return Keyed(fmt::format("b{:x}", post), "pets/lock_pet.php", fmt::format("{}&petuid={}", session, pet));
  };
  const auto locked = [&] {
    bool is = false;
    Edit([&](World&, Account& account) { is = account.pets.at(pet).locked; });
    return is;
  };
  constexpr int kBeyond = 5, kLocks = server::kKeptForAnAccount + kBeyond;
  for (int post = 0; post < kLocks; ++post) ASSERT_EQ(lock(post)["ret"].Int(), kSuccess);
  EXPECT_EQ(KeptReplies(uid), server::kKeptForAnAccount);
  const bool after = locked();
  // The last post is the newest reply kept, so its repeat must not run.
  lock(kLocks - 1);
  EXPECT_EQ(locked(), after) << "the newest are kept";
  // Five posts beyond the ceiling pushed out the five oldest replies, the one of post 0 among
  // them, so this post runs as if it were new and turns the lock.
  lock(0);
  EXPECT_NE(locked(), after) << "the oldest have made room for them, and run again";

  // Registrations that made an account are kept with it, out of reach of the posts without one.
  const std::string device = "login/new_easy_user.php", named = "login/new_account_user.php";
  const std::string deviceForm = fmt::format("deviceid=watch&ver=127&secret={}", Md5("keywatch"));
  const std::string namedForm = "user=amelia&pwd=secret&email=amy%40example.org&deviceid=watch&ver=127";
  const Json madeDevice = Keyed("e1", device, deviceForm), madeNamed = Keyed("e2", named, namedForm);
  ASSERT_EQ(madeDevice["ret"].Int(), kSuccess);
  ASSERT_EQ(madeNamed["ret"].Int(), kSuccess);

  // Failed logins name an account but do not prove it, so their replies count under 0 and fill the
  // shared ceiling instead of that account's own.
  for (int post = 0; post < server::kKeptWithoutAccount + kBeyond; ++post) {
    ASSERT_EQ(Keyed(fmt::format("c{:x}", post), "login/easy_login.php",
                    fmt::format("uid={}&pwd={}&code=1234&ver=127", other, Md5(fmt::format("guess{}", post))))["ret"]
                  .Int(),
              kRefused);
  }
  EXPECT_EQ(KeptReplies(0), server::kKeptWithoutAccount);
  EXPECT_EQ(Keyed("e1", device, deviceForm).Dump(), madeDevice.Dump()) << "the very account, not a known device";
  EXPECT_EQ(Keyed("e2", named, namedForm).Dump(), madeNamed.Dump()) << "made, not a name taken";
  // `Bags` and `Edit` follow `uid`, so it has to point at the buyer again before the purchase is
  // checked.
  uid = buyer;
  EXPECT_EQ(KeptReplies(buyer), 1);
  EXPECT_EQ(Keyed("a1", buy, buyerSession + "&ver=127").Dump(), bought.Dump())
      << "neither another account nor posts without one push out a player's reply";
  EXPECT_EQ(Bags(), before + 1);
}

TEST_F(LocalServer, KeepingAReplyCostsAsMuchAtAFullCeilingAsWithFewKept) {
  // One side at a ceiling of many, the other at one of few, each a reply at a time in turn, so that whatever else runs
  // on the machine slows both alike; each figure is the median of runs of replies.
  constexpr int kMany = 20000, kFew = 10, kRun = 50, kRuns = 21;
  // Both digests differ for each pair of uid and serial, so no call repeats an earlier post and
  // each one adds a reply.
  const auto mark = [](int uid, int serial) {
    return server::PostMark{.key = platform::Sha256(fmt::format("k{}-{}", uid, serial)),
                            .uid = uid,
                            .post = platform::Sha256(fmt::format("p{}-{}", uid, serial))};
  };
  std::vector<double> many, few;
  server->Edit([&](World& world) {
    // Both sides are filled to their ceilings first, so that in the timed part each new reply has
    // to push out an old one.
    for (int reply = 0; reply < kMany; ++reply) world.store.KeepReply(mark(0, reply), "{\"ret\":5}", now, kMany);
    for (int reply = 0; reply < kFew; ++reply) world.store.KeepReply(mark(1, reply), "{\"ret\":5}", now, kFew);
    for (int run = 0; run < kRuns; ++run) {
      Clock::duration atMany{}, atFew{};
      for (int reply = 0; reply < kRun; ++reply) {
        // Goes on after the serials used to fill the table: the first run starts at 20000 and the
        // second at 20050, so no key comes twice on either side.
        const int serial = kMany + run * kRun + reply;
        const auto start = Clock::now();
        world.store.KeepReply(mark(0, serial), "{\"ret\":5}", now, kMany);
        const auto middle = Clock::now();
        world.store.KeepReply(mark(1, serial), "{\"ret\":5}", now, kFew);
        atMany += middle - start;
        atFew += Clock::now() - middle;
      }
      many.push_back(std::chrono::duration<double>(atMany).count());
      few.push_back(std::chrono::duration<double>(atFew).count());
    }
    // The timed replies must have replaced old ones: had the tables grown instead, the times would
    // say nothing about a full ceiling.
    EXPECT_EQ(world.store.KeptReplies(0), kMany);
    EXPECT_EQ(world.store.KeptReplies(1), kFew);
  });
  std::ranges::sort(many);
  std::ranges::sort(few);
  // Of 21 sorted runs, index 10 is the middle one. Twice the time leaves room for noise, while a
  // cost that grew with the number kept would show up at once, with 20000 replies against 10.
  EXPECT_LT(many[kRuns / 2], 2 * few[kRuns / 2]) << "seconds for " << kRun << " replies";
}

TEST_F(LocalServer, RepliesThatAnEarlierBuildKeptAreRepeatedAndTrimmedInTheirOrder) {
  Start(folder.Path());
  JoinAsVeteran();
  int pet = 0;
  Edit([&](World&, Account& account) { pet = account.pets.begin()->first; });
  const auto lock = [&](const std::string& key) {
    return Keyed(key, "pets/lock_pet.php", fmt::format("{}&petuid={}", session, pet)).Dump();
  };
  // A braced list is evaluated from left to right, so "a1" is the oldest reply and "a3" the
  // newest, which the checks at the end depend on.
  const std::vector<std::string> first = {lock("a1"), lock("a2"), lock("a3")};
  // Closes the database before it is opened behind the server's back.
  server.reset();
  // The replies' table as an earlier build wrote it, without their numbers.
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open((folder.Path() / "server.sqlite").c_str(), &file), SQLITE_OK);
  // The index goes before the column, since SQLite does not drop a column that an index still
  // uses.
  const int done = sqlite3_exec(file,
                                "DROP INDEX replies_in_order; ALTER TABLE replies DROP COLUMN serial; "
                                "CREATE INDEX replies_by_account ON replies (uid)",
                                nullptr, nullptr, nullptr);
  sqlite3_close(file);
  ASSERT_EQ(done, SQLITE_OK);

  Start(folder.Path());
  const auto locked = [&] {
    bool is = false;
    Edit([&](World&, Account& account) { is = account.pets.at(pet).locked; });
    return is;
  };
  const bool after = locked();
  // Three turns of the lock would leave it the other way round, so the unchanged state below shows
  // that none of the posts ran again.
  EXPECT_EQ((std::vector{lock("a1"), lock("a2"), lock("a3")}), first);
  EXPECT_EQ(locked(), after) << "each was kept";
  server->Edit([&](World& world) {
    // A ceiling of 2 keeps this new reply and the newest of the three earlier ones. Which one that
    // is can only come out right if the earlier replies got their numbers in the order they were
    // written.
    world.store.KeepReply({.key = platform::Sha256("a4"), .uid = uid, .post = platform::Sha256("a4")}, "{}", now, 2);
  });
  EXPECT_EQ(KeptReplies(uid), 2) << "the earlier replies were numbered";
  lock("a3");
  EXPECT_EQ(locked(), after) << "so the newest stays";
  lock("a1");
  EXPECT_NE(locked(), after) << "and the oldest went first";
}

TEST_F(LocalServer, ARepeatIsOneOperationWhateverNameOfTheServerItCameUnder) {
  JoinAsVeteran();
  const utils::Amount before = Bags();
  std::set<std::string> replies;
  for (const char* host : {"127.0.0.1:8080", "localhost", "orbfate.example"}) {
    const auto reply = PostKeyed("a1", "shop/buy_pet_bag.php", session + "&ver=127", host);
    EXPECT_EQ(Json::Parse(reply.body).value()["ret"].Int(), kSuccess) << host;
    // The whole bodies are collected, so one entry in the set means that all three answers were
    // the same text.
    replies.insert(reply.body);
  }
  EXPECT_EQ(replies.size(), 1u);
  EXPECT_EQ(Bags(), before + 1);
}

TEST_F(LocalServer, GuessesAtALoginWaitLongerAndLongerAndAHundredInARowCloseItForADay) {
  constexpr const char* kWait = "too_many_login_failures";
  ASSERT_EQ(Post("login/new_account_user.php", "user=alice&pwd=secret1&email=a%40b")["ret"].Int(), kSuccess);
  ASSERT_EQ(LogIn("user=alice", "secret1"), kSuccess);
  const std::string byName = "user=alice", alice = fmt::format("uid={}", uid);
  // What a login is answered: "in", "refused", or its reason.
  const auto attempt = [&](const std::string& who, const std::string& credential) -> std::string {
    const std::string hash = Md5(credential + "1234");
    const Json reply = Post(who.starts_with("uid") ? "login/easy_login.php" : "login/account_login.php",
                            fmt::format("{}&pwd={}&code=1234&ver=127", who, hash));
    if (reply["ret"].Int() == kSuccess) return "in";
    return reply["reason"].IsNull() ? "refused" : reply["reason"].Text();
  };

  // The fifth failure in a row is still answered as a plain refusal; the wait that it starts meets
  // the next attempt.
  for (int failure = 1; failure <= 5; ++failure) EXPECT_EQ(attempt(byName, "wrong"), "refused") << failure;
  EXPECT_EQ(attempt(byName, "secret1"), kWait) << "the right password waits too";
  EXPECT_EQ(attempt(alice, "secret1"), "in") << "the other kind of login counts apart";
  // The wait after five failures is 30 seconds, so it is over exactly now.
  now += 30;
  EXPECT_EQ(attempt(byName, "secret1"), "in");
  EXPECT_EQ(attempt(byName, "wrong"), "refused") << "a success starts the count afresh";

  // The wait after so many failures in a row, worked out from the rule: 30 s from the fifth on, doubling up to an hour.
  const std::map<int, platform::EpochSeconds> waits{{4, 0},     {5, 30},    {6, 60},    {7, 120},
                                                    {11, 1920}, {12, 3600}, {99, 3600}, {100, utils::kSecondsPerDay}};
  // The login by uid starts from zero here, as its last attempt succeeded, so the loop variable
  // equals the failures in a row.
  for (int failure = 1; failure <= 100; ++failure) {
    ASSERT_EQ(attempt(alice, "wrong"), "refused") << failure;
    const auto wait = waits.find(failure);
    if (wait == waits.end()) {
      // For counts that the table leaves out, an hour passes, the longest wait below a hundred
      // failures, so the next attempt is sure to be judged and counted.
      now += 3600;
      continue;
    }
    SCOPED_TRACE(fmt::format("after {} failures", failure));
    if (wait->second > 0) {
      // One second before the end both the right and the wrong password must still wait. Only
      // after the last second is the next failure counted.
      now += wait->second - 1;
      EXPECT_EQ(attempt(alice, "secret1"), kWait);
      EXPECT_EQ(attempt(alice, "wrong"), kWait) << "a try that waits is not counted";
      now += 1;
    }
    // The right password is tried only at the very end, because a success resets the count and
    // would spoil the rest of the loop.
    if (failure == 100) {
      EXPECT_EQ(attempt(alice, "secret1"), "in");
    }
  }

  const std::string device = fmt::format("uid={}", Register("phone")["uid"].Int());
  // No time passes between the guesses, so they run well past the number that closes a login with
  // a password.
  for (int guess = 0; guess < 150; ++guess) attempt(device, fmt::format("guess{}", guess));
  EXPECT_EQ(attempt(device, "guess"), kWait);
  EXPECT_EQ(attempt(device, "phone"), "in") << "a device's own proof, which no guessing finds, is never kept out";
}

TEST_F(LocalServer, BindingKeepsThePlayerAndFreesTheDevice) {
  ASSERT_EQ(Post("login/new_account_user.php", "user=taken&pwd=secret1&email=a%40b")["ret"].Int(), kSuccess);
  JoinAsVeteran();
  const int before = uid;
  // Kept as text, to compare the whole list of heroes after the account has changed hands from
  // device to name.
  const std::string heroes = Sync("pet").Dump();
  const auto bind = [&](const std::string& user) {
    return Signed("user/bind_easy_account.php", "user=" + user + "&newpwd=secret2&email=a%40b");
  };
  EXPECT_EQ(bind("taken")["why"].Text(), "duplicate");
  // In a form "+" stands for a space, so the name reads a' OR 1. Its quote and spaces have no
  // place in a user name.
  EXPECT_EQ(bind("a'+OR+1")["ret"].Int(), kRefused);
  ASSERT_EQ(bind("alice")["ret"].Int(), kSuccess);

  EXPECT_EQ(LogIn(fmt::format("uid={}", before), "phone"), kRefused);
  // A known device would be refused and told its uid. Success means that the binding let go of the
  // device and a new account was made for it.
  EXPECT_EQ(Register("phone")["ret"].Int(), kSuccess);
  ASSERT_EQ(LogIn("user=alice", "secret2"), kSuccess);
  // `LogIn` took `uid` from the reply, so this compares the account behind the new name with the
  // one behind the device.
  EXPECT_EQ(uid, before);
  EXPECT_EQ(Sync("pet").Dump(), heroes);

  EXPECT_EQ(Ret("user/change_account_password.php", "user=alice&newpwd=secret3&oldpwd=wrong1"), kRefused);
  EXPECT_EQ(Ret("user/change_account_password.php", "user=alice&newpwd=secret3&oldpwd=secret2"), kSuccess);
  EXPECT_EQ(LogIn("user=alice", "secret2"), kRefused);
  // After the binding the login by uid goes by the password as well, not by the device's id.
  EXPECT_EQ(LogIn(fmt::format("uid={}", before), "secret3"), kSuccess);
}

TEST_F(LocalServer, AMalformedRequestIsRefusedAndChangesNothing) {
  JoinAsVeteran();
  // Writes every stored account into one text, so a change in an account other than the signed one
  // would show too.
  const auto snapshot = [&] {
    std::string state;
    server->Edit([&](World& world) {
      for (const int each : world.store.Uids()) state += server::archive::Write(*world.store.Find(each)).Dump();
    });
    return state;
  };
  const std::string before = snapshot();
  // Each body goes out behind a valid session, so what is refused is the fields and not the
  // sign-in. Among them are an unknown mode, a version beyond 32 bits, bytes that are no UTF-8, a
  // zero byte within a name, and forms that lack a field.
  const std::vector<std::pair<std::string, std::string>> cases{
      {kSync, "mode=everything"},
      {kSync, "mode=serversetting&param=1"},
      {kSync, "mode=pet&ver=99999999999"},
      {"user/change_nickname.php", "nickname="},
      {"user/change_nickname.php", "nickname=%FF%"},
      {"user/change_nickname.php", "nickname=a%00b"},
      {"user/change_nickname.php", "nickname=阿哲"},
      {"user/bind_easy_account.php", "user=alice&newpwd=secret1"},
      {"login/new_account_user.php", "user=bob&email="},
      {"login/get_patch_list.php", "build_version=new"},
      {"tut/step_complete.php", "step=14"},
      {"notification/registerDevice.php", "{"}};
  for (const auto& [path, fields] : cases) EXPECT_EQ(Ret(path, fields), kRefused) << path << " " << fields;
  // Compared as a plain condition, so that a failure does not print the whole state twice.
  EXPECT_TRUE(snapshot() == before);
  // A path without an operation is a matter for HTTP and gets status 404, not a reply with a
  // `ret`.
  EXPECT_EQ(server->Respond({.method = "POST", .url = "http://host/vtmob_ios127/user/none.php"}).status, 404);
}

TEST_F(LocalServer, RefusesTheNicknamesThatTheGameRefusesAndTakesTheOthersAsTyped) {
  JoinAsNewcomer();
  std::vector<std::string> forbidden;
  server->Edit([&](World& world) { forbidden = world.data.ForbiddenWords(); });
  // The name typed, with the key of the texts that the game shows for it (and the word after it), or none.
  const struct {
    std::string typed;
    std::string_view key;
    std::string word;
  } cases[] = {
      {"", "invalid_nickname", ""},
      {"Amelia", "invalid_nickname", ""},
      {"星", "nickname_too_short", ""},
      {"abcd", "nickname_too_short", ""},
      {"ab cd", "input_correct_format", ""},
      {"ab\tcd", "input_correct_format", ""},
      {"ab&cd=", "input_correct_format", ""},
      {"amy,x", "input_correct_format", ""},
      {"abc\u202Edef", "input_correct_format", ""},
      {"\u200B\u200B\u200B\u200B\u200B", "input_correct_format", ""},
      {"xADMINx", "invalid_character_found", "admin"},
      {"好客服們", "invalid_character_found", "客服"},
      {"星塵", "", ""},
      {"abcde", "", ""},
      {"Amy星?", "", ""},
  };
  for (const auto& [typed, key, word] : cases) {
    SCOPED_TRACE(typed);
    // Every case starts from the same current name, since an accepted one would otherwise be the
    // name that the next is compared with.
    Edit([](World&, Account& account) { account.player.nickname = "amelia"; });
    // The rule is asked directly first and then through the server, and both must agree: an empty
    // key goes with success. The table also shows that characters do not weigh alike: 星塵 passes
    // with two, while "abcd" is too short with four.
    const auto fault = utils::CheckNickname(typed, "amelia", forbidden);
    EXPECT_EQ(fault ? fault->key : "", key);
    EXPECT_EQ(fault ? fault->word : "", word);
    EXPECT_EQ(Ret("user/change_nickname.php", "nickname=" + utils::url_encode(typed)),
              key.empty() ? kSuccess : kRefused);
    // After a refusal the stored name must still be the one set at the top of the loop.
    EXPECT_EQ(Sync("player")["nickname"].Text(), key.empty() ? typed : "amelia");
  }
}

TEST_F(LocalServer, ANicknameThatLooksLikeAnothersIsTakenAndStoredNamesStayAsTheyWere) {
  Start(folder.Path());
  // Makes a computer's player and sets its name directly, past the check for names already taken.
  // Only so can two names that look alike come to be stored.
  const auto named = [&](const std::string& nickname) {
    server->Edit([&](World& world) { NewPlayer(world, server::AccountKind::Computer, "").player.nickname = nickname; });
  };
  // Two stored before the names were compared so: both stay.
  named("TakenName");
  named("takenname");
  named("ガンダム星");
  named("Ｓｔａｒ１２");
  JoinAsNewcomer();
  const auto change = [&](const std::string& typed) {
    return Ret("user/change_nickname.php", "nickname=" + utils::url_encode(typed));
  };
  // The same names in other capitals and in full or half width. For the comparison they are all
  // one name.
  for (const std::string typed :
       {"TAKENNAME", "ＴａｋｅｎＮａｍｅ", "ｔａｋｅｎｎａｍｅ", "ｶﾞﾝﾀﾞﾑ星", "star12", "STAR１２"}) {
    EXPECT_EQ(change(typed), kRefused) << typed;
  }
  EXPECT_EQ(Sync("player")["nickname"].Text(), "");
  EXPECT_EQ(change("TakenNames"), kSuccess);
  EXPECT_EQ(change("カンタム星"), kSuccess) << "kana without their sound marks are other names";

  // As a file from before the nicknames were compared so.
  server.reset();
  // The index has to go first, as SQLite refuses to drop a column that is still indexed.
  SQLite::Database((folder.Path() / "server.sqlite").string(), SQLite::OPEN_READWRITE)
      .exec("DROP INDEX accounts_by_nickname; ALTER TABLE accounts DROP COLUMN nickname_key");
  // On this start the server has to work out the comparison keys for the names already stored. The
  // session is still good afterwards, so no new login is needed.
  Start(folder.Path());
  std::multiset<std::string> stored;
  server->Edit([&](World& world) {
    for (const int each : world.store.Uids()) stored.insert(world.store.Find(each)->player.nickname);
  });
  // Both stored names now compare as equal, yet neither may be lost or altered when the file is
  // brought up to date.
  EXPECT_EQ(stored.count("TakenName") + stored.count("takenname"), 2u);
  EXPECT_EQ(change("TAKENname"), kRefused);
  EXPECT_EQ(change("ｶﾝﾀﾑ星"), kSuccess) << "the player's own name, in another width";
}

TEST_F(LocalServer, TurnsAwayAnOldBuildWithTheLink) {
  server->Edit([](World& world) { world.store.Shared<server::Switches>().link = "https://example.org/new"; });
  const Json reply = Post("login/get_patch_list.php", "ver=126&build_version=v126");
  EXPECT_EQ(reply["ret"].Int(), kTooOld);
  EXPECT_EQ(reply["link"].Text(), "https://example.org/new");
  EXPECT_EQ(Signed(kSync, "ver=126&mode=player")["ret"].Int(), kTooOld);
  // A version that cannot be read is a malformed request and refused as such, not taken for an old
  // build.
  EXPECT_EQ(Ret("login/get_patch_list.php", "ver=new&build_version=v126"), kRefused);
}

TEST_F(LocalServer, ANewcomerHasWhatTheTutorialNeedsAndItsStepOnlyRises) {
  JoinAsNewcomer();
  const Json player = Sync("player");
  // The fallback "absent" would come back if the member were missing, so an empty text proves that
  // it was sent.
  EXPECT_EQ(player["nickname"].Text("absent"), "");
  EXPECT_GE(player["bc"].Int(), 30);
  EXPECT_EQ(player["t1"].Text(), "1;-1;-1;-1;-1");
  EXPECT_FALSE(player.Has("instanceid") || player.Has("vipexpiry"));
  EXPECT_EQ(Sync("pet").Dump(), R"(["1;1;0;0;-1;0;245;1;0;0;0"])");
  EXPECT_EQ(Sync("mail").At(0)["loot"].Text(), R"({"gold":2000})");
  EXPECT_EQ(Sync("friend")["list"].Size(), 0u);

  Signed("user/change_nickname.php", "nickname=%E6%98%9F%E5%A1%B5a%3Fb");
  // The late step 3 is answered with success like any other but must not pull the stored step back
  // from 5.
  for (const char* step : {"step=5", "step=3"}) EXPECT_EQ(Ret("tut/step_complete.php", step), kSuccess);
  EXPECT_EQ(Sync("player")["nickname"].Text(), "星塵a?b");
  EXPECT_EQ(Sync("player")["tutstep"].Int(), 5);
}

TEST_F(LocalServer, KeepsTheTutorialsPremiumCurrencyForItsHeroDraw) {
  JoinAsNewcomer();
  // Spent stamina and an open battle give the purchases below something to act on, so that the
  // tutorial is their only hindrance. The last line shows that they go through once it has passed.
  Edit([](World&, Account& account) {
    account.player.energy = 0;
    account.player.instanceid = "normal_000_3";
  });
  const std::vector<std::pair<std::string, std::string>> purchases{
      {"shop/buy_energy.php", ""},    {"shop/buy_pet_bag.php", ""},       {"pvp/buyArenaTimes.php", ""},
      {"user/continue_game.php", ""}, {"shop/draw_fate.php", "mode=bc1"}, {"shop/draw_pet.php", "mode=bc10"}};
  // Both an early step and the very step of the hero draw are tried: even there only the single
  // draw of a hero may use the currency.
  for (const int step : {TUT_STEP::WELCOME1, TUT_STEP::DRAW_HERO}) {
    Edit([=](World&, Account& account) { account.tutstep = step; });
    for (const auto& [path, fields] : purchases) {
      const Json reply = Signed(path, fields);
      EXPECT_EQ(reply["ret"].Int(), kRefused) << step << " " << path;
      EXPECT_EQ(reply["reason"].Text(), "bc_kept_for_tutorial_draw") << step << " " << path;
    }
  }
  // Twelve refused purchases have not touched the 30 that the draw needs.
  EXPECT_EQ(Sync("player")["bc"].Int(), 30);

  EXPECT_EQ(Ret("shop/draw_pet.php", "mode=bc1"), kSuccess);
  // Enough currency for all the purchases, which are free to run now that the draw has been made.
  Edit([](World&, Account& account) { account.player.bc = 1000; });
  for (const auto& [path, fields] : purchases) EXPECT_EQ(Ret(path, fields), kSuccess) << path;
}

TEST_F(LocalServer, EachDayGivesOneStampAndFreshCounters) {
  JoinAsNewcomer();
  // The mark stands beside `data`, so the whole reply is searched and not what `Sync` returns. The
  // sync itself takes the day's stamp, so asking twice on one day gives true only once.
  const auto isNewDay = [&] { return Signed(kSync, "mode=player").Has("newday"); };
  const auto stamps = [&] { return Sync("countdown")["stamp_info"]["stamp"].Size(); };
  EXPECT_TRUE(isNewDay());
  Edit([](World&, Account& account) {
    account.player.energy = 0;
    account.pvp.today.arena_times = 0;
    // The first number is the plays in all and the second those of today. The activity with a
    // daily limit must report 2 and the other 7.
    account.plays = {{"activity_001_1", {7, 2}}, {"activity_003_1", {7, 2}}};
  });
  // The last second of the day: the hours since noon have filled the stamina up to 20, but no new
  // day has begun.
  now = platform::FromLocal({2031, 3, 1, 23, 59, 59});
  EXPECT_FALSE(isNewDay());
  EXPECT_EQ(Sync("player")["energy"].Int(), 20);
  EXPECT_EQ(Sync("activity")["record"]["activity_001_1"]["current_times"].Int(), 2) << "its limit is a daily one";
  EXPECT_EQ(Sync("activity")["record"]["activity_003_1"]["current_times"].Int(), 7);

  // One second more and it is midnight, when the stamp, the day's mail and the daily counters are
  // due.
  now += 1;
  EXPECT_TRUE(isNewDay());
  EXPECT_EQ(stamps(), 2u);
  EXPECT_EQ(Sync("mail").Size(), 2u);
  EXPECT_EQ(Signed("user/get_pvp_data.php")["data"]["arena_times"].Int(), 10);
  EXPECT_EQ(Sync("activity")["record"]["activity_001_1"]["current_times"].Int(), 0);

  EXPECT_EQ(Sync("countdown")["count_down"]["enddate"].Text(), "2031-03-04");
  // The first event ended on the 4th, so a new one starts today. Its card is still empty because
  // only the countdown has been synced, not the player, which is what gives a stamp.
  now = platform::FromLocal({2031, 3, 5});
  EXPECT_EQ(Sync("countdown")["count_down"]["startdate"].Text(), "2031-03-05");
  EXPECT_EQ(stamps(), 0u);
}

TEST_F(LocalServer, EveryStampEventFitsTheCardWithAnAwardOnEachDay) {
  const auto expectEveryEventFits = [&] {
    // Goes over more than a year in steps of three days. The day number runs far past the end of
    // March and relies on `FromLocal` to carry it into later months.
    for (int day = 0; day < 400; day += 3) {
      now = platform::FromLocal({2031, 3, 1 + day, 12});
      const Json card = Sync("countdown")["count_down"];
      const auto date = [&](const char* edge) { return utils::parseDate(card[edge].Text(), 0); };
      // Both dates count, hence the 1: from the 1st to the 4th is a difference of 3 and an event
      // of 4 days. Rounding takes up the hour that a change of the clocks adds or removes.
      const long days = std::lround(static_cast<double>(date("enddate") - date("startdate")) / 86400) + 1;
      SCOPED_TRACE(card["startdate"].Text());
      EXPECT_LE(date("startdate"), now);
      // `enddate` reads as the midnight at which the last day begins, so a day is added to reach
      // its end.
      EXPECT_GT(date("enddate") + 86400, now);
      EXPECT_LE(days, utils::kStampCardDays);
      for (long each = 1; each <= days; ++each) EXPECT_TRUE(card["award"].Has(std::to_string(each))) << each;
    }
  };
  JoinAsVeteran();
  expectEveryEventFits();

  // An event that is longer than the card is cut to it.
  Json awards;
  // All forty days get an award, so that a gap in the awards cannot be what shortens the event.
  for (int day = 1; day <= 40; ++day) awards.Set(std::to_string(day), Json::Object({{"gold", day}}));
  const Json longer = Json::Object({{"from", -3}, {"days", 40}, {"award", awards}});
  platform::Directory(folder.Path()).Write("patches/v128/server/stamps.json", longer.Dump());
  // The loop above has moved the clock on by more than a year, so it is set back. The server is
  // then started anew to take up the stamps file just written.
  now = platform::FromLocal({2031, 3, 1, 12});
  Start({});
  JoinAsVeteran();
  EXPECT_EQ(Sync("countdown")["count_down"]["enddate"].Text(), "2031-03-12");
  expectEveryEventFits();
}

TEST_F(LocalServer, EventsNeverRunOutAndOneThatHasEndedIsSentForADay) {
  JoinAsVeteran();
  const auto time = [](const Json& activity, const char* edge) {
    return utils::parseDateTime(activity["validTime"][edge].Text(), 0);
  };
  std::set<std::string> seen;
  // Daily through the first month, to meet the starts and ends of events, then in steps of 37 days
  // up to some three years.
  for (int day = -3; day < 1000; day += day < 30 ? 1 : 37) {
    now = platform::FromLocal({2031, 3, 1 + day, 8});
    const Json activities = Sync("activity");
    EXPECT_LE(time(activities["other_activity"]["drawpet"], "start"), now) << day;
    EXPECT_GT(time(activities["other_activity"]["drawpet"], "end"), now) << day;
    EXPECT_GE(activities["instance_activity"].Size(), 3u);
    for (const auto& [id, activity] : activities["instance_activity"].Members()) {
      const auto start = time(activity, "start"), end = time(activity, "end");
      // An event that is over may still be sent, but only until a day after its end.
      EXPECT_GT(end, now - utils::kSecondsPerDay) << id << day;
      const char* stage = now < start ? "coming" : now < end ? "running" : "ended";
      seen.insert(fmt::format("{} {}", utils::InstanceType(id), stage));
    }
  }
  // Makes sure that the days chosen really met all three stages for both types of stage; otherwise
  // the checks in the loop could pass without having seen an ended event.
  EXPECT_THAT(seen, testing::IsSupersetOf({"normal coming", "normal running", "normal ended", "activity coming",
                                           "activity running", "activity ended"}));
}

TEST_F(LocalServer, SendsNewsOnlyWhenTheClientLacksIt) {
  JoinAsVeteran();
  const Json fresh = Signed(kSync, "mode=serversetting&param=0;0;Linux")["data"];
  EXPECT_THAT(fresh["bar_content"].Text(), testing::HasSubstr("\n"));
  // Sends back the news bar's version that was just received as the second part. The first part is
  // still 0, so the announcement comes again while the bar is left out.
  const Json held = Signed(kSync, "mode=serversetting&param=0;" + fresh["bar_version"].Text() + ";Linux")["data"];
  EXPECT_TRUE(held.Has("annoucement"));
  EXPECT_FALSE(held.Has("bar_version"));
}

TEST_F(LocalServer, HelpersAreStrangersWithAHeroAndFriendsMayBeGone) {
  JoinAsVeteran();
  Edit([](World& world, Account& account) {
    account.friends = {1, 2, 3};
    // Friend 1 helped five seconds ago and friend 2 more than eleven days ago. Only the first
    // still counts as used.
    account.borrowed = {{1, world.now - 5}, {2, world.now - 999999}};
    // Friend 3 is removed from the store but stays in the list of friends, so the sync has to mark
    // the entry as deleted instead of failing on it.
    world.store.Delete(3);
  });
  const Json friends = Sync("friend");
  EXPECT_EQ(friends["used"].Text(), "1");
  EXPECT_FALSE(friends["list"].At(0).Has("deleted"));
  EXPECT_TRUE(friends["list"].At(2)["deleted"].IsSet());
  // The helpers are drawn at random, so one reply proves little; forty make it likely that a
  // friend or the player would turn up if they were not left out.
  for (int round = 0; round < 40; ++round) {
    const Json helpers = Signed("user/get_random_helper.php")["data"];
    ASSERT_GE(helpers.Size(), 3u);
    for (const Json& entry : helpers.Items()) {
      const auto helper = protocol::DecodeReply<protocol::AllyEntry>(entry).ToAlly();
      EXPECT_THAT((std::array{1, 2, 3, uid}), Not(Contains(helper.uid)));
      EXPECT_TRUE(helper.HasHero());
    }
  }
}

TEST_F(LocalServer, ItsPlayersOwnOnlyWhatTheDataKnows) {
  JoinAsVeteran();
  Edit([](World& world, Account&) {
    for (const int each : world.store.Uids()) {
      const Account& account = *world.store.Find(each);
      EXPECT_TRUE(world.data.PvPRanks().contains(account.player.pvp_rank)) << each;
      for (const auto& [petUid, pet] : account.pets) {
        EXPECT_TRUE(world.data.Pets().contains(pet.petid)) << each;
        // A hero need not hold a card, so the card's id is only looked up when there is one.
        EXPECT_TRUE(!pet.HaveFate() || world.data.Fates().contains(pet.fateid)) << each;
      }
    }
  });
}

TEST_F(LocalServer, ReadsTheHeldVersionAsTheGameDoesAndServesOnlyFoldersNamedForAVersion) {
  platform::Directory files(folder.Path());
  // Only the first two are folder names that the server takes for a version. "129" lacks the
  // letter and "v1.30" has a dot, so neither is offered, although both would be newer.
  for (const char* version : {"v128", "v1000", "129", "v1.30"}) {
    files.Write(fmt::format("patches/{}/repository/a.json", version), version);
  }
  // The version that the client holds may be spelled in any of these ways and means 128 each time,
  // so only v1000 is left to fetch.
  for (const char* held : {"v128", "v1.28", "128"}) {
    EXPECT_EQ(Post("login/get_patch_list.php", fmt::format("ver=127&build_version={}", held))["path"].Dump(),
              R"([["http://host/patches/v1000/","v1000"]])")
        << held;
  }
  EXPECT_EQ(Get("http://host/patches/1000/list.txt").status, 404);
}

TEST_F(LocalServer, ServesNewerPatchesInOrderAndNothingOutsideThem) {
  platform::Directory files(folder.Path());
  // A file next to the patches folder that the paths with dots below try to reach.
  files.Write("secret_key", "hidden");
  for (const char* version : {"v127", "v1000", "v128"}) {
    files.Write(fmt::format("patches/{}/repository/a.json", version), version);
  }
  files.Write("patches/v128/resource/b c.png", "picture");
  // Versions go by number: as text, v1000 would come before v128. The version already held, v127,
  // is not in the list.
  EXPECT_EQ(Post("login/get_patch_list.php", "ver=127&build_version=v127")["path"].Dump(),
            R"([["http://host/patches/v128/","v128"],["http://host/patches/v1000/","v1000"]])");
  EXPECT_EQ(Get("http://host/patches/v128/list.txt").body, "repository/a.json;resource/b c.png");
  // A name from the list goes behind "resource/", so "resource/b c.png" is asked for with that
  // word twice and its space escaped.
  EXPECT_EQ(Get("http://host/patches/v128/resource/resource/b%20c.png").body, "picture");
  // The way out is tried with plain dots, with escaped ones and straight from the patches folder.
  // An unknown version and an empty path have to end in the same 404.
  for (const char* path : {"v128/resource/../../secret_key", "v128/resource/%2e%2e/%2e%2e/secret_key", "../secret_key",
                           "v129/list.txt", ""}) {
    EXPECT_EQ(Get(std::string("http://host/patches/") + path).status, 404) << path;
  }
}

TEST_F(LocalServer, ItsStateIsPrivateAndSurvivesARestart) {
  Start(folder.Path());
  JoinAsVeteran();
  // Fills the inbox, so that the comparison covers mails too; the size check further down makes
  // sure that it did.
  Edit(server::StockInbox);
  const auto everything = [&] {
    return Json::Array({Sync("player"), Sync("pet"), Sync("fate"), Sync("mail"), Sync("fragment"), Sync("friend"),
                        Sync("friendrequest"), Sync("countdown"), Sync("activity")});
  };
  const Json before = everything();
  ASSERT_GE(before.At(3).Size(), 10u);
  Start(folder.Path());
  EXPECT_EQ(everything().Dump(), before.Dump());
  // Two calls on the same folder must give the same key, or devices could no longer prove
  // themselves after a restart.
  EXPECT_EQ(server::SecretKey(folder.Path()), server::SecretKey(folder.Path()));
  // Goes through every file that the server left in its folder, whatever its name, so a new kind
  // of file falls under the same rule.
  for (const auto& file : fs::directory_iterator(folder.Path())) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file.path();
  }
}

TEST_F(LocalServer, DamageIsLoggedAsAFaultAndRefusedSoThatTheGameDoesNotAskAgain) {
  constexpr std::string_view kMark = "\"DAMAGED-RECORD\"";
  platform::log::Capture log;
  const fs::path file = folder.Path() / "server.sqlite";
  Start(folder.Path());
  JoinAsVeteran();
  // Strips the quotes from the mark, since the record's writer puts its own around the name.
  Edit([&](World&, Account& account) { account.player.nickname = std::string(kMark.substr(1, kMark.size() - 2)); });
  server.reset();
  // Only the record holds the name in quotes; a brace in place of the first one leaves it unreadable.
  std::string bytes = platform::Directory(folder.Path()).Read("server.sqlite").value();
  ASSERT_NE(bytes.find(kMark), std::string::npos);
  // One byte for one byte: the file keeps its length and layout, so the database still opens and
  // only this record fails to parse.
  bytes[bytes.find(kMark)] = '}';
  platform::Directory(folder.Path()).Write("server.sqlite", bytes);

  // The session from before the restart is used on purpose. The reply must carry the reason, and
  // exactly one warning must name the operation.
  const auto expectRefusedAndLogged = [&](std::string_view what) {
    const Json reply = Signed(kSync, "mode=player");
    EXPECT_EQ(reply["ret"].Int(), kRefused) << what;
    EXPECT_EQ(reply["reason"].Text(), "server_data_damaged") << what;
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("synchronize_data"))) << what;
  };
  Start(folder.Path());
  expectRefusedAndLogged("a damaged record");
  EXPECT_EQ(Register("tablet")["ret"].Int(), kSuccess) << "the other records are sound";
  // SQLite's header alone takes 100 bytes, so with 50 left no record can be read. The file is cut
  // while the server has it open.
  fs::resize_file(file, 50);
  expectRefusedAndLogged("a damaged file");
}

TEST_F(LocalServer, AStoredMemberOfAnotherKindIsLoggedWithTheAccountAndTheMember) {
  platform::log::Capture log;
  Start(folder.Path());
  JoinAsVeteran();
  Edit([&](World&, Account& account) { account.player.vtusername = "MISTYPED"; });
  server.reset();
  // A list of the same length in place of the text, so that the database stays sound.
  std::string bytes = platform::Directory(folder.Path()).Read("server.sqlite").value();
  const std::size_t at = bytes.find("\"MISTYPED\"");
  ASSERT_NE(at, std::string::npos);
  // Both texts are ten bytes long with their quotes or brackets. The record stays valid JSON, but
  // the member now holds a list where a text belongs.
  bytes.replace(at, 10, "[1,2,3,45]");
  platform::Directory(folder.Path()).Write("server.sqlite", bytes);

  Start(folder.Path());
  const Json reply = Signed(kSync, "mode=player");
  EXPECT_EQ(reply["ret"].Int(), kSuccess);
  // The member that cannot be read falls back to its default, where a record that cannot be parsed
  // at all is refused.
  EXPECT_EQ(reply["data"]["vtusername"].Text(), "");
  EXPECT_EQ(reply["data"]["nickname"].Text(), "星弦老手") << "the rest of the record stands";
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(AllOf(HasSubstr("account "), HasSubstr("player.vtusername"))));
}

TEST_F(LocalServer, AnswersOverRealHttp) {
  const server::Listener listener(*server);
  const auto transport = platform::MakeHttpTransport();
  // The transport works in the background, so the helper asks once a millisecond until the
  // response is there.
  const auto send = [&](const platform::HttpRequest& request) {
    const auto transfer = transport->Start(request);
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
      if (const auto response = transfer->Poll()) return *response;
    }
  };
  // The zero byte in the middle shows whether the body is carried by its length or cut off like a
  // C string.
  platform::Directory(folder.Path()).Write("patches/v128/ui/a.png", std::string("a\0b", 3));
  // The fields that matter come after 20000 filler bytes, so a body that was read only in part
  // would lose them and be refused.
  const auto list = send({.method = "POST",
                          .url = listener.Address() + "/vtmob_ios127/login/get_patch_list.php",
                          .body = "filler=" + std::string(20000, 'x') + "&ver=127&build_version=v127"});
  // The address in the reply is used as it stands for the next request, so it must lead back to
  // the listener's own port.
  const std::string base = Json::Parse(list.body).value()["path"].At(0).At(0).Text();
  EXPECT_EQ(send({.url = base + "resource/ui/a.png"}).body, std::string("a\0b", 3));
  EXPECT_THAT(send({.url = listener.Address() + "/VTM/mobile/news_list.aspx?42"}).body, testing::HasSubstr("<h2>"));
  EXPECT_EQ(send({.url = listener.Address() + "/"}).status, 404);

  const int port = std::stoi(listener.Address().substr(listener.Address().rfind(':') + 1));
  // The port is still held by the first listener, and a second one must say so by throwing instead
  // of starting without a port.
  EXPECT_THROW(server::Listener(*server, "127.0.0.1", port), std::runtime_error);
}

TEST(SharedKey, AGameThatTalksToAnotherServerIsToldAtOnceWhenTheKeyIsMissingAndHowToSetIt) {
  constexpr const char* kVariable = "ORBFATE_SECRET_KEY";
  const char* given = std::getenv(kVariable);
  // A copy is kept because the pointer from `getenv` may no longer hold once the variable is
  // changed.
  const std::optional<std::string> kept = given ? std::optional<std::string>(given) : std::nullopt;
  platform::log::Capture log;
  const platform::TemporaryDirectory folder;
  // Returns the key together with what was written to standard error. An empty address stands for
  // the game's own server.
  const auto keyFor = [&](std::string_view address) {
    testing::internal::CaptureStderr();
    const std::string key =
        address.empty() ? server::SecretKey(folder.Path()) : server::KeyForServerAt(address, folder.Path());
    return std::pair(key, testing::internal::GetCapturedStderr());
  };

  unsetenv(kVariable);
  const auto [made, said] = keyFor("http://elsewhere:8470");
  EXPECT_THAT(said, AllOf(HasSubstr("http://elsewhere:8470"), HasSubstr("export ORBFATE_SECRET_KEY=")));
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("export ORBFATE_SECRET_KEY=")));
  // The first call made a key in the folder, and the folder's own server must get that same key or
  // the two would not agree.
  EXPECT_EQ(keyFor("").first, made) << "the game's own server has the key of the folder";
  EXPECT_EQ(keyFor("").second, "");

  setenv(kVariable, "choose-1", 1);
  EXPECT_EQ(keyFor("http://elsewhere:8470"), std::pair(std::string("choose-1"), std::string()));
  EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
  // Puts the variable back as it was found, since the environment is shared with the other tests
  // of the process.
  kept ? setenv(kVariable, kept->c_str(), 1) : unsetenv(kVariable);
}

}  // namespace

TEST(StoredAccount, AFileThatAnEarlierBuildWroteLoadsAndItsMembersAreWrittenAgainAsTheyWere) {
  // The player record, a hero and a card as the server kept them before its player record was declared.
  const std::string player =
      R"({"bagexpand":1,"bc":3000000000,"energy":9,"energyupdatetime":1900000000,"exp":40,)"
      R"("fateexpand":2,"fp":3,"friendexpand":4,"gold":12,"highest_normal":102,)"
      R"("instanceid":"normal_001_2","level":7,"mobilepoint":5,"nickname":"老玩家","pvp_rank":2,)"
      R"("teams":[[5,-1,-1,-1,-1],[],[],[],[]],"unlinkmobiletxid":"x","vipexpiry":null,)"
      R"("vteventpoint":6,"vtlinkstatus":1,"vtusername":"v"})";
  const auto old = platform::Json::Parse(R"({"player":)" + player +
                                         R"(,"pets":{"5":"5;7;40;1;-1;0;23;2;1;2;3"},"fates":{"6":"6;12;40;1"}})");
  ASSERT_TRUE(old);
  const server::Account account = server::archive::As<server::Account>(*old);
  EXPECT_EQ(account.player.bc, 3'000'000'000);
  EXPECT_EQ(account.player.nickname, "老玩家");
  EXPECT_EQ(account.player.energyupdatetime, 1'900'000'000);
  EXPECT_EQ(account.player.teams[0], (utils::Team{5, -1, -1, -1, -1}));
  EXPECT_EQ(account.player.vtusername, "v");
  // From the text "5;7;40;1;-1;0;23;2;1;2;3": uid 5, level 7, 40 experience, locked, then hero 23
  // at skill level 2 with the three bonuses 1, 2 and 3.
  EXPECT_EQ(account.pets.at(5), (utils::PetInstance{.petid = 23,
                                                    .uid = 5,
                                                    .exp = 40,
                                                    .level = 7,
                                                    .locked = true,
                                                    .skilllevel = 2,
                                                    .atk_bo = 1,
                                                    .hp_bo = 2,
                                                    .reg_bo = 3}));
  EXPECT_EQ(account.fates.at(6), (utils::FateInstance{.uid = 6, .fateid = 12, .exp = 40, .locked = true}));
  // Every member of the old file is written again as it was, and a member that came later takes its default.
  const platform::Json written = server::archive::Write(account);
  const platform::Json fresh = server::archive::Write(server::Account{});
  // Goes both ways. Each old member must be in the new record unchanged, and each member that only
  // the new record has must equal the one of an empty account.
  for (const char* record : {"player", "pets", "fates"}) {
    const platform::Json& kept = (*old)[record];
    for (const auto& [name, value] : kept.Members()) {
      EXPECT_EQ(written[record][name].Dump(), value.Dump()) << record << "." << name;
    }
    for (const auto& [name, value] : written[record].Members()) {
      if (!kept.Has(name)) {
        EXPECT_EQ(value.Dump(), fresh[record][name].Dump()) << record << "." << name;
      }
    }
  }
}

TEST(StoredAccount, TheRestOfAnAccountThatAnEarlierBuildWroteLoadsAndIsWrittenAgainAsItWas) {
  // Every other member under the name that the server gave it by hand, and an attack on the player's position as its
  // replay went then.
  const std::string defence =
      R"({"result":{"honor_gain":10,"new_rank":3,"winner":2},)"
      R"("setting":{"damageModifier":0.8,"extraHP":0,"healModifier":0.5,"hpModifier":1,"retaliateModifier":0.5,)"
      R"("seed":77,"singleSkillModifier":0.7,"skillModifier":0.6},)"
      R"("team1":{"atk_up_times":1,"nickname":"來襲","pets":[{"atk_bo":1,"fateid":-1,"hp_bo":2,"petid":23,"petlevel":9,)"
      R"("reg_bo":3,"skilllevel":2}],"pvp_rank":4},)"
      R"("team2":{"atk_up_times":0,"nickname":"守方","pets":[{"atk_bo":0,"fateid":12,"hp_bo":0,"petid":245,"petlevel":30,)"
      R"("reg_bo":0,"skilllevel":1}],"pvp_rank":2}})";
  const std::string old =
      R"({"battle":{"coinFactor":1.5,"drops":["coin^50"],"fp":10,"setup":"s"},"borrowed":{"8":1900000000},)"
      R"("code":41,"credential":"c","day":20000,"email":"e@x","friends":[8,9],"kind":1,"lastItemUid":12,"leader":5,)"
      R"("mails":{"11":{"content":"#mail_title","gift":{"bc":1,"ep":2,"fate":[12],"fp":3,"fragment":{"P23":4},)"
      R"("gold":5,"pet":[23],"special_draw":"pet","stamina":6,"vtreward":true},"params":"p"}},)"
      R"("plays":{"normal_001_1":{"today":1,"total":3}},)"
      R"("pvp":{"bc_box":7,"collected_award":[1,3],"defences":{"2":)" +
      defence +
      R"(},"honor":8,"team":[5,-1],"today":{"arena_buy_times":1,"arena_times":9,"atk_up_times":2,"ladder_times":4,)"
      R"("pvp_bc_collected":true},"total_count":6,"win_count":5,"win_point":3},)"
      R"("requests":[10],"stampCard":{"day":20000,"event":3,"stamps":["1","b"]},"tutstep":99,"user":"alice"})";
  const auto file = platform::Json::Parse(old);
  ASSERT_TRUE(file);
  const server::Account account = server::archive::As<server::Account>(*file);
  EXPECT_EQ(account.kind, server::AccountKind::Named);
  const server::Gift& gift = account.mails.at(11).gift;
  EXPECT_EQ(gift.fragment.at("P23"), 4);
  EXPECT_EQ(gift.pet, std::vector<int>{23});
  EXPECT_TRUE(gift.vtreward);
  EXPECT_EQ(account.pvp.today.arena_times, 9);
  EXPECT_EQ(account.pvp.collected_award, (std::set<int>{1, 3}));
  EXPECT_EQ(account.plays.at("normal_001_1").total, 3);

  // The account holds the replay as plain JSON under the day's or attack's key 2; it is decoded
  // here as the game reads it, and encoding it again must give the same text.
  const auto replay = protocol::DecodeReply<protocol::DefenceReplay>(account.pvp.defences.at(2));
  EXPECT_EQ(replay.team1.nickname, "來襲");
  EXPECT_EQ(replay.team1.pets.at(0).petlevel, 9);
  EXPECT_EQ(replay.team2.pets.at(0).fateid, 12);
  ASSERT_TRUE(replay.setting);
  EXPECT_EQ(replay.setting->seed, 77);
  EXPECT_EQ(protocol::EncodeReply(replay).Dump(), defence);

  const platform::Json written = server::archive::Write(account);
  // Compares member by member, so a failure names the one that changed. Members that only the new
  // record has are not looked at here.
  for (const auto& [name, value] : file->Members()) {
    EXPECT_EQ(written[name].Dump(), value.Dump()) << name;
  }
}
