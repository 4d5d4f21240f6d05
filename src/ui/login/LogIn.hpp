// The way into the game: the login page on the title scene, the login requests, and the welcome that follows them.
#pragma once

#include "protocol/login.hpp"
#include "ui/Frame.hpp"
#include "ui/common/InputFields.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui::login {

class LogIn : public Frame,
              public Requests<LogIn>,
              public Dialogs<LogIn>,
              public Bars<LogIn>,
              public Tutorial<LogIn>,
              public Records<LogIn> {
 public:
  explicit LogIn(App& app) : Frame(app), fields_(app) {}

  void OnEnterTransition() override;

  /// These three also work while the page is not shown, and do nothing while another request is in flight.
  void EasyNewUser();
  void EasyLogIn();
  void AccountLogIn();

 private:
  void Build(const Group& page) override;
  void OnLeave() override;
  void AddField(const Group& page, double y, std::string_view label, platform::FieldKind kind, std::string_view text);
  void AddButton(const Group& page, std::string_view file, Point at, Callback action);
  void LogInAsTyped();

  bool Begin(int accountType);
  /// Makes a new session code.
  protocol::LoginProof NewProof();
  /// Whether the server has refused to check the proof, since that login to the account failed too often of late.
  static bool MustWait(const protocol::Reason& refusal);
  void TellToWait();
  void OnLoggedIn(const protocol::LoggedIn& reply);
  void GotoStartScreen();
  void Welcome();
  void AfterWelcome();

  InputFields fields_;
};

}  // namespace ui::login
