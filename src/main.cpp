// orbfate: the game in a window. Unless it is pointed at another server, it runs the local one in its own process.

#include <CLI/CLI.hpp>

#include "App.hpp"
#include "core/gameConfig.hpp"
#include "platform/Platform.hpp"
#include "server/Listener.hpp"
#include "server/Secret.hpp"
#include "server/Server.hpp"

namespace {

constexpr const char* kWindowTitle = "星珠命運 Orbfate";

// Runs the game until its window closes. Failures leave as exceptions, which main turns into a
// message and exit code 1.
void Play(core::Settings settings, const std::filesystem::path& documents) {
  const std::filesystem::path resources = platform::DefaultResourceDirectory();
  if (!std::filesystem::is_directory(resources)) throw std::runtime_error("no game data in " + resources.string());
  std::filesystem::create_directories(documents);
  // An empty server address means the local server, so the key is chosen before the address is
  // filled in below. The documents folder must exist by now.
  settings.secretKey =
      settings.server.empty() ? server::SecretKey(documents) : server::KeyForServerAt(settings.server, documents);

  // Declared out here to outlive the if and the game itself. Destruction runs backwards: app,
  // platform, listener, and last the server that the listener was given.
  std::optional<server::Server> localServer;
  std::optional<server::Listener> listener;
  if (settings.server.empty()) {
    localServer.emplace(server::ServerOptions{
        .data = documents, .resources = resources, .secretKey = settings.secretKey, .seed = platform::FreshSeed()});
    // From here on the local server is reached by address, just like a remote one.
    settings.server = listener.emplace(*localServer).Address();
  }
  while (settings.server.ends_with('/')) settings.server.pop_back();

  platform::Platform platform(
      {.resources = resources, .documents = documents, .seed = platform::FreshSeed(), .silent = false});
  // Not named again, but it has to live for as long as the window runs.
  const App app(platform, settings);
  platform::RunInWindow(platform, kWindowTitle);
}

}  // namespace

int main(int argc, char** argv) {
  core::Settings settings;
  std::string documents = platform::DefaultDocumentsDirectory("orbfate");

  CLI::App command("Orbfate, a collectible-hero puzzle battle game.");
  command.footer(
      "ORBFATE_SECRET_KEY sets the key that the game shares with its server. Without it, one is made at the\n"
      "first start and kept with the documents.");
  const CLI::Validator webAddress(
      [](const std::string& url) { return platform::IsWebAddress(url) ? "" : "must begin with http:// or https://"; },
      "URL");
  const auto addAddress = [&](const char* option, const char* variable, std::string& target, const char* help) {
    // CLI11 turns to the environment variable only when the option is not on the command line.
    command.add_option(option, target, help)->envname(variable)->check(webAddress);
  };
  addAddress("--server", "ORBFATE_SERVER", settings.server,
             "A game server's scheme and host, in place of the local one");
  addAddress("--announcement-url", "ORBFATE_ANNOUNCEMENT_URL", settings.announcementUrl, "The news page");
  addAddress("--forum-url", "ORBFATE_FORUM_URL", settings.forumUrl, "The fan page");
  command.add_option("--documents", documents, "The folder of the player's files")->capture_default_str();
  // Returns from main by itself on a bad option, and also after --help, so neither starts the
  // game.
  CLI11_PARSE(command, argc, argv);

  try {
    Play(settings, documents);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "orbfate: {}\n", error.what());
    return 1;
  }
}
