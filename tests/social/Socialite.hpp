// Short ways through the friends tab and the settings tab.
#pragma once

#include "core/Services.hpp"
#include "rules/utils/stringtools.hpp"
#include "tests/core/AccountPages.hpp"
#include "ui/Module.hpp"
#include "ui/module/Requests.hpp"

namespace support {

inline Player& OpenFriends(Player& player, std::string_view entry) {
  return player.OpenTab(Tab::Battle).OpenTab(Tab::Friends).Tap(entry).Settle();
}

inline Player& OpenSetting(Player& player, std::string_view entry) {
  return player.OpenTab(Tab::Battle).OpenTab(Tab::Settings).ScrollTo(entry).Tap(entry).Settle();
}

/// Those of the names that can be seen, in the order given.
inline std::vector<std::string> SeenOf(const Player& player, std::vector<std::string> names) {
  std::erase_if(names, [&](const std::string& name) { return !player.Sees(name); });
  return names;
}

/// The next request whose address or body holds the pattern succeeds with these fields, and the server hears nothing.
inline void Answer(Player& player, std::string_view pattern, std::string_view fields) {
  player.wire.Inject(pattern, fault::Reply(platform::Json::Parse(fields).value().Set("ret", 1)));
}

/// Makes the game take a category's data from here instead of the server.
template <protocol::SyncCategory Category>
void Synchronise(Player& player, const platform::Json& data) {
  player.wire.Inject(fmt::format("mode={}", Category::kMode),
                     fault::Edit([data](platform::Json& reply) { reply.Set("data", data); }));
  player.Local().MarkDataDirty<Category>();
  player.Local().ResynchronizeData();
  player.Settle();
}

/// Sends a signed request past the screens, and answers the reply.
inline platform::Json Send(Player& player, const std::string& path,
                           std::initializer_list<std::pair<std::string_view, std::string>> fields) {
  std::string body = player.SignedBody();
  for (const auto& [name, value] : fields) body += fmt::format("&{}={}", name, utils::url_encode(value));
  player.Services().HttpHandler.SendRequest(path, body);
  return player.Settle().wire.Last(path).Reply();
}

}  // namespace support
