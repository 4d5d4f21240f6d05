// notification/: the registration for push messages. This server sends none, so it keeps no token.

#include "server/Routes.hpp"

namespace server {
namespace {

Json RegisterDevice(World&, const Request& request) {
  const Json device = Json::Parse(request.Body()).value_or(Json())["request"];
  Require(!device["pushtoken"].Text().empty() && !device["deviceid"].Text().empty(), "ResultCode", 0);
  return Json::Object({{"ResultCode", 1}});
}

}  // namespace

void AddNotification(Routes& routes) { Answer(routes, "notification/registerDevice.php", RegisterDevice); }

}  // namespace server
