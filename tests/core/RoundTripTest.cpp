// Every request, reply, refusal and record of the protocol, with each member set to a value unlike its default, comes
// back from its writer and its reader as it went; and every member of a declared struct is in one of its lists.

#include <cxxabi.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>
#include <variant>

#include "protocol/Operations.hpp"
#include "rules/game/SavedBattle.hpp"
#include "server/Account.hpp"
#include "server/Events.hpp"
#include "server/Friendship.hpp"
#include "server/GrowthDice.hpp"
#include "server/Ladder.hpp"
#include "server/OtherEdition.hpp"
#include "server/Redemptions.hpp"
#include "server/Request.hpp"
#include "server/World.hpp"

namespace protocol {
namespace {

using platform::Json;

/// The type's name as it is written, such as "server::Account".
template <class Type>
std::string NameOf() {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(Type).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? name.get() : typeid(Type).name();
}

/// The members that stand outside a record's lists by design: an account's uid is its row's key.
template <class Type>
constexpr std::size_t kUnlisted = 0;
template <>
constexpr std::size_t kUnlisted<server::Account> = 1;

/// Converts to anything, to count the members that brace an aggregate.
struct AnyMember {
  template <class Type>
  operator Type() const;
};

template <class Type, class... Members>
constexpr std::size_t MemberCount() {
  if constexpr (sizeof...(Members) < 64 && requires { Type{std::declval<Members>()..., AnyMember{}}; }) {
    return MemberCount<Type, Members..., AnyMember>();
  } else {
    return sizeof...(Members);
  }
}

/// The members that the struct's lists name: its fields, and those of its texts.
template <class Type>
std::size_t ListedMembers() {
  Type value{};
  std::set<const void*> seen;
  const auto note = [&](const char*, auto& member) { seen.insert(&member); };
  Type::VisitFields(value, note);
  if constexpr (requires { Type::VisitText(value, note); }) Type::VisitText(value, note);
  return seen.size();
}

/// A member that a declared struct leaves out of its lists.
template <class Type>
void ExpectEveryMemberListed() {
  if constexpr (std::is_aggregate_v<Type>) {
    if constexpr (requires { typename Type::DeclaredBase; }) {
      // The base's own list too: the player's profile is filled only as the base of the stored record and the sync's.
      using Base = typename Type::DeclaredBase;
      ExpectEveryMemberListed<Base>();
      EXPECT_EQ(ListedMembers<Type>() - ListedMembers<Base>(), MemberCount<Type>() - 1)
          << NameOf<Type>() << " leaves a member out of its list";
    } else {
      // A struct that lists its base's fields as its own has no more members than it lists.
      EXPECT_GE(ListedMembers<Type>() + kUnlisted<Type>, MemberCount<Type>())
          << NameOf<Type>() << " leaves a member out of its list";
    }
  }
}

/// Sets every member to a value of its own, unlike any default.
class Filler {
 public:
  template <class Value>
  void operator()(std::string_view, Value& value) {
    Fill(value);
  }

