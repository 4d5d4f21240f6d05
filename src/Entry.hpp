// The start of a run, and the listeners that last for all of it: the system's events, notifications and the back key.
#pragma once

#include "platform/Platform.hpp"
#include "ui/Module.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"

class Entry : public ui::Module, public ui::Dialogs<Entry>, public ui::Bars<Entry>, public ui::Records<Entry> {
 public:
  explicit Entry(App& app) : Module(app), scope_(Scheduler()) {}

  /// Shows the publisher's logo, then hands over to the boot loader.
  void Start();

 private:
  void OnSystem(platform::SystemEvent event);
  void OnResume();
  void OnNotification(const platform::Notification& notification);
  void RegisterDevice(const std::string& pushToken);
  void OnBackKey();

  platform::Scope scope_;
};
