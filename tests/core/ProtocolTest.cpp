// The protocol's declarations: how a request's form and a reply's fields are written and read, and that the server
// answers every operation that the game declares.

#include <gmock/gmock.h>

#include "protocol/Operations.hpp"
#include "protocol/RequestKey.hpp"
#include "server/Routes.hpp"

namespace protocol {
namespace {

using platform::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// `level` starts at 0 and `name` empty, which is what the reply test looks for when a list item
// turns out not to be an object.
struct Inner {
  int level = 0;
  std::string name;

  ORBFATE_FIELDS(level, name)
};

// Holds one member of each kind that a form writes in its own way: a session that spreads into two
// fields, escaped text, a raw token, lists joined by semicolons, and an optional. The order in
// ORBFATE_FIELDS is the order of the encoded form, so moving a name there changes the expected
// string.
struct Sample {
  Signed session;
  std::string typed;
  Token token;
  std::vector<int> list;
  Uids uids;
  std::optional<int> maybe;
  double share = 0;

  ORBFATE_FIELDS(session, typed, token, list, uids, maybe, share)
};

// The defaults 7 and "none" differ from zero and empty on purpose: a value left alone can be told
// from one that was read as 0 or as an empty text.
struct SampleReply {
  int whole = 7;
  std::optional<int> maybe;
  std::string text = "none";
  bool flag = false;
  std::vector<Inner> inners;
  std::map<std::string, int> counts;
  Json free;

  ORBFATE_FIELDS(whole, maybe, text, flag, inners, counts, free)
};

TEST(Protocol, AFormGoesInItsDeclaredOrderWithTextsEscapedAndTokensAsTheyAre) {
  const Sample sample{.session = {.uid = 12, .pwd = {"ab12"}},
                      .typed = "星 a&b=c;",
                      .token = {"1;2;Linux"},
                      .list = {3, 1, 2},
                      .uids = {{9}},
                      .share = 2.5};
  EXPECT_EQ(EncodeForm(sample),
            "uid=12&pwd=ab12&typed=%E6%98%9F+a%26b%3Dc%3B&token=1;2;Linux&list=3;1;2&uids=9&share=2.5");
  // A present zero must still be written, so the encoder has to ask whether the optional holds a
  // value, not whether that value is zero.
  Sample withMaybe = sample;
  withMaybe.maybe = 0;
  EXPECT_THAT(EncodeForm(withMaybe), testing::HasSubstr("&uids=9&maybe=0&share"));
}

TEST(Protocol, AFormIsReadBackAndRefusedWhenAFieldIsMissingOrMalformed) {
  // The empty piece in "3;;1" is skipped and gives 3 and 1, the unknown name "ignored" does no
  // harm, and `maybe` may be absent because it is optional.
  const FormFields fields{{"uid", "12"},    {"pwd", "ab"},   {"typed", "星 a"}, {"token", "x"},
                          {"list", "3;;1"}, {"uids", "9;8"}, {"share", "0"},    {"ignored", "1"}};
  const Sample read = DecodeForm<Sample>(fields);
  EXPECT_EQ(read.session.uid, 12);
  EXPECT_EQ(read.typed, "星 a");
  EXPECT_THAT(read.list, ElementsAre(3, 1));
  EXPECT_FALSE(read.maybe.has_value());

  // Each case spoils one field of a form that was just read without error, so the exception can
  // only come from that field. Trailing letters, an empty number, a bad list item and a uid given
  // twice are all malformed.
  for (const auto& [field, value] : std::vector<std::pair<std::string, std::string>>{
           {"uid", "12x"}, {"uid", ""}, {"list", "1;b"}, {"uids", "9;9"}, {"maybe", "many"}}) {
    FormFields spoiled = fields;
    spoiled[field] = value;
    EXPECT_THROW(DecodeForm<Sample>(spoiled), Malformed) << field << "=" << value;
  }
  // `typed` is no optional, so its absence throws where the absence of `maybe` did not.
  FormFields missing = fields;
  missing.erase("typed");
  EXPECT_THROW(DecodeForm<Sample>(missing), Malformed);
}

TEST(Protocol, AReplyIsWrittenWithoutItsEmptyOptionalsAndReadTolerantly) {
  const SampleReply reply{.whole = 3, .text = "t", .inners = {{.level = 2, .name = "n"}}, .counts = {{"a", 1}}};
  // The expected text is parsed and dumped again, so both sides pass through the same writer and
  // the line break inside the literal does not count.
  EXPECT_EQ(EncodeReply(reply).Dump(), Json::Parse(R"({"whole":3,"text":"t","flag":false,"inners":[{"level":2,
            "name":"n"}],"counts":{"a":1},"free":null})")
                                           ->Dump());

  const auto read = DecodeReply<SampleReply>(*Json::Parse(
      R"({"whole":"12","maybe":{"no":1},"text":5,"flag":"true","inners":[{"level":"4"},"odd"],"counts":{"b":"2"}})"));
  EXPECT_EQ(read.whole, 12) << "a number may come as text";
  EXPECT_FALSE(read.maybe.has_value()) << "of another type";
  EXPECT_EQ(read.text, "5");
  EXPECT_TRUE(read.flag);
  ASSERT_EQ(read.inners.size(), 2u);
  EXPECT_EQ(read.inners[0].level, 4);
  EXPECT_EQ(read.inners[1].level, 0) << "an item of another type keeps its defaults";
  EXPECT_EQ(read.counts.at("b"), 2);

  const auto empty = DecodeReply<SampleReply>(*Json::Parse(R"({"whole":[1],"text":null})"));
  EXPECT_EQ(empty.whole, 7) << "what cannot be read keeps its declared value";
  EXPECT_EQ(empty.text, "none");
  // 4294967297 is 2^32 + 1, which would become 1 if it were cut to 32 bits. It must count as
  // unreadable and leave the default 7.
  EXPECT_EQ(DecodeReply<SampleReply>(*Json::Parse(R"({"whole":4294967297})")).whole, 7) << "does not wrap";
}

