// The game-server client: one request at a time, retries, return codes and the session's renewal.

#include <map>
#include <set>

#include "core/httpHandler/Post.hpp"
#include "protocol/Form.hpp"
#include "protocol/Operations.hpp"
#include "tests/core/CoreFixture.hpp"

namespace test {
namespace {

/// Whether the request client can post the operation: the device's registration, which goes as JSON, cannot.
template <class Op>
concept Postable = requires(core::HttpHandler& http, typename Op::Request request) {
  // A call inside a requires expression is only checked, never run, so a request that Post cannot
  // take makes the concept false instead of stopping the build.
  core::Post<Op>(
      http, [] { return protocol::Signed{}; }, request);
};
static_assert(Postable<protocol::LockPet> && Postable<protocol::EasyLogIn> && !Postable<protocol::RegisterDevice>);

// Adds a signed request and a record of its outcome to the fixture. A test sets the answers,
// sends, lets time pass with Wait and then compares sent_, shell_ and heard_.
class ServerClient : public CoreFixture {
 protected:
  ServerClient() { LogIn(); }

  // Returns whether the client took the request; a busy client returns false. The callback copies
  // path because it runs later, inside Wait, when this call has long returned. It records the bare
  // path for a success and adds "lost" or "refused" otherwise.
  bool Send(const std::string& path = "shop/buy.php", bool alwaysRetry = false) {
    const auto hear = [this, path](const core::RawReply& reply) {
      heard_.push_back(path + (reply.Succeeded() ? "" : reply.IsLost() ? " lost" : " refused"));
    };
    return Http().SendRequest(path, SignedBody(), hear, alwaysRetry);
  }
  std::string SignedBody(std::string_view more = {}) {
    return protocol::EncodeForm(Local().Session()) + std::string(more);
  }
  void GoOffline() {
    // An empty response stands for a post that got no answer, which the client retries. A reply
    // that arrives but cannot be read is not retried.
    answer_ = [](const HttpRequest&) { return HttpResponse(); };
  }

