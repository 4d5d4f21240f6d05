// The ten data categories, and the passes that fetch the stale ones.

#include "core/httpHandler/HttpHandler.hpp"
#include "core/localdata/LocalData.hpp"
#include "platform/Platform.hpp"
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

template <auto kStore>
void Fill(LocalData& local, const Json& data) {
  (local.*kStore).InitInventory(data);
}

constexpr std::array<CategoryRule, 10> kRules{{
    {"player", kHour, nullptr},
    {"pet", {}, Fill<&LocalData::PetsInv>},
    {"friend", kHour, Fill<&LocalData::FriendsInv>},
    {"friendrequest", kHour, Fill<&LocalData::FriendRequestInv>},
    {"fate", {}, Fill<&LocalData::FateInv>},
    {"mail", kHour, Fill<&LocalData::MailInv>},
    {"serversetting", kHour, [](LocalData& local, const Json& data) { local.ServerSetting.UpdateSetting(data); }},
    {"activity", 2 * kHour, Fill<&LocalData::ActivityInv>},
    {"countdown", utils::kSecondsPerDay, Fill<&LocalData::CountdownInv>},
    {"fragment", 2 * kHour, Fill<&LocalData::FragmentInv>},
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
  loggingIn_ = !categories_.front().loaded;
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
  Form form = SignedForm().Add("mode", mode);
  mode == "serversetting" ? form.Add("param", ServerSetting.GetParams()) : form.Add("ver", GAME_VERSION);
  context_.http.SendRequest("user/synchronize_data.php", form, [this, category = cursor_](const Reply& reply) {
    if (!reply.Succeeded()) return;
    Receive(category, reply);
    Synchronize();
  });
}

void LocalData::Receive(std::size_t category, const Reply& reply) {
  const Json data = reply["data"];
  const auto fill = kRules[category].fill;
  if (!fill) NewDayLogin = reply["newday"].IsSet();
  if (data.IsObject() || data.IsArray()) {
    fill ? fill(*this, data) : PlayerInv.InitInventory(data, std::exchange(loggingIn_, false));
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
  ResynchronizeData();
}

void LocalData::CheckDataStatus() {
  if (UserID == kNone) return;
  if (!IsCodeExpired()) return CheckAndResynchronize();
  context_.http.UpdatePubCode({}, [this](const Reply&) { CheckAndResynchronize(); });
}

}  // namespace core