  template <class Value>
  void Fill(Value& value) {
    if constexpr (std::is_same_v<Value, Json>) {
      value = Json::Object({{"any", Next()}});
    } else if constexpr (std::is_same_v<Value, MixedDrawItem>) {
      value.type = MixedDrawItem::kHero;
      Fill(value.pet);
    } else if constexpr (Declared<Value>) {
      ExpectEveryMemberListed<Value>();
      Value::VisitFields(value, *this);
      // What its reader settles is settled before it goes.
      if constexpr (requires { Value::AfterReading(value); }) Value::AfterReading(value);
    } else if constexpr (json::IsInline<Value>::value) {
      Fill(value.value);
    } else if constexpr (utils::IsOptional<Value>::value) {
      Fill(value.emplace());
    } else if constexpr (json::IsNullable<Value>::value) {
      Fill(value.value.emplace());
    } else if constexpr (std::is_same_v<Value, Flag>) {
      // It holds nothing: it differs from its default by being there, which the optional around it sees to.
    } else if constexpr (json::IsVariant<Value>::value) {
      // Each kind in turn, so that a list of them holds more than one.
      FillKind(value, Next() % std::variant_size_v<Value>);
    } else if constexpr (json::IsArray<Value>::value) {
      for (auto& item : value) Fill(item);
    } else if constexpr (protocol::json::IsList<Value>::value) {
      for (int i = 0; i < 2; ++i) {
        typename Value::value_type item{};
        Fill(item);
        value.insert(value.end(), std::move(item));
      }
    } else if constexpr (json::IsMap<Value>::value) {
      typename Value::key_type key{};
      Fill(key);
      Fill(value[key]);
    } else if constexpr (std::is_same_v<Value, Token>) {
      value.text = fmt::format("token{}", Next());
    } else if constexpr (std::is_same_v<Value, Uids>) {
      value.items = {Next(), Next()};
    } else if constexpr (std::is_same_v<Value, std::string>) {
      value = fmt::format("星 a&b=c;{}", Next());
    } else if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, utils::Bit>) {
      // Unlike its default, whichever that is.
      value = !value;
    } else if constexpr (std::is_floating_point_v<Value>) {
      value = Next() + 0.5;
    } else if constexpr (std::is_enum_v<Value>) {
      value = static_cast<Value>(Next());
    } else if constexpr (sizeof(Value) > sizeof(int)) {
      // Wider than 32 bits, as a balance may be.
      value = (std::int64_t{1} << 32) + Next();
    } else {
      static_assert(std::is_integral_v<Value>, "a kind of field that the filler does not know");
      value = Next();
    }
  }

 private:
  int Next() { return ++last_; }

  template <std::size_t kIndex = 0, class... Kinds>
  void FillKind(std::variant<Kinds...>& value, std::size_t kind) {
    if constexpr (kIndex < sizeof...(Kinds)) {
      if (kind != kIndex) return FillKind<kIndex + 1>(value, kind);
      Fill(value.template emplace<kIndex>());
    }
  }

