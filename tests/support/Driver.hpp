// Runs an application without a window on a stepped clock, and touches what a player would see through the real
// hit-testing. What cannot be done throws a DriverError that says what was on the screen.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.hpp"
#include "platform/Platform.hpp"

namespace support {

using platform::Box;
using platform::Point;

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A text, or an image or sprite by its path, that can be seen.
struct Seen {
  bool isText = false;
  std::string name;
  /// The part of it that is on the screen and not clipped away.
  Box bounds;
  platform::Object object;
};

class Driver {
 public:
  struct Options {
    /// Without documents, a temporary folder is used.
    platform::PlatformOptions platform;
    /// Starts the application, which lives as long as the result.
    std::function<std::shared_ptr<void>(platform::Platform&)> start;
    /// The text of a key, when the name is one.
    std::function<std::optional<std::string>(std::string_view key)> textOfKey;
  };

  Driver() = default;
  explicit Driver(Options options) { Launch(std::move(options)); }
  virtual ~Driver() = default;

  platform::Platform& Platform() const { return *platform_; }
  std::string Scene() const { return platform_->scenes.CurrentName(); }

  Driver& Wait(double ms);
  /// Game time, not real time.
  Driver& WaitUntil(const std::function<bool()>& done, std::string_view what, double limitMs = kPatienceMs);
  Driver& WaitFor(std::string_view name, double limitMs = kPatienceMs);
  Driver& WaitForScene(std::string_view scene, double limitMs = kPatienceMs);
  /// Until no request is under way, and a little longer.
  Driver& Settle();

  /// A name is a whole text, a text key (placeholders match anything), or the end of an image's path.
  std::vector<Seen> Find(std::string_view name) const;
  bool Sees(std::string_view name) const { return !Find(name).empty(); }
  /// Those that a touch can reach, in reading order.
  std::vector<Seen> FindTouchable(std::string_view name) const;
  /// Whether a touch there would go first to the object, or to something in it.
  bool TouchReaches(Point at, const platform::Object& object) const;
  /// Waits until the nth of them, from 0, has come to rest, and answers its middle.
  Point Locate(std::string_view name, std::size_t nth = 0);
  /// Bottom to top.
  std::vector<Seen> Visible() const;
  std::vector<std::string> VisibleTexts() const;
  std::string Dump() const;
  /// The file names of the sounds played since the last call.
  std::vector<std::string> TakeSounds();
  std::vector<std::string> TakeWarnings() { return log_.TakeWarnings(); }
  std::vector<std::string> LogMessages() const { return log_.Messages(); }

  Driver& Down(Point at);
  Driver& Move(Point to);
  Driver& Up();
  Driver& Tap(Point at) { return Down(at).Up(); }
  Driver& Tap(std::string_view name, std::size_t nth = 0) { return Tap(Locate(name, nth)); }
  Driver& Hold(Point at, double ms) { return Down(at).Wait(ms).Up(); }
  /// Comes to rest before it lifts, so that nothing is flung.
  Driver& Drag(Point from, Point to);
  Driver& Wheel(Point at, double notches);
  /// Scrolls the list under a point until the name can be touched.
  Driver& ScrollTo(std::string_view name, Point over = {300, 500});
  /// Into the field that has the focus.
  Driver& Type(std::string_view text);
  /// Replaces the text of the nth field on the screen, from 0.
  Driver& Fill(std::size_t field, std::string_view text);
  Driver& Back();
  Driver& Suspend();
  Driver& Resume();
  /// Moves the wall clock alone.
  Driver& SkipSeconds(platform::EpochSeconds seconds);
  /// As after a kill: the application gets no warning, and only its files are left.
  Driver& Relaunch();
  Driver& Shot(const std::filesystem::path& file);
  /// Seeded random play, aimed at what can be touched.
  Driver& Monkey(double seconds);

  /// Answers a command a line. False when a command failed or a warning was logged.
  bool Interpret(std::istream& commands, std::ostream& answers);

 protected:
  static constexpr double kPatienceMs = 20000;

  void Launch(Options options);
  void Kill();
  [[noreturn]] void Fail(std::string_view why) const;

 private:
  std::string Run(const std::string& line);
  void MonkeyAction();

  platform::log::Capture log_;
  platform::TemporaryDirectory scratch_;
  Options options_;
  std::optional<platform::Random> monkey_;
  std::unique_ptr<platform::Platform> platform_;
  std::shared_ptr<void> application_;
  Point finger_;
  bool suspended_ = false;
};

}  // namespace support
