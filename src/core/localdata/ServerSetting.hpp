// The switches and texts that the server sets for the client, and the reminders that are scheduled with them.
#pragma once

#include "core/localdata/Store.hpp"
#include "platform/Clock.hpp"

namespace protocol {
struct ServerSettings;
struct Notification;
}  // namespace protocol

namespace core {

class ServerSetting {
 public:
  struct Reminder {
    platform::EpochSeconds timestamp = 0;
    std::string msg;
  };

  explicit ServerSetting(const Context& context) : context_(context) {}

  /// Takes only the keys that are present.
  void UpdateSetting(const protocol::ServerSettings& payload);
  /// Tells the server which announcement and news the client holds.
  std::string GetParams() const;
  /// Schedules the come-back reminders anew from now, and the server's notifications.
  void RefreshNotification() const;

  int annouce_version = 0, bar_version = 0;
  std::string annoucement, bar_content;
  bool under_review = false, can_redeem = false;
  bool pet_fragment_on = false, fate_fragment_on = false;
  bool pvp_on = true, ladder_on = true;
  std::vector<Reminder> notifications;

 private:
  void ValidNotifications(const std::vector<protocol::Notification>& list);

  const Context& context_;
};

}  // namespace core
