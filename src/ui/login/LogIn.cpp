/*
 * Shows the login page and takes the player from there to the start of the game. A login uses
 * either the typed name and password or the device's own account, which EasyNewUser first
 * registers if need be. Each request passes Begin before it changes anything, and a successful one
 * meets the others in OnLoggedIn. From there the path is GotoStartScreen, the synchronization,
 * Welcome and AfterWelcome, which starts the game or asks for a nickname first.
 */
#include "ui/login/LogIn.hpp"

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "protocol/login.hpp"
#include "rules/utils/Accounts.hpp"
#include "ui/common/ChangePlayerNameFrame.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/WelcomeWindow.hpp"
#include "ui/login/CredentialRules.hpp"
#include "ui/login/GameFileLoader.hpp"
#include "ui/login/GameStart.hpp"
#include "ui/login/NewAccountUser.hpp"

namespace ui::login {
namespace {

using platform::FieldKind;

// Indices into fields_, in the order in which Build adds them.
enum Field { kUserName, kPassword };

constexpr double kFadeMs = 400;
constexpr double kPressScale = 1.1;
constexpr Point kPanelAt{300, 455};
constexpr platform::Size kPanelSize{570, 310};
constexpr double kLabelX = 95, kFieldX = 350;
constexpr double kUserNameY = 365, kPasswordY = 445;
constexpr Point kAccountLogInAt{170, 540}, kRegisterAt{430, 540};
constexpr Point kDeviceHintAt{300, 675}, kDeviceLogInAt{300, 750};

}  // namespace

void LogIn::Build(const Group& page) {
  AddUiImage(page, "login/login_bg.png", kScreenCentre);
  AddCoverLogo(page);

  AddUiImage(page, "bg_panel_480X250.png", kPanelAt, kPanelSize);
  // Empties the list first, so that the name is field 0 and the password field 1 however often the
  // page is built.
  fields_.Reset();
  AddField(page, kUserNameY, "username", FieldKind::Plain, Local().UserName);
  AddField(page, kPasswordY, "password", FieldKind::Masked, Local().UserPassword);
  AddButton(page, "login/account_login.png", kAccountLogInAt, [this] { LogInAsTyped(); });
  AddButton(page, "login/account_register.png", kRegisterAt, [this] { Forward<NewAccountUser>({AccountMode::New}); });

  page.AddText(Text("login_or_device"), kDeviceHintAt, {.embossed = true});
  // Without a user id the device has to register first; with one it logs in directly.
  AddButton(page, "login/easy_login.png", kDeviceLogInAt,
            [this] { Local().UserID == kNone ? EasyNewUser() : EasyLogIn(); });
}

void LogIn::AddField(const Group& page, double y, std::string_view label, FieldKind kind, std::string_view text) {
  page.AddText(Text(label), {kLabelX, y}, {.size = 30, .colour = kGold, .embossed = true});
  fields_.Add(AddUiImage(page, "login/field.png", {kFieldX, y}), {.kind = kind, .fontSize = 0, .colour = kBlack}, text);
}

void LogIn::AddButton(const Group& page, std::string_view file, Point at, Callback action) {
  uiUtils().AddButtonAnimationCallback(AddUiImage(page, file, at), std::move(action), kPressScale);
}

void LogIn::OnEnterTransition() {
  FadeIn(kFadeMs);
  ShowBars(false);
  fields_.HideKeyboardOnTouch(scope_);
}

// The keyboard is hidden while the fields still exist; only then are they dropped and the page's
// group removed.
void LogIn::OnLeave() {
  RemoveMask();
  fields_.HideKeyboard();
  fields_.Reset();
  GetGroup().Remove();
}

void LogIn::LogInAsTyped() {
  fields_.HideKeyboard();
  const std::string name = fields_.TextOf(kUserName), password = fields_.TextOf(kPassword);
  const auto& rules = Get<CredentialRules>();
  // Busy is tested first, so a tap during a request brings up no notice. The rules run one after
  // the other, and a bad name hides a bad password until it is corrected.
  if (Services().HttpHandler.IsBusy() || !rules.ValidateUserName(name) || !rules.ValidatePassword(password)) return;
  // Stored before the login, because AccountLogIn takes the name, and the proof is made, from
  // Local() and not from the fields.
  Local().UserName = name;
  Local().UserPassword = password;
  AccountLogIn();
}

// A session code made for a request that is then dropped would never reach the server, so nothing changes while busy.
bool LogIn::Begin(int accountType) {
  if (Services().HttpHandler.IsBusy()) return false;
  Local().Account_Type = accountType;
  return true;
}

// Renews the local password first, as the proof is built on it. Call it only after Begin has
// returned true, and once per request.
protocol::LoginProof LogIn::NewProof() {
  Local().UpdateLocalPassword();
  return Local().LoginProof();
}

void LogIn::EasyNewUser() {
  if (!Begin(core::kDeviceAccount)) return;
  fields_.HideKeyboard();
  const core::GameConfig& config = Services().gameConfig;
  const protocol::NewEasyUser::Request request{.deviceid = Local().DeviceID,
                                               .ver = core::GAME_VERSION,
                                               .secret = {utils::DeviceSecret(config.SECRET_KEY, Local().DeviceID)},
                                               .platform = protocol::Token{config.PLATFORM}};
  Post<protocol::NewEasyUser>(request, [this](const protocol::AnswerOf<protocol::NewEasyUser>& answer) {
    if (answer.Lost()) return;
    // A refusal that names a user means that the server knows this device already.
    const std::optional<int> uid = answer.Succeeded() ? answer->uid : answer.Refused().uid;
    // A success without a user id is reported as a network error; a refusal without one ends here
    // without a notice.
    if (!uid) return answer.Succeeded() ? NetworkErrorNotice() : void();
    // EasyLogIn sends the stored id, so it has to be set first. EasyLogIn also passes Begin again,
    // which works only if the handler is no longer busy when this callback runs.
    Local().SetUser(*uid);
    EasyLogIn();
  });
}

void LogIn::EasyLogIn() {
  if (!Begin(core::kDeviceAccount)) return;
  const protocol::Token platform{Services().gameConfig.PLATFORM};
  Post<protocol::EasyLogIn>({.uid = Local().UserID, .proof = NewProof(), .platform = platform},
                            [this](const protocol::AnswerOf<protocol::EasyLogIn>& answer) {
                              // A lost login may be tried again, and so may one that must wait; only a refusal of
                              // the proof forgets the account.
                              if (answer.Lost()) return;
                              if (answer.Succeeded()) return OnLoggedIn(*answer);
                              if (MustWait(answer.Refused())) return TellToWait();
                              Local().ClearAccountData();
                            });
}

// Differs from EasyLogIn in that a refusal is explained to the player, who typed the credentials
// and can correct them.
void LogIn::AccountLogIn() {
  if (!Begin(core::kNamedAccount)) return;
  const protocol::Token platform{Services().gameConfig.PLATFORM};
  Post<protocol::AccountLogIn>({.user = Local().UserName, .proof = NewProof(), .platform = platform},
                               [this](const protocol::AnswerOf<protocol::AccountLogIn>& answer) {
                                 if (answer.Lost()) return;
                                 // The proof was not checked, so the password that the device keeps may well be right.
                                 if (!answer.Succeeded() && MustWait(answer.Refused())) return TellToWait();
                                 // Reached only when the server refused for a reason other than
                                 // waiting, so the stored credentials are dropped.
                                 if (!answer.Succeeded()) {
                                   Get<CredentialRules>().Tell(Text("account_login_auth_fail"));
                                   return Local().ClearAccountData();
                                 }
                                 // Keeps the id already known when the reply carries none.
                                 Local().SetUser(answer->uid.value_or(Local().UserID));
                                 OnLoggedIn(*answer);
                               });
}

bool LogIn::MustWait(const protocol::Reason& refusal) { return refusal.reason == protocol::kLoginsWait; }

// The server's reason code doubles as the key of the text shown.
void LogIn::TellToWait() { Get<CredentialRules>().Tell(Text(protocol::kLoginsWait)); }

void LogIn::OnLoggedIn(const protocol::LoggedIn& reply) {
  // Copied out of the reply, since the dialog's button can be pressed long after the answer is
  // gone.
  const std::optional<std::string> link = reply.link;
  if (!link) return GotoStartScreen();
  // Opening the link does not go on to the game; only the second choice does.
  Confirm(
      Text("confirm_new_apk"), Text("confirm_new_apk_msg"), [this, link] { Platform().native.OpenUrl(*link); },
      [this] { GotoStartScreen(); });
}

// The fields go before the synchronization starts, so nothing can be typed while it runs. Welcome
// follows only as its callback.
void LogIn::GotoStartScreen() {
  fields_.Remove();
  Local().SynchronizeAtLogin([this] { Welcome(); });
}

void LogIn::Welcome() {
  Local().GetHelperFromDB();
  auto& window = Get<welcomeWindow>();
  window.Init({.msg = Text("welcome_to_game")});
  Services().soundManager.PlayMusic("uiBGM");
  Local().LoadIndividualAccunt();
  // The game goes on from the window's button, not from here, so the saving below is done before
  // the player moves on.
  window.SetOkCallBack([this] { AfterWelcome(); });
  Local().SaveAccountInfo();
}

void LogIn::AfterWelcome() {
  Get<welcomeWindow>().CleanUp();
  // An empty nickname marks a player who has not chosen one yet; the name dialog then takes the
  // place of GameStart.
  if (!Player().nickname.empty()) return GameStart(app_);
  auto& question = Get<ChangePlayerNameFrame>();
  question.Init();
  // As part of the page on show, the dialog goes with it when the player is sent back to the title.
  const Frame* page = IsShown() ? this : GetPrevious();
  // With neither this page shown nor a previous one, the dialog stays where Init put it.
  if (page) page->GetGroup().Insert(question.GetGroup());
}

}  // namespace ui::login