  int last_ = 100;
};

template <class Type>
Type Filled() {
  Type value{};
  Filler().Fill(value);
  return value;
}

template <class Request>
std::string FormOf(const Request& request) {
  const std::string body = EncodeForm(request);
  return EncodeForm(DecodeForm<Request>(server::PostedForm("test", body).Fields()));
}

template <class Value, json::Form kForm = json::Form::Wire>
void ExpectJsonRoundTrip(const char* what) {
  const Value value = Filled<Value>();
  const Json written = json::Write<kForm>(value);
  Value read{};
  EXPECT_TRUE(json::Read<kForm>(written, read)) << what;
  EXPECT_EQ(json::Write<kForm>(read).Dump(), written.Dump()) << what << " " << NameOf<Value>();
}

struct RoundTrip {
  template <Operation Op>
  void operator()() const {
    SCOPED_TRACE(Op::kPath);
    const auto request = Filled<typename Op::Request>();
    if constexpr (JsonRequest<Op>) {
      ExpectJsonRoundTrip<typename Op::Request>("request");
    } else {
      EXPECT_EQ(FormOf(request), EncodeForm(request));
    }
    ExpectJsonRoundTrip<typename Op::Reply>("reply");
    ExpectJsonRoundTrip<typename Op::Refusal>("refusal");
  }
};

TEST(RoundTrip, EveryRequestReplyAndRecordComesBackAsItWent) {
  ForEachOperation(AllOperations{}, RoundTrip{});
  // The records that travel inside the sync's payload, and those that the replies carry.
  ExpectJsonRoundTrip<PlayerCategory::Payload>("player");
  ExpectJsonRoundTrip<FriendCategory::Payload>("friend");
  ExpectJsonRoundTrip<FriendRequestCategory::Payload>("friendrequest");
  ExpectJsonRoundTrip<MailCategory::Payload>("mail");
  ExpectJsonRoundTrip<ServerSettingCategory::Payload>("serversetting");
  ExpectJsonRoundTrip<ActivityCategory::Payload>("activity");
  ExpectJsonRoundTrip<CountdownCategory::Payload>("countdown");
  ExpectJsonRoundTrip<FragmentCategory::Payload>("fragment");
  ExpectJsonRoundTrip<MailLabel>("mail's label");
  ExpectJsonRoundTrip<utils::PetInstance>("hero");
  ExpectJsonRoundTrip<utils::FateInstance>("fate card");
  ExpectJsonRoundTrip<SimulationReport>("mismatch report");
  ExpectJsonRoundTrip<game::saved::Record>("saved battle");
}

TEST(RoundTrip, EveryRecordThatTheServerStoresComesBackAsItWent) {
  // Filled, every record within them is checked for members left out of its lists, the player's record too.
  ExpectJsonRoundTrip<server::Account, json::Form::Stored>("account");
  ExpectJsonRoundTrip<server::Switches, json::Form::Stored>("switches");
  ExpectJsonRoundTrip<server::Ladder, json::Form::Stored>("ladder");
  ExpectJsonRoundTrip<server::Calendar, json::Form::Stored>("calendar");
  ExpectJsonRoundTrip<server::GrowthDice, json::Form::Stored>("growth dice");
  ExpectJsonRoundTrip<server::OtherEdition, json::Form::Stored>("other edition");
  ExpectJsonRoundTrip<server::AskedComputers, json::Form::Stored>("asked computers");
  ExpectJsonRoundTrip<server::Redemptions, json::Form::Stored>("redemptions");
}

TEST(RoundTrip, EveryMemberOfTheSavedBattlesAndTheServersRecordsIsListed) {
  // They go only into files, which no reply's round trip reaches: a member left out of its list is lost at the next
  // resume or restart. An account's uid is its row's key, and so stands outside its record.
  ExpectEveryMemberListed<game::LootCounters>();
  ExpectEveryMemberListed<game::Seal>();
  ExpectEveryMemberListed<utils::LeaderFields>();
  ExpectEveryMemberListed<game::saved::Ally>();
  ExpectEveryMemberListed<game::saved::Drop>();
  ExpectEveryMemberListed<game::saved::Init>();
  ExpectEveryMemberListed<game::saved::Pets>();
  ExpectEveryMemberListed<game::saved::Ball>();
  ExpectEveryMemberListed<game::saved::Progress>();
  ExpectEveryMemberListed<game::saved::Player>();
  ExpectEveryMemberListed<game::saved::State>();
  ExpectEveryMemberListed<game::saved::Record>();
  ExpectEveryMemberListed<server::Gift>();
  ExpectEveryMemberListed<server::Mail>();
  ExpectEveryMemberListed<server::Plays>();
  ExpectEveryMemberListed<server::OpenBattle>();
  ExpectEveryMemberListed<server::PvPDay>();
  ExpectEveryMemberListed<server::PvPState>();
  ExpectEveryMemberListed<server::StampCard>();
  ExpectEveryMemberListed<server::Activity>();
  ExpectEveryMemberListed<server::Calendar>();
  ExpectEveryMemberListed<server::GrowthDice>();
  ExpectEveryMemberListed<server::Ladder>();
  ExpectEveryMemberListed<server::OtherEdition>();
  ExpectEveryMemberListed<server::Switches>();
  ExpectEveryMemberListed<server::AskedComputers>();
  ExpectEveryMemberListed<server::Redemptions>();
}

TEST(RoundTrip, TheTextsOfAHeroAndACardHoldEveryMember) {
  const auto hero = Filled<utils::PetInstance>();
  EXPECT_EQ(utils::PetInstance::FromText(hero.ToText()), hero);
  utils::FateInstance card = Filled<utils::FateInstance>();
  card.locked = true;
  EXPECT_EQ(utils::FateInstance::FromText(card.ToText()), card);
  // The leader's text holds the fields of a hero in a team.
  const utils::PetInstance leader = utils::PetInstance::FromLeaderText(hero.ToLeaderText());
  EXPECT_EQ(leader, (utils::PetInstance{.petid = hero.petid,
                                        .level = hero.level,
                                        .fateid = hero.fateid,
                                        .skilllevel = hero.skilllevel,
                                        .atk_bo = hero.atk_bo,
                                        .hp_bo = hero.hp_bo,
                                        .reg_bo = hero.reg_bo}));
}

}  // namespace
}  // namespace protocol
