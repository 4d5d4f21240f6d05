/*
 * Exercises alerts, text fields, web views, links and notifications as a user would meet them.
 * Touches and typing go through the driver, while single keys and unfinished input go straight to
 * the keyboard state. Callbacks add to the fixture's event list, which the tests compare with the
 * expected text.
 */
#include "platform/NativeState.hpp"
#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

using testing::ElementsAre;

class NativeControls : public Stage {
 protected:
  // The field is 300 x 50 at the given top; of the edit phases, just the submission is noted.
  TextField Field(double top, FieldKind kind) {
    return native_.NewTextField({.box = {0, top, 300, top + 50}, .kind = kind, .onEdit = [this](EditPhase phase) {
                                   if (phase == EditPhase::Submitted) events_.emplace_back("submitted");
                                 }});
  }

  Native& native_ = platform_.native;
  Native::State& keyboard_ = native_.Internals();
};

TEST_F(NativeControls, AnAlertCoversEvenWhatComesLaterUntilAButtonIsPressed) {
  native_.ShowAlert("title", "message", {"no", "yes"},
                    [this](int button) { events_.push_back(std::to_string(button)); });
  stage_.AddRect({0, 0, 600, 900}, kRed).OnTap([this](Point) { return events_.emplace_back("below"), true; });
  // The tap at (5, 5) must stop at the alert and not reach the rectangle added after it. Buttons
  // count from 1, so "yes" reports 2.
  driver_.Tap({5, 5}).Tap("yes");
  EXPECT_EQ(Events(), "2");
  EXPECT_FALSE(driver_.Sees("message"));
}

TEST_F(NativeControls, FieldsFilterMaskAndPassTheFocusOn) {
  const TextField name = Field(0, FieldKind::Plain), gone = Field(100, FieldKind::Plain);
  const TextField number = Field(200, FieldKind::Numeric), secret = Field(300, FieldKind::Masked);
  gone.Remove();
  driver_.Tap({10, 10}).Type("a\n星珠");
  keyboard_.Press(Key::Backspace);
  // The focus skips the removed field and lands on the numeric one, where the letter and the
  // full-width digit are dropped, leaving 13.
  keyboard_.Press(Key::Tab);
  driver_.Type("1x２3");
  driver_.Tap({10, 310}).Type("密碼7");
  EXPECT_THAT(driver_.VisibleTexts(), ElementsAre("a星", "13", "•••"));
  EXPECT_EQ(secret.Get(), "密碼7");
}

TEST_F(NativeControls, KeysBelongToTheInputMethodWhileItComposes) {
  const TextField field = Field(0, FieldKind::Plain);
  field.Focus();
  driver_.Type("星");
  keyboard_.Compose("ㄓㄨ");
  // During composition Enter must not submit, nor Backspace delete 星; the single event noted below
  // comes from the Enter after 珠 is typed.
  keyboard_.Press(Key::Enter);
  keyboard_.Press(Key::Backspace);
  EXPECT_TRUE(driver_.Sees("星ㄓㄨ"));
  EXPECT_EQ(field.Get(), "星");
  driver_.Type("珠");
  keyboard_.Press(Key::Enter);
  EXPECT_EQ(Events(), "submitted");
  EXPECT_EQ(field.Get(), "星珠");
}

TEST_F(NativeControls, TheWebViewShowsAPagesWordsAndScrolls) {
  pages_["http://news/"] = "<title>t</title><h1>公告</h1><script>x()</script><p>A &amp;\n <b>B</b><p>C<br>D<p>end";
  const Object view = native_.NewWebView({0, 0, 300, 120}, "http://news/");
  driver_.WaitFor("公告");
  // Title and script are left out, the entity is decoded and the line break collapses into a
  // space; the lines after C do not fit in a view 120 high.
  EXPECT_THAT(driver_.VisibleTexts(), ElementsAre("公告", "A & B", "C"));
  driver_.ScrollTo("end", {100, 100});
  view.Remove();

  // Removed before its page can arrive, so the answer must find nothing to fill.
  native_.NewWebView({0, 0, 300, 120}, "http://news/").Remove();
  native_.NewWebView({0, 0, 300, 120}, "file:///etc/passwd");
  driver_.Settle();
  EXPECT_THAT(driver_.VisibleTexts(), ElementsAre("無法載入網頁"));
}

TEST_F(NativeControls, OnlyWebAddressesAreOpened) {
  for (const char* url :
       {"file:///etc/passwd", "--help", "javascript://x", "http://", "http://a\nb", "HTTPS://a/?b=;c"}) {
    // The one accepted address shows that the scheme's case does not matter; the others lack a web
    // scheme or a host, or contain a line break.
    native_.OpenUrl(url);
  }
  EXPECT_THAT(native_.openedUrls, ElementsAre("HTTPS://a/?b=;c"));
}

TEST_F(NativeControls, ANotificationArrivesOnceAtItsTimeUnlessCancelled) {
  native_.OnNotification([this](const Notification& notification) { events_.push_back(notification.text); });
  native_.ScheduleNotification({.text = "soon", .badge = 1, .time = platform_.clock.Now() + 5});
  native_.ScheduleNotification({.text = "later", .badge = 2, .time = platform_.clock.Now() + 60});
  // Clock times are in seconds and waits in milliseconds: after 4 s the notification due at 5 is
  // pending, after 8 it has come. Cancelling drops the one due at 60 and leaves the badge at 1.
  driver_.Wait(4000);
  EXPECT_EQ(Events(), "");
  driver_.Wait(4000);
  native_.CancelNotifications();
  driver_.Wait(60000);
  EXPECT_EQ(Events(), "soon");
  EXPECT_EQ(native_.badge, 1);
}

}  // namespace
}  // namespace platform
