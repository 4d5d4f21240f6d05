// Everything that an application gets from the machine. It outlives the application, and is driven either by a real
// window (RunInWindow) or a frame at a time by a test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Audio.hpp"
#include "platform/Clock.hpp"
#include "platform/Display.hpp"
#include "platform/Files.hpp"
#include "platform/Native.hpp"
#include "platform/Network.hpp"
#include "platform/Random.hpp"
#include "platform/Scenes.hpp"
#include "platform/Scheduler.hpp"

namespace platform {

struct PlatformOptions {
  Size content{600, 900};
  /// In pixels, of the screen that a platform without a window draws on; without it, the content's size.
  Size screen;
  std::filesystem::path resources, documents;
  std::uint64_t seed = 1;
  /// Given, the wall clock starts here and moves only with the frames.
  std::optional<EpochSeconds> startTime;
  bool silent = true;
  /// Without one, the real network.
  std::function<std::unique_ptr<Transport>(const Clock&)> makeTransport;
  /// The notification that the application was started from.
  std::optional<Notification> launchNotification;
};

enum class SystemEvent { Suspend, Resume, Exit };

class Platform {
 public:
  explicit Platform(const PlatformOptions& options);
  ~Platform();

  std::string Name() const { return "Linux"; }
  /// Random, made once and stored owner-only in the documents.
  const std::string& DeviceId();

  Task OnSystem(std::function<void(SystemEvent)> handler);
  /// The release of the back key.
  Task OnBackKey(Callback handler);
  /// Sends the exit event and ends the run after this frame.
  void Quit();
  bool Quitting() const;

  /// One frame without drawing: network completions, timers, the per-frame event, transitions and sprites.
  void Step();
  void Send(SystemEvent event);
  void PressBackKey();

  Clock clock;
  Random random;
  Directory resources, documents;
  Scheduler scheduler;
  Network network;
  Audio audio;
  Display display;
  Scenes scenes;
  Native native;
  std::optional<Notification> launchNotification;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Opens a window and runs frames, 60 a second, until it is closed or the application quits. Throws when there is no
/// screen to open it on.
void RunInWindow(Platform& platform, const std::string& title);

}  // namespace platform
