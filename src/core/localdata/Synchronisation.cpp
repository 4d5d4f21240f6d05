// The ten data categories, and the passes that fetch the stale ones.

#include "core/httpHandler/Operations.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Platform.hpp"
#include "protocol/synchronize.hpp"
#include "rules/utils/DateTimeParser.hpp"

namespace core {
namespace {

using platform::Json;

constexpr platform::EpochSeconds kHour = utils::kSecondsPerHour;

using protocol::AllCategories;

struct CategoryRule {
  std::string_view mode;
  /// None for what never goes stale by age.
  std::optional<platform::EpochSeconds> lasts;
  /// Null for the player record, which needs more than its payload.
  void (*fill)(LocalData&, const Json&);
};

/// The payload, read by its category's declaration, goes to the store.
template <class Category, auto kStore>
void Fill(LocalData& local, const Json& data) {
  (local.*kStore).InitInventory(protocol::PayloadOf<Category>(data));
}

template <protocol::SyncCategory Category>
constexpr CategoryRule RuleOf(std::optional<platform::EpochSeconds> lasts, void (*fill)(LocalData&, const Json&)) {
  return {Category::kMode, lasts, fill};
}

template <protocol::SyncCategory Category>
constexpr std::size_t kPlace = AllCategories::IndexOf<Category>();

/// In the order of AllCategories.
constexpr std::array<CategoryRule, AllCategories::kSize> kRules{{
    RuleOf<protocol::PlayerCategory>(kHour, nullptr),
    RuleOf<protocol::PetCategory>({}, Fill<protocol::PetCategory, &LocalData::PetsInv>),
    RuleOf<protocol::FriendCategory>(kHour, Fill<protocol::FriendCategory, &LocalData::FriendsInv>),
    RuleOf<protocol::FriendRequestCategory>(kHour, Fill<protocol::FriendRequestCategory, &LocalData::FriendRequestInv>),
    RuleOf<protocol::FateCategory>({}, Fill<protocol::FateCategory, &LocalData::FateInv>),
    RuleOf<protocol::MailCategory>(kHour, Fill<protocol::MailCategory, &LocalData::MailInv>),
    RuleOf<protocol::ServerSettingCategory>(kHour,
                                            [](LocalData& local, const Json& data) {
                                              local.ServerSetting.UpdateSetting(
                                                  protocol::PayloadOf<protocol::ServerSettingCategory>(data));
                                            }),
    RuleOf<protocol::ActivityCategory>(2 * kHour, Fill<protocol::ActivityCategory, &LocalData::ActivityInv>),
    RuleOf<protocol::CountdownCategory>(utils::kSecondsPerDay,
                                        Fill<protocol::CountdownCategory, &LocalData::CountdownInv>),
    RuleOf<protocol::FragmentCategory>(2 * kHour, Fill<protocol::FragmentCategory, &LocalData::FragmentInv>),
}};

template <class... Categories>
constexpr bool InTheirOrder(protocol::CategoryList<Categories...>) {
  std::size_t place = 0;
  return ((kRules[place++].mode == Categories::kMode) && ...);
}
static_assert(InTheirOrder(AllCategories{}), "a rule for each category, in the order of AllCategories");

/// What the server adds by itself at the first fetch of the player record on a new day: the day's stamp, and the mail
/// with its award. They come after the player record in the order, so the same pass fetches them.
constexpr auto kAddedOnANewDay = protocol::CategorySet::Of<protocol::MailCategory, protocol::CountdownCategory>();

}  // namespace

void LocalData::MarkDataDirty(protocol::CategorySet categories) {
  for (std::size_t i = 0; i < kCategoryCount; ++i) {
    if (categories.Holds(i)) categories_[i].loaded = false;
  }
}

void LocalData::ResynchronizeData(platform::Callback onDone) {
  onSynchronized_ = std::move(onDone);
  Synchronize();
}

void LocalData::EndPass(bool complete) {
  // A pass that stopped goes on where it stopped the next time.
  if (complete) cursor_ = 0;
  const platform::Callback onDone = std::exchange(onSynchronized_, {});
  // A login goes on only with all ten; it is tried again from the title. Anywhere else, what waits goes on with what
  // came, and the categories that did not come stay stale for the next check.
  const bool login = std::exchange(loginPass_, false);
  if (onDone && (complete || !login)) onDone();
}

void LocalData::SynchronizeAtLogin(platform::Callback onDone) {
  // A login fetches all ten afresh: what is loaded before it was fetched at the title, by a check on resume, or kept
  // from a session that was sent back there without forgetting the account, and the server may have moved on since.
  categories_ = {};
  cursor_ = 0;
  loggingIn_ = loginPass_ = true;
  ResynchronizeData(std::move(onDone));
}

void LocalData::Synchronize() {
  while (cursor_ < kRules.size() && categories_[cursor_].loaded) ++cursor_;
  if (cursor_ == kRules.size()) return EndPass(true);
  protocol::SynchronizeData::Request request{.mode = {std::string(kRules[cursor_].mode)}};
  if (cursor_ == kPlace<protocol::ServerSettingCategory>) {
    request.param = protocol::Token{ServerSetting.GetParams()};
  } else {
    request.ver = GAME_VERSION;
  }
  // A list is as old as its request: a reply that is read long after, as after a suspend, holds what the server had
  // when it was asked.
  const platform::EpochSeconds askedAt = context_.platform.clock.Now();
  // One that is dropped, while another is in flight, never reaches the server.
  const bool goesOut = !context_.http.IsBusy();
  Send<protocol::SynchronizeData>(
      context_.http, *this, request,
      [this, category = cursor_, askedAt, goesOut](const protocol::AnswerOf<protocol::SynchronizeData>& answer) {
        // A lost fetch of the player record may have begun a new day on the server all the same.
        if (answer.Lost() && goesOut && !kRules[category].fill) MarkDataDirty(kAddedOnANewDay);
        if (!answer.Succeeded()) return EndPass(false);
        Receive(category, answer->newday.has_value(), answer->data, askedAt);
        Synchronize();
      });
}

void LocalData::Receive(std::size_t category, bool newDay, const Json& data, platform::EpochSeconds askedAt) {
  const auto fill = kRules[category].fill;
  if (!fill) NewDayLogin = newDay;
  if (newDay) MarkDataDirty(kAddedOnANewDay);
  if (data.IsObject() || data.IsArray()) {
    fill ? fill(*this, data)
         : PlayerInv.InitInventory(protocol::PlayerDataOver(PlayerInv, data), std::exchange(loggingIn_, false));
    if (winnings_) {
      winnings_->player |= !fill;
      winnings_->fragments |= category == kPlace<protocol::FragmentCategory>;
    }
  }
  categories_[category] = {true, askedAt};
}

void LocalData::CheckAndResynchronize() {
  const platform::EpochSeconds now = context_.platform.clock.Now();
  for (std::size_t i = 0; i < kRules.size(); ++i) {
    if (kRules[i].lasts && now - categories_[i].loadedAt > *kRules[i].lasts) categories_[i].loaded = false;
  }
  if (!checksHeld_) ResynchronizeData();
}

void LocalData::CheckDataStatus() {
  if (UserID == kNone) return;
  if (!IsCodeExpired()) return CheckAndResynchronize();
  context_.http.UpdatePubCode({}, [this](const RawReply&) { CheckAndResynchronize(); });
}

}  // namespace core
