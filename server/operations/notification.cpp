// notification/: the registration for push messages. This server sends none, so it keeps no token.

#include "protocol/notification.hpp"

#include "server/Routes.hpp"

namespace server {
namespace {

protocol::RegisterDevice::Reply RegisterDevice(World&, const protocol::RegisterDevice::Request& request) {
  const protocol::RegisterDevice::Device& device = request.request;
  Require(!device.pushtoken.empty() && !device.deviceid.empty(), protocol::RegisterDevice::Refusal{{.ResultCode = 0}});
  return {.ResultCode = 1};
}

}  // namespace

void AddNotification(Routes& routes) { Serve<protocol::RegisterDevice>(routes, RegisterDevice); }

}  // namespace server
