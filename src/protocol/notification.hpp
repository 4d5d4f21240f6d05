// The operations of the device's registration for notifications.
#pragma once

#include "protocol/Operation.hpp"

namespace protocol {

/// The device's push token. It goes as JSON, not as a form, and its reply has no `ret` that the game reads.
struct RegisterDevice {
  static constexpr std::string_view kPath = "notification/registerDevice.php";
  static constexpr bool kJsonRequest = true;
  struct Device {
    std::string application;
    std::string pushtoken;
    std::string language;
    std::string deviceid;
    /// In seconds.
    int timezone = 0;
    /// 3 for Android, 1 otherwise.
    int device_type = 0;

    ORBFATE_FIELDS(application, pushtoken, language, deviceid, timezone, device_type)
  };
  struct Request {
    Device request;

    ORBFATE_FIELDS(request)
  };
  struct Reply {
    /// 1 once registered, 0 when refused.
    int ResultCode = 0;

    ORBFATE_FIELDS(ResultCode)
  };
  struct Refusal : Reply {};
};

using NotificationOperations = OperationList<RegisterDevice>;

}  // namespace protocol
