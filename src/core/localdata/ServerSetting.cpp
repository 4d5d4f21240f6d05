/*
 * Takes the server's switches, news and notifications, and plans the device's reminders from them.
 * UpdateSetting merges a payload into the fields, then filters the notifications and schedules
 * everything anew. GetParams hands the versions held back to the server with the next request for
 * the settings.
 */
#include "core/localdata/ServerSetting.hpp"

#include "core/Shell.hpp"
#include "platform/Platform.hpp"
#include "protocol/synchronize.hpp"
#include "rules/utils/DateTimeParser.hpp"

namespace core {

void ServerSetting::UpdateSetting(const protocol::ServerSettings& payload) {
  // Version and text move together: a new version without a text empties the old text.
  if (payload.annouce_version) {
    annouce_version = *payload.annouce_version;
    annoucement = payload.annoucement.value_or("");
  }
  if (payload.bar_version) {
    bar_version = *payload.bar_version;
    bar_content = payload.bar_content.value_or("");
    context_.shell.OnNewsChanged(bar_content);
  }
  if (payload.review_version) under_review = *payload.review_version >= GAME_VERSION;
  // Reads `under_review` after the line above, so a review version in the same payload already
  // counts.
  if (payload.redeem.value_or(false) && !under_review) can_redeem = true;
  for (const auto& [value, field] : {std::pair(payload.pet_fragment_on, &pet_fragment_on),
                                     {payload.fate_fragment_on, &fate_fragment_on},
                                     {payload.pvp_on, &pvp_on},
                                     {payload.ladder_on, &ladder_on}}) {
    if (value) *field = *value;
  }
  // The list is replaced whole, so an empty one clears the notifications; scheduling must follow,
  // as it reads the list.
  ValidNotifications(payload.notifications);
  RefreshNotification();
}

void ServerSetting::ValidNotifications(const std::vector<protocol::Notification>& list) {
  const platform::EpochSeconds now = context_.platform.clock.Now();
  notifications.clear();
  for (const protocol::Notification& entry : list) {
    const platform::EpochSeconds time = utils::parseDateTime(entry.time, now);
    // A time that is past or exactly now is left out.
    if (time > now) notifications.push_back({time, entry.msg});
  }
}

std::string ServerSetting::GetParams() const {
  return fmt::format("{};{};{}", annouce_version, bar_version, context_.config.PLATFORM);
}

void ServerSetting::RefreshNotification() const {
  constexpr std::pair<int, std::string_view> kReminders[] = {
      {3, "親愛的星弦客夥伴，你已經三天沒有登入了喔，快回來一起創造星弦客的傳奇吧!"},
      {7, "親愛的星弦客夥伴，你已經七天沒有登入了喔，快回來一起創造星弦客的傳奇吧!"},
      {14, "親愛的星弦客夥伴，你已經十四天沒有登入了喔，快回來一起創造星弦客的傳奇吧!"}};
  platform::Native& native = context_.platform.native;
  // Without this, each call would add the same reminders once more.
  native.CancelNotifications();
  // A local count, which leaves the device's badge as it is: from 2, the three reminders carry 3,
  // 4 and 5.
  int badge = native.badge;
  for (const auto& [days, text] : kReminders) {
    // Counted from this call, so a refresh on day 2 moves the three-day reminder to day 5.
    const platform::EpochSeconds time = context_.platform.clock.Now() + days * utils::kSecondsPerDay;
    native.ScheduleNotification({.text = std::string(text), .badge = ++badge, .time = time});
  }
  for (const auto& [timestamp, msg] : notifications) {
    // One whose time has come since the last synchronisation would go off again at every resume.
    if (timestamp > context_.platform.clock.Now()) native.ScheduleNotification({.text = msg, .time = timestamp});
  }
}

}  // namespace core
