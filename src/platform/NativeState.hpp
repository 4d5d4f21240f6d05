// The state behind the native controls, and the keyboard's way to them. Only the platform and the driver include this.
#pragma once

#include "platform/Native.hpp"
#include "platform/Scheduler.hpp"

namespace platform {

enum class Key { Backspace, Enter, Tab };

struct Native::State {
  /// Committed text goes to the focused field; an input method's unfinished text is shown after it.
  void Type(std::string_view text) const;
  void Compose(std::string_view text) const;
  /// Does nothing while an input method is composing, since the key is then the input method's.
  void Press(Key key) const;
  bool Composing() const;
  void Focus(const TextField& field);

  Display& display;
  Network& network;
  const Clock& clock;
  Scope scope;
  TextField focused;
  std::vector<TextField> fields;
  std::vector<Notification> scheduled;
  Listeners<void(const Notification&)> onNotification;
  bool startsBrowser = false;
};

}  // namespace platform
