// What the operating system would show or keep: alerts, text fields, the web view, the browser and notifications.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.hpp"
#include "platform/Object.hpp"

namespace platform {

class Display;
class Network;
class Scheduler;

enum class FieldKind { Plain, Numeric, Masked };
enum class EditPhase { Began, Editing, Submitted, Ended };

struct FieldOptions {
  /// On the screen.
  Box box;
  FieldKind kind = FieldKind::Plain;
  double fontSize = 25;
  Colour colour = kWhite;
  std::string placeholder;
  std::function<void(EditPhase phase)> onEdit;
};

/// A single line of input, drawn above the whole stage until it is removed.
class TextField : public Group {
 public:
  using Group::Group;

  /// Empty once removed.
  std::string Get() const;
  void Set(std::string_view text) const;
  void Focus() const;
};

struct Notification {
  enum class Type { Local, Remote, RemoteRegistration };

  Type type = Type::Local;
  /// The alert's text, or a registration's push token.
  std::string text;
  int badge = 0;
  EpochSeconds time = 0;
};

class Native {
 public:
  Native(Display& display, Scheduler& scheduler, Network& network, const Clock& clock);
  ~Native();

  /// The callback gets the button that was pressed, counted from 1.
  void ShowAlert(std::string_view title, std::string_view message, const std::vector<std::string>& buttons,
                 std::function<void(int button)> onClose = {});
  TextField NewTextField(FieldOptions options);
  void ClearKeyboardFocus();
  /// Fetches a page and shows its headings and text in a box of the screen, above the whole stage and with no
  /// background, until it is removed; a group that it is moved into draws it at its place among its children.
  Object NewWebView(Box box, const std::string& url);
  /// Opens an http(s) address in the browser, and refuses any other.
  bool OpenUrl(const std::string& url);

  /// A local notification reaches the listeners when its time comes while the application runs.
  void ScheduleNotification(Notification notification);
  void CancelNotifications();
  const std::vector<Notification>& ScheduledNotifications() const;
  Task OnNotification(std::function<void(const Notification&)> handler);
  void Deliver(const Notification& notification);

  int badge = 0;
  /// Whether the screen may dim while nothing is touched.
  bool idleTimer = true;
  bool statusBarHidden = false;
  /// The last token delivered.
  std::string pushToken;
  /// Every address that OpenUrl accepted. Only a real window also starts a browser.
  std::vector<std::string> openedUrls;

  /// For the platform's own use.
  struct State;
  State& Internals() const { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

}  // namespace platform