TEST(Protocol, ARecordThatLeavesOutItsEmptyMembersReadsBackWholeAndNamesWhatWasOfAnotherKind) {
  // A loot of gold alone goes as that one field, and must read back whole, where wholeness is checked.
  const utils::Loot gold{.gold_gain = 30};
  const Json written = json::Write(gold);
  EXPECT_EQ(written.Dump(), R"({"gold_gain":30})");
  // The 5 is set beforehand so that the read has to clear it: were an absent member merely
  // skipped, `read` would keep its coins and differ from `gold`.
  utils::Loot read{.coin_gain = 5};
  EXPECT_TRUE(json::Read(written, read));
  EXPECT_EQ(read, gold) << "an absent member reads as empty";

  // Only what was there with a value of another kind is named, by its path; what is absent or null is not.
  SampleReply reply;
  // List positions in a path count from zero, so the second item's level is "inners.1.level", and
  // a map's entry goes by its key, as in "counts.b".
  const auto mistyped = json::ReadFindingMistyped(
      *Json::Parse(R"({"whole":"x","maybe":{"no":1},"flag":null,"inners":[{"level":4},{"level":"four"}],)"
                   R"("counts":{"a":1,"b":[2]}})"),
      reply);
  EXPECT_THAT(mistyped, ElementsAre("whole", "maybe", "inners.1.level", "counts.b"));
  // With an array in place of the object there is no member to name, so the record as a whole is
  // reported.
  EXPECT_THAT(json::ReadFindingMistyped(*Json::Parse("[]"), reply), ElementsAre("(the record)"));
  EXPECT_THAT(json::ReadFindingMistyped(*Json::Parse("{}"), reply), IsEmpty());
}

// The two members show opposite ways to be empty: an unset `mark` is left out of the reply, while
// an unset `held` is written as null.
struct MarkedReply {
  std::optional<Flag> mark;
  Nullable<std::string> held;

  ORBFATE_FIELDS(mark, held)
};

// The session stands last and its hash comes before its uid, and the request must still count as
// signed.
struct HashFirst {
  std::string name;
  SignedHashFirst session;

