// What the publisher has to say: the announcement page, the news ticker and the scheduled notifications.
#pragma once

#include "protocol/synchronize.hpp"
#include "server/World.hpp"

namespace server {

std::string AnnouncementPage(const Content& content);
/// The news fields of the server settings. A text is left out when the client holds its version.
protocol::ServerSettings NewsFor(const World& world, int announcementHeld, int tickerHeld);

}  // namespace server
