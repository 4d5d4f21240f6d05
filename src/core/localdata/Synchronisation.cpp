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

struct CategoryRule {
  std::string_view name;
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

constexpr std::array<CategoryRule, 10> kRules{{
    {protocol::PlayerCategory::kMode, kHour, nullptr},
    {protocol::PetCategory::kMode, {}, Fill<protocol::PetCategory, &LocalData::PetsInv>},
    {protocol::FriendCategory::kMode, kHour, Fill<protocol::FriendCategory, &LocalData::FriendsInv>},
    {protocol::FriendRequestCategory::kMode, kHour,
     Fill<protocol::FriendRequestCategory, &LocalData::FriendRequestInv>},
    {protocol::FateCategory::kMode, {}, Fill<protocol::FateCategory, &LocalData::FateInv>},
    {protocol::MailCategory::kMode, kHour, Fill<protocol::MailCategory, &LocalData::MailInv>},
    {protocol::ServerSettingCategory::kMode, kHour,
     [](LocalData& local, const Json& data) {
       local.ServerSetting.UpdateSetting(protocol::PayloadOf<protocol::ServerSettingCategory>(data));
     }},
    {protocol::ActivityCategory::kMode, 2 * kHour, Fill<protocol::ActivityCategory, &LocalData::ActivityInv>},
    {protocol::CountdownCategory::kMode, utils::kSecondsPerDay,
     Fill<protocol::CountdownCategory, &LocalData::CountdownInv>},
    {protocol::FragmentCategory::kMode, 2 * kHour, Fill<protocol::FragmentCategory, &LocalData::FragmentInv>},
}};

}  // namespace

void LocalData::MarkDataDirty(std::string_view category) {
  const auto rule = std::ranges::find(kRules, category, &CategoryRule::name);
  categories_[rule == kRules.end() ? 0 : rule - kRules.begin()].loaded = false;
}

void LocalData::ResynchronizeData(platform::Callback onDone) {
  onSynchronized_ = std::move(onDone);
  Synchronize();
}

void LocalData::SynchronizeAtLogin(platform::Callback onDone) {
  // A login fetches all ten afresh: what is loaded before it was fetched at the title, by a check on resume, or kept
  // from a session that was sent back there without forgetting the account, and the server may have moved on since.
  categories_ = {};
  cursor_ = 0;
  loggingIn_ = true;
  ResynchronizeData(std::move(onDone));
}

void LocalData::Synchronize() {
  while (cursor_ < kRules.size() && categories_[cursor_].loaded) ++cursor_;
  if (cursor_ == kRules.size()) {
    cursor_ = 0;
    if (const platform::Callback onDone = std::exchange(onSynchronized_, {})) onDone();
    return;
  }
  const std::string_view mode = kRules[cursor_].name;
  protocol::SynchronizeData::Request request{.mode = {std::string(mode)}};
  if (mode == protocol::ServerSettingCategory::kMode) {
    request.param = protocol::Token{ServerSetting.GetParams()};
  } else {
    request.ver = GAME_VERSION;
  }
  Send<protocol::SynchronizeData>(
      context_.http, *this, request,
      [this, category = cursor_](const protocol::AnswerOf<protocol::SynchronizeData>& answer) {
        if (!answer.Succeeded()) return;
        Receive(category, answer->newday.has_value(), answer->data);
        Synchronize();
      });
}

void LocalData::Receive(std::size_t category, bool newDay, const Json& data) {
  const auto fill = kRules[category].fill;
  if (!fill) NewDayLogin = newDay;
  if (data.IsObject() || data.IsArray()) {
    const auto payload = protocol::PayloadOf<protocol::PlayerCategory>;
    fill ? fill(*this, data) : PlayerInv.InitInventory(payload(data), std::exchange(loggingIn_, false));
    if (winnings_) {
      winnings_->player |= !fill;
      winnings_->fragments |= kRules[category].name == "fragment";
    }
  }
  categories_[category] = {true, context_.platform.clock.Now()};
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
  context_.http.UpdatePubCode({}, [this](const Reply&) { CheckAndResynchronize(); });
}

}  // namespace core