  std::vector<std::string> heard_;
};

// The callback of the first request sends "next" at once, so the client must already be free by
// then. The dropped caller is told after "next" has finished too, which is why its entry comes
// second.
TEST_F(ServerClient, DropsARequestWhileBusyTellsItsCallerOnceFreeAndIsFreeInsideTheCallback) {
  // The escapes, the plus sign and the bare semicolon must reach the server byte for byte;
  // encoding the form a second time would change them.
  const std::string form = "uid=7&name=%E6%98%9F+%26&pets=1;-1";
  EXPECT_TRUE(Http().SendRequest("a/b.php", form, [this](const core::RawReply&) { EXPECT_TRUE(Send("next")); }));
  EXPECT_FALSE(Send("dropped"));
  EXPECT_TRUE(shell_.waiting);
  Wait();
  EXPECT_EQ(sent_.at(0).url, "http://host/vtmob_ios127/a/b.php");
  EXPECT_EQ(sent_.at(0).body, "uid=7&name=%E6%98%9F+%26&pets=1;-1");
  EXPECT_THAT(heard_, ElementsAre("next", "dropped lost"));
  EXPECT_FALSE(shell_.waiting);
}

// The posts go out at 0, 1, 2 and 3 seconds, so three have left after 2.5 seconds, and the notice
// follows the fourth. With alwaysRetry there is no such end: 9.5 seconds give ten posts, at 0 to 9
// seconds, and no notice.
TEST_F(ServerClient, PostsFourTimesASecondApartUnlessToldNeverToGiveUp) {
  GoOffline();
  Send();
  Wait(2500);
  EXPECT_EQ(sent_.size(), 3u);
  EXPECT_FALSE(Send("dropped", true)) << "the wait before a retry counts as busy";
  Wait(9000);
  EXPECT_EQ(TakeSent().size(), 4u);
  EXPECT_THAT(shell_.Take(), ElementsAre("network"));

  Send("report", true);
  Wait(9500);
  EXPECT_EQ(sent_.size(), 10u);
  // The eleventh post, at 10 seconds, meets this answer. A return code of 5 is a refusal the
  // caller hears about, so no notice is shown for it.
  AnswerWith(R"({"ret":"5"})");
  Wait(1500);
  EXPECT_THAT(heard_, ElementsAre("shop/buy.php lost", "dropped lost", "report refused"));
  EXPECT_THAT(shell_.Take(), IsEmpty());
}

TEST_F(ServerClient, NoTwoDevicesShareARequestKeyAndARetryKeepsItsOwn) {
  // A server that knows a repeat by its key alone, and hears nothing of the first post.
  std::map<std::string, std::string> firstReplies;
  bool reachable = false;
  answer_ = [&](const HttpRequest& request) {
    // The first post gets no answer and each later one does, so the first send needs one retry.
    if (!std::exchange(reachable, true)) return HttpResponse();
    const std::string reply = fmt::format(R"({{"ret":1,"uid":{}}})", Field(request, "uid"));
    // try_emplace keeps the reply stored first under a key. If the second device reused the first
    // one's key, it would be handed the reply with the other player's uid.
    return HttpResponse{200, firstReplies.try_emplace(request.headers.at(0).second, reply).first->second};
  };
  std::vector<int> heard;
  const auto send = [&] {
    Http().SendRequest("shop/buy.php", SignedBody(),
                       [&](const core::RawReply& reply) { heard.push_back(reply["uid"].Int()); });
    Wait(1500);
  };
  send();
  // Another device, started in the same second with the same seed.
  Start();
  LogIn(kUser + 1);
  send();
  send();
  EXPECT_THAT(heard, ElementsAre(kUser, kUser + 1, kUser + 1));

  // Two posts for the first send, the lost one and its retry, and one for each of the other two.
  ASSERT_EQ(sent_.size(), 4u);
  std::set<std::string> keys;
  for (const HttpRequest& request : sent_) {
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.headers[0].first, "Idempotency-Key");
    EXPECT_THAT(request.headers[0].second, testing::MatchesRegex("[0-9a-f]{32}"));
    keys.insert(request.headers[0].second);
  }
  EXPECT_EQ(keys.size(), 3u) << "the retry has the first post's key";
  EXPECT_EQ(sent_[0].headers, sent_[1].headers);
}

// The key belongs to the operation, not to the post. An unreadable reply, lost posts or a new
// login leave it alone, while a success or a refusal ends it. Otherwise a purchase whose outcome
// is unknown could be carried out twice, or a deliberate second purchase be taken for a repeat.
TEST_F(ServerClient, AnOperationKeepsItsKeyUntilAReplyToItIsRead) {
  struct Step {
    // Tells what happened before this step; reply is what the step itself receives.
    std::string why;
    int item;
    /// Empty: every post is lost.
    std::string reply;
    bool renewFirst = false;
  };
  const std::vector<Step> steps{{"the first post", 1, "<html>"},
                                {"sent again after a reply that was not JSON", 1, ""},
                                {"sent again after the retries, and after a new login", 1, R"({"ret":1})", true},
                                {"sent again after a success", 1, R"({"ret":5})"},
                                {"sent again after a refusal", 1, "<html>"},
                                {"another operation", 2, "<html>"},
                                {"the first one after another", 1, R"({"ret":1})"}};
  std::vector<std::string> keys, hashes;
  for (const Step& step : steps) {
    if (step.renewFirst) {
      AnswerWith(R"({"ret":1})");
      Http().UpdatePubCode();
      Wait();
      EXPECT_NE(sent_.back().headers.at(0).second, keys.back()) << "the new login has a key of its own";
      sent_.clear();
    }
    step.reply.empty() ? GoOffline() : AnswerWith(step.reply);
    Http().SendRequest("shop/buy.php", SignedBody(fmt::format("&item={}", step.item)));
    // Longer than the three seconds that four lost posts take, so the client is free again before
    // the next step.
    Wait(5000);
    shell_.Take();
    ASSERT_FALSE(sent_.empty()) << step.why;
    for (const HttpRequest& post : sent_) EXPECT_EQ(post.headers, sent_.front().headers) << step.why;
    keys.push_back(sent_.front().headers.at(0).second);
    hashes.push_back(Field(sent_.front(), "pwd"));
    sent_.clear();
  }
  EXPECT_EQ(keys[1], keys[0]);
  EXPECT_EQ(keys[2], keys[0]);
  // The new login changed the signature in the body, so the equal keys above show that the
  // signature plays no part in choosing a key.
  EXPECT_NE(hashes[2], hashes[0]);
  // Compares keys 2 to 5, four of the seven. The first two repeat key 2 and the last repeats key
  // 4, so both ends are left out.
  EXPECT_EQ(std::set(keys.begin() + 2, keys.end() - 1).size(), keys.size() - 3) << "every other step takes a new key";
  EXPECT_EQ(keys[6], keys[4]) << "an operation keeps its key through another one in between";
}

TEST_F(ServerClient, AwaitsTheReplyOfAnOperationThatWentOutUntilItIsReadWhateverTheSessionsHash) {
  const auto awaits = [this](std::string_view path, int item) {
    // Signs the body with the session of the moment, so after a renewal the same operation is
    // asked about with a different hash.
    return Http().AwaitsReply(path, SignedBody(fmt::format("&item={}", item)));
  };
  const auto send = [this](int item, const std::string& reply) {
    AnswerWith(reply);
    Http().SendRequest("shop/buy.php", SignedBody(fmt::format("&item={}", item)));
    Wait(5000);
    shell_.Take();
  };
  EXPECT_FALSE(awaits("shop/buy.php", 1));
  send(1, "<html>");
  EXPECT_TRUE(awaits("shop/buy.php", 1));
  EXPECT_FALSE(awaits("shop/buy.php", 2));
  EXPECT_FALSE(awaits("shop/sell.php", 1));

  AnswerWith(R"({"ret":1})");
  Http().UpdatePubCode();
  Wait();
  EXPECT_TRUE(awaits("shop/buy.php", 1)) << "a new session's hash";

  // One that was dropped while another was in flight never went out.
  AnswerWith(R"({"ret":1})");
  Http().SendRequest("shop/buy.php", SignedBody("&item=1"));
  Http().SendRequest("shop/buy.php", SignedBody("&item=3"));
  Wait();
  EXPECT_FALSE(awaits("shop/buy.php", 1)) << "read at last";
  EXPECT_FALSE(awaits("shop/buy.php", 3));
  send(2, R"({"ret":5})");
  EXPECT_FALSE(awaits("shop/buy.php", 2)) << "a refusal is read too";
}

// Unlike a post without an answer, these replies did arrive, so there is one post and no retry.
// Two seconds would be enough for a retry to show. 1e99 is a number but fits no return code.
TEST_F(ServerClient, AnUnusableReplyShowsTheNoticeOnceAndTellsTheCallerItWasLost) {
  for (const char* body : {"<html>", "", "[1]", "{}", R"({"ret":0})", R"({"ret":2})", R"({"ret":3})", R"({"ret":7})",
                           R"({"ret":"x"})", R"({"ret":1e99})"}) {
    AnswerWith(body);
    Send();
    Wait(2000);
    EXPECT_THAT(shell_.Take(), ElementsAre("network")) << body;
    EXPECT_EQ(TakeSent().size(), 1u) << body;
    EXPECT_THAT(std::exchange(heard_, {}), ElementsAre("shop/buy.php lost")) << body;
  }
}

TEST_F(ServerClient, AnOldVersionLeadsToTheTitleCallsNobodyAndOpensOnlyAWebLink) {
  for (const Json& link : {Json(), Json("file:///etc/passwd"), Json("--help"), Json("https://example.org/new")}) {
    AnswerWith(Json::Object({{"ret", 6}, {"link", link}}).Dump());
    Send();
    Wait();
    EXPECT_THAT(shell_.Take(), ElementsAre("version_old", "title"));
    // Runs what the notice does when confirmed. Four confirmations leave one opened address,
    // because a missing link, a file address and a command-line option are ignored.
    shell_.confirm();
  }
  EXPECT_THAT(heard_, IsEmpty());
  EXPECT_THAT(platform_->native.openedUrls, ElementsAre("https://example.org/new"));
}

// Every login succeeds and every other request is refused. One round is thus: request refused,
// login, caller told, "next" sent from the callback, refused, login. The ten refusals of five
// rounds do not sign the player out, since a successful login lies between them.
TEST_F(ServerClient, AFailedAuthenticationLogsInAgainButDoesNotRepeatTheRequestAndTellsItsCallerAfterTheLogin) {
  answer_ = [](const HttpRequest& request) {
    return HttpResponse{200, request.url.ends_with("easy_login.php") ? R"({"ret":1})" : R"({"ret":4})"};
  };
  for (int round = 0; round < 5; ++round) {
    // What the caller sends next goes with the new code.
    const auto sendNext = [this](const core::RawReply& reply) {
      heard_.push_back(reply.IsLost() ? "lost" : "heard");
      EXPECT_TRUE(Send("next"));
    };
    Http().SendRequest("shop/buy.php", SignedBody(), sendNext);
    Wait();
    const std::string code = std::to_string(Local().LocalPassword);
    // The last login's hash is made from the device id and the new code, and the code itself goes
    // along with it.
    EXPECT_EQ(sent_.back().body,
              fmt::format("uid=52&pwd={}&code={}&ver=127", platform::Md5(platform_->DeviceId() + code), code));
    EXPECT_THAT(TakeSent(), ElementsAre("buy.php", "easy_login.php", "next", "easy_login.php"));
    EXPECT_THAT(shell_.Take(), ElementsAre("network", "network"));
    EXPECT_THAT(std::exchange(heard_, {}), ElementsAre("lost", "next lost"));
  }
}

// A login refused with a reason to wait is no failed authentication: five rounds of it leave the
// player signed in, and each shows the reason alone.
TEST_F(ServerClient, ALoginThatMustWaitSaysSoInPlaceOfTheNetworkNoticeAndNeverSignsOut) {
  bool waits = true;
  answer_ = [&](const HttpRequest& request) {
    if (!request.url.ends_with("easy_login.php")) return HttpResponse{200, R"({"ret":4})"};
    return HttpResponse{200, waits ? R"({"ret":5,"reason":"too_many_login_failures"})" : R"({"ret":1})"};
  };
  // More refused sessions than the logins after which a refused one signs the player out.
  for (int round = 0; round < 5; ++round) {
    Send();
    Wait();
    EXPECT_THAT(TakeSent(), ElementsAre("buy.php", "easy_login.php")) << round;
    EXPECT_THAT(shell_.Take(), ElementsAre("too_many_login_failures")) << round;
    EXPECT_THAT(std::exchange(heard_, {}), ElementsAre("shop/buy.php lost")) << round;
  }
  Http().UpdatePubCode();
  Wait();
  EXPECT_THAT(shell_.Take(), ElementsAre("too_many_login_failures")) << "the renewal of the code says so too";
  EXPECT_EQ(Local().UserID, kUser);

  waits = false;
  Send();
  Wait();
  EXPECT_THAT(shell_.Take(), ElementsAre("network")) << "once the wait is over, a new login goes as ever";
}

// The refused request is followed by three refused logins, four posts in all, and then the saved
// uid becomes -1.
TEST_F(ServerClient, FourFailedAuthenticationsInARowSignThePlayerOutAndLogNoSecret) {
  Local().Account_Type = core::kNamedAccount;
  Local().UserPassword = "hunter22";
  AnswerWith(R"({"ret":4})");
  Send();
  Wait();
  // Runs before TakeSent, which empties the list that the hash is read from.
  for (const std::string& message : log_.Messages()) {
    for (const std::string& secret : {Field(sent_.at(0), "pwd"), platform_->DeviceId(), std::string("hunter22")}) {
      EXPECT_THAT(message, testing::Not(testing::HasSubstr(secret)));
    }
  }
  EXPECT_EQ(TakeSent().size(), 4u);
  EXPECT_THAT(shell_.Take(), ElementsAre("network", "account_login_auth_fail", "title"));
  Wait();
  EXPECT_THAT(heard_, IsEmpty()) << "the session that waited is over";
  EXPECT_EQ(Documents().ReadJson("account.txt")["uid"].Int(), -1);
}

// Start without LogIn leaves the client in the boot, with the account saved on disk but no
// session. The refusal then causes no login and leaves the saved uid alone, although the reply
// names a uid.
TEST_F(ServerClient, AFailedAuthenticationDuringTheBootTouchesNoAccount) {
  Local().SaveAccountInfo();
  Start();
  AnswerWith(R"({"ret":4,"uid":52})");
  Send();
  Wait();
  EXPECT_EQ(TakeSent().size(), 1u);
  EXPECT_EQ(Documents().ReadJson("account.txt")["uid"].Int(), kUser);
}

TEST_F(ServerClient, RenewsTheCodeEveryQuarterOfAnHourButNotInBattleOrLoggedOut) {
  Wait(899'000);
  // One second before the code is due. The five seconds that follow pass the 900 second mark
  // without a post.
  Local().PauseCodeTimer();
  Wait(5000);
  EXPECT_THAT(TakeSent(), IsEmpty());
  Local().ResumeCodeTimer();
  // The time before the pause still counts: the first login comes about a second after the timer
  // resumes and the next 900 seconds later. A timer restarted from zero would fit just one into
  // this span.
  Wait(902'000);
  EXPECT_THAT(TakeSent(), ElementsAre("easy_login.php", "easy_login.php"));

  Local().ClearAccountData();
  Local().CheckDataStatus();
  Wait(901'000);
  EXPECT_THAT(TakeSent(), IsEmpty());
}

// The request in flight was signed with the old code, and its retry sends the same body. Changing
// the code before it is answered would make that retry fail, so the renewal goes out after it.
TEST_F(ServerClient, ARenewalWaitsForTheRequestInFlight) {
  const int code = Local().LocalPassword;
  GoOffline();
  Send();
  Http().UpdatePubCode();
  Wait(500);
  EXPECT_EQ(Local().LocalPassword, code);
  AnswerWith(R"({"ret":1})");
  Wait(1000);
  EXPECT_EQ(Field(sent_.back(), "code"), std::to_string(Local().LocalPassword));
  EXPECT_THAT(TakeSent(), ElementsAre("buy.php", "buy.php", "easy_login.php"));
}

}  // namespace
}  // namespace test
