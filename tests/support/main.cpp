// orbfate-drive: the real game without a window, played by commands on the standard input.

#include <CLI/CLI.hpp>

#include <iostream>

#include "rules/utils/DateTimeParser.hpp"
#include "tests/support/Session.hpp"

namespace {

constexpr const char* kCommands =
    "Commands, one a line: wait MS | tap X Y | tap NAME | down X Y | move X Y | up | type TEXT | back | suspend |\n"
    "resume | restart | dump | shot FILE.png | monkey SECONDS";

// Formats the parsed time again and compares it with the input, which catches what the parser
// would let through or replace by its default of 0. A date such as 2031-02-30 can never come back
// as itself, so it is refused.
platform::EpochSeconds ReadTime(const std::string& text) {
  const platform::EpochSeconds time = utils::parseDateTime(text, 0);
  if (utils::FormatDateTime(time) != text) throw std::runtime_error("--time takes \"YYYY-MM-DD HH:MM:SS\"");
  return time;
}

}  // namespace

int main(int argc, char** argv) {
  support::Scenario scenario;
  std::string time;
  bool loggedIn = false;

  CLI::App command("Plays Orbfate without a window, on a stepped clock.");
  command.footer(kCommands);
  command.add_option("--documents", scenario.documents, "The folder of the player's files; by default a temporary one");
  command.add_option("--resources", scenario.resources, "The game's data and art")->check(CLI::ExistingDirectory);
  auto* server =
      command.add_option("--server", scenario.serverUrl, "A server's scheme and host, in place of the local one");
  command.add_option("--seed", scenario.seed, "Fixes every roll")->capture_default_str();
  command.add_option("--time", time, "The local time at the start, such as \"2031-03-01 12:00:00\"");
  // The stored account is created in the local server's world, so the flag makes no sense with
  // another server.
  command.add_flag("--veteran", scenario.veteran, "Start with a stored account past the tutorial")->excludes(server);
  command.add_flag("--logged-in", loggedIn, "Play through the boot and the login before the first command");
  // The macro returns from main by itself after --help or a parse error.
  CLI11_PARSE(command, argc, argv);

  try {
    if (!time.empty()) scenario.startTime = ReadTime(time);
    while (scenario.serverUrl.ends_with('/')) scenario.serverUrl.pop_back();
    // Tests whether the option was given, not whether it has text. An argument of "/" is empty
    // once its slash is stripped, and is refused here instead of quietly selecting the local
    // server.
    if (*server && !platform::IsWebAddress(scenario.serverUrl))
      throw std::runtime_error("--server takes an http(s) address");
    if (loggedIn) scenario.From(support::StartAt::Game);
    // The temporary session lives until Interpret returns, and a false result becomes exit status
    // 1, as an exception does.
    return support::Session(scenario).Interpret(std::cin, std::cout) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "orbfate-drive: {}\n", error.what());
    return 1;
  }
}