  ORBFATE_FIELDS(name, session)
};

TEST(Protocol, AMarkCountsUnlessFalseANullableGoesAsNullAndTheHashMayComeFirst) {
  EXPECT_EQ(EncodeReply(MarkedReply{}).Dump(), R"({"held":null})");
  EXPECT_EQ(EncodeReply(MarkedReply{.mark = Flag{}, .held = {"x"}}).Dump(), R"({"held":"x","mark":1})");
  // Presence is what counts for a mark: 0 and an empty text set it, and only false, null or
  // absence leave it unset.
  for (const auto& [text, counts] : {std::pair(R"({"mark":0})", true),
                                     {R"({"mark":""})", true},
                                     {R"({"mark":false})", false},
                                     {R"({"mark":null})", false},
                                     {"{}", false}}) {
    EXPECT_EQ(DecodeReply<MarkedReply>(*Json::Parse(text)).mark.has_value(), counts) << text;
  }
  EXPECT_FALSE(DecodeReply<MarkedReply>(*Json::Parse(R"({"held":null})")).held.value.has_value());
  EXPECT_EQ(DecodeReply<MarkedReply>(*Json::Parse(R"({"held":"a_1"})")).held.value, "a_1");

  static_assert(SignedRequest<HashFirst>);
  EXPECT_EQ(EncodeForm(HashFirst{.name = "a b", .session = {{.uid = 3, .pwd = {"h"}}}}), "name=a+b&pwd=h&uid=3");
}

TEST(Protocol, TheRequestKeyLeavesOutTheFieldsThatTheDeclarationsNameAsTheHashOrThePassword) {
  EXPECT_EQ(ORBFATE_NAME(Signed, pwd), "pwd");
  EXPECT_EQ(ORBFATE_NAME(BuyStamp::Request, countdown), "countdown");
  // Only a field named exactly `pwd` that has a value is dropped: `pwdx=1` and the bare `pwd` at
  // the end both stay.
  EXPECT_EQ(repository::WithoutSessionHash("uid=3&pwd=h&pets=1;2&pwdx=1&pwd"), "uid=3&pets=1;2&pwdx=1&pwd");
  const NewAccountUser::Request registration{.user = "a", .pwd = "secret", .email = "e"};
  EXPECT_EQ(repository::WithoutSessionHash(EncodeForm(registration)), "user=a&email=e");
}

// The server's version gate reads the version by its own declaration, so each request that carries it must name it
// alike; renaming it in one of them breaks this test's build.
TEST(Protocol, EveryRequestThatCarriesTheVersionNamesItAsTheGateReadsIt) {
  const std::string_view gate = ORBFATE_NAME(GameVersion, ver);
  // The literal pins the name itself, since the comparisons below would still hold if all the
  // declarations were renamed together.
  EXPECT_EQ(gate, "ver");
  for (const std::string_view name : {ORBFATE_NAME(GetPatchList::Request, ver), ORBFATE_NAME(NewEasyUser::Request, ver),
                                      ORBFATE_NAME(LoginProof, ver), ORBFATE_NAME(SynchronizeData::Request, ver)}) {
    EXPECT_EQ(name, gate);
  }
}

TEST(Protocol, TheServerAnswersEveryDeclaredOperationAndNothingElse) {
  // A copy of the route table that shrinks as declared operations are found in it, so whatever is
  // left at the end is answered without being declared.
  server::Routes undeclared = server::AllRoutes();
  std::vector<std::string> unanswered;
  ForEachOperation(AllOperations{}, [&]<Operation Op>() {
    // `erase` returns how many entries it removed, so 0 means that no route has this path.
    if (!undeclared.erase(std::string(Op::kPath))) unanswered.emplace_back(Op::kPath);
  });
  EXPECT_THAT(unanswered, IsEmpty()) << "declared, but the server has no handler";
  std::vector<std::string> paths;
  for (const auto& [path, route] : undeclared) paths.push_back(path);
  EXPECT_THAT(paths, IsEmpty()) << "answered, but not declared";
}

}  // namespace
}  // namespace protocol
