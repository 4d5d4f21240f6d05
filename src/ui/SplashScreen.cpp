/*
 * Builds the title page and turns the end of a touch into a login. Both the touch handler and the
 * blinking are held by the page's scope.
 */
#include "ui/SplashScreen.hpp"

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "ui/login/GameFileLoader.hpp"
#include "ui/login/LogIn.hpp"

namespace ui {
namespace {

constexpr Point kVersionAt{500, 20};
constexpr double kBlinkMs = 1000;

}  // namespace

void TitlePage::Build(const Group& page) {
  login::AddCoverLogo(page);
  page.AddText(Services().gameConfig.VersionText(), kVersionAt, {.size = 20});
  Blink(page.AddText(Text("click_to_start"), login::kCoverTextAt, {.size = 35, .embossed = true}), 0);
  scope_.Hold(Platform().display.OnTouch([this](const Touch& touch) {
    if (touch.phase == Phase::Ended) Start();
    return true;
  }));
}

void TitlePage::Blink(const Label& text, double alpha) {
  // Each fade starts the next one towards the opposite alpha, 0, 1, 0 and so on, so a full blink
  // takes two seconds.
  scope_.Animate(text, {.time = kBlinkMs, .alpha = alpha, .onComplete = [=, this] { Blink(text, 1 - alpha); }});
}

void TitlePage::Start() {
  // Before the final tutorial step the stored account type is ignored, and the login page opens
  // instead.
  const int type = Local().tutstep >= TUT_STEP::FINAL ? Local().Account_Type : kNone;
  if (type == core::kDeviceAccount) return Register<login::LogIn>().EasyLogIn();
  if (type == core::kNamedAccount) return Register<login::LogIn>().AccountLogIn();
  Forward<login::LogIn>();
}

}  // namespace ui
