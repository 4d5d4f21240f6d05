// The driver's line commands.

#include <istream>
#include <ostream>

#include "tests/support/Driver.hpp"

namespace support {
namespace {

// Splits at the first space only, so "type hello world" gives "type" and "hello world". Without a
// space the second part is empty.
std::pair<std::string, std::string> SplitWord(const std::string& line) {
  const std::size_t space = line.find(' ');
  return {line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1)};
}

// Expects "X Y", as in "400 800"; if either part is not a number, there is no point.
std::optional<Point> ReadPoint(const std::string& text) {
  const auto [first, second] = SplitWord(text);
  const auto x = platform::ParseNumber(first), y = platform::ParseNumber(second);
  return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

template <class Value>
Value Require(const std::optional<Value>& value, std::string_view usage) {
  if (!value) throw DriverError(fmt::format("expected {}", usage));
  return *value;
}

}  // namespace

// The rest of the line is read as a point, as a number and as plain text before the command is
// known, and each command takes the form it needs. So "tap 400 800" touches a point, while "tap
// btn_confirm" looks for a name.
std::string Driver::Run(const std::string& line) {
  const auto [command, rest] = SplitWord(line);
  const std::optional<Point> point = ReadPoint(rest);
  const std::optional<double> number = platform::ParseNumber(rest);
  const std::string& argument = rest;
  const std::map<std::string_view, std::function<void()>> commands{
      {"wait", [&] { Wait(Require(number, "wait MS")); }},
      {"tap", [&] { point ? Tap(*point) : Tap(argument); }},
      {"down", [&] { Down(Require(point, "down X Y")); }},
      {"move", [&] { Move(Require(point, "move X Y")); }},
      {"up", [&] { Up(); }},
      {"type", [&] { Type(argument); }},
      {"back", [&] { Back(); }},
      {"suspend", [&] { Suspend(); }},
      {"resume", [&] { Resume(); }},
      {"restart", [&] { Relaunch(); }},
      {"shot", [&] { Shot(argument); }},
      {"monkey", [&] { Monkey(Require(number, "monkey SECONDS")); }},
  };
  // Stands apart from the table because it answers text, while the commands there answer nothing.
  if (command == "dump") return Dump();
  const auto found = commands.find(command);
  if (found == commands.end()) throw DriverError("unknown command " + command);
  found->second();
  return "";
}

bool Driver::Interpret(std::istream& commands, std::ostream& answers) {
  bool clean = true;
  // Runs after each command and once more at the end, so warnings stand before the verdict of the
  // command that caused them.
  const auto reportWarnings = [&] {
    for (const std::string& warning : TakeWarnings()) {
      answers << "warning: " << warning << '\n';
      clean = false;
    }
  };
  for (std::string line; std::getline(commands, line);) {
    if (line.empty()) continue;
    std::string verdict = "ok";
    try {
      answers << Run(line);
    } catch (const DriverError& error) {
      verdict = std::string("error: ") + error.what();
      // Keeps the verdict on one line, since the error quotes texts from the screen.
      std::ranges::replace(verdict, '\n', ' ');
      clean = false;
    }
    reportWarnings();
    // The verdict closes the answer to a command, and endl flushes it for a reader that waits
    // before sending more.
    answers << verdict << std::endl;
  }
  reportWarnings();
  return clean;
}

}  // namespace support
