/*
 * Builds the machine's services around one clock and drives them a frame at a time. Step runs
 * network and timers before the display animates, so transitions and sprites move on after those
 * handlers have made their changes. System events settle touch and audio first and reach the
 * listeners last.
 */
#include "platform/Platform.hpp"

#include "platform/Log.hpp"
#include "platform/Node.hpp"

namespace platform {
namespace {

constexpr std::string_view kDeviceIdFile = "device_id.txt";
constexpr std::size_t kDeviceIdDigits = 32;

}  // namespace

struct Platform::State {
  Listeners<void(SystemEvent)> onSystem;
  Listeners<void()> onBackKey;
  std::string deviceId;
  bool quitting = false;
};

// Members are built in the order the class declares them, whatever the order here. The clock,
// scheduler, network and display must stay declared before the members that are handed them.
Platform::Platform(const PlatformOptions& options)
    : clock(options.startTime ? Clock(*options.startTime) : Clock()),
      random(options.seed),
      resources(options.resources),
      documents(options.documents),
      scheduler(clock),
      network(options.makeTransport ? options.makeTransport(clock) : MakeHttpTransport()),
      audio(clock, options.silent),
      display(scheduler, options.content, options.resources, options.screen),
      scenes(display, scheduler),
      native(display, scheduler, network, clock),
      launchNotification(options.launchNotification),
      state_(std::make_unique<State>()) {}

Platform::~Platform() = default;

const std::string& Platform::DeviceId() {
  std::string& id = state_->deviceId;
  if (id.empty()) id = documents.Read(kDeviceIdFile).value_or("");
  // Anything but 32 lowercase hexadecimal digits is replaced, including a missing file's empty
  // string. If storing fails, the new id still serves for this run.
  if (id.size() != kDeviceIdDigits || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
    id = SecretHex(kDeviceIdDigits);
    if (!documents.Write(kDeviceIdFile, id, Access::OwnerOnly)) log::Info("cannot store the device id");
  }
  return id;
}

Task Platform::OnSystem(std::function<void(SystemEvent)> handler) { return state_->onSystem.Add(std::move(handler)); }
Task Platform::OnBackKey(Callback handler) { return state_->onBackKey.Add(std::move(handler)); }

void Platform::Quit() {
  // The flag is set before the event goes out, so a handler that calls Quit again sends no second
  // exit.
  if (!std::exchange(state_->quitting, true)) Send(SystemEvent::Exit);
}

bool Platform::Quitting() const { return state_->quitting; }

void Platform::Step() {
  network.Step();
  scheduler.Step();
  display.Internals().Animate();
}

void Platform::Send(SystemEvent event) {
  display.Internals().CancelTouch();
  audio.SetSuspended(event != SystemEvent::Resume);
  state_->onSystem.Call(event);
}

void Platform::PressBackKey() { state_->onBackKey.Call(); }

}  // namespace platform
