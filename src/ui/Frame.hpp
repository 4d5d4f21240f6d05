// The life cycle that every page and dialog follows, and the three ways to move between pages: forward, back, and
// close and refresh. A frame lives for the whole run; its display group lives from one Init to the next.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/Module.hpp"

namespace ui {

class Frame;
class Kit;
struct MaskOptions;

/// What shows frames: a scene, or a page with pages of its own.
class Container {
 public:
  virtual ~Container() = default;

  /// The group into which frames put their own.
  virtual Group GetGroup() const = 0;
  virtual void SetCurrentFrame(Frame& frame) = 0;
};

class Frame : public Module {
 public:
  explicit Frame(App& app);

  /// A scene's first page has no previous frame.
  virtual void RegisterScreen(Frame* previous, Container* host);
  /// Builds the page anew, makes it the host's current frame and shows it.
  virtual void Init();
  /// Slides the page in from the left.
  virtual void OnEnterTransition();
  /// Hides the page at once and cancels its scope. The group stays, so that a back step can show it again.
  virtual void OnLeaveTransition();
  /// Deletes the display group and cancels the scope; the page keeps its choices for the next Init.
  void DropDisplay();
  /// Deletes the display group, and on the pages that keep lists or choices for it, those too.
  virtual void CleanUp() { DropDisplay(); }

  Group GetGroup() const { return group_; }
  Frame* GetPrevious() const { return previous_; }
  Container* Getparent() const { return host_; }
  /// Entered, and neither left nor removed since.
  bool IsShown() const { return shown_ && group_; }

  /// What the page pointed the spotlight at for a step, whether or not the step was the current one; the tutorial's
  /// AttachMaskTo (ui/module/Tutorial.hpp) keeps it here until the page is rebuilt.
  void RememberSpotlight(int step, const Object& target, const MaskOptions& options) const;
  /// Points the spotlight again at what this page pointed at for the current step, measured with the page at rest,
  /// unless it points there already. A page that had nothing for the step leaves the spotlight as it is.
  void ShowSpotlightAgain() const;

  /// Leaves this page and registers the next with it, ready for its Init.
  template <class Next>
  Next& LeaveFor() {
    OnLeaveTransition();
    return Register<Next>();
  }
  /// Registers a frame with this one as its previous and the same host, leaving this one shown.
  template <class Next>
  Next& Register() {
    Next& next = Get<Next>();
    next.RegisterScreen(this, host_);
    return next;
  }
  template <class Next>
  void Forward() {
    LeaveFor<Next>().Init();
  }
  template <class Next>
  void Forward(typename Next::Options options) {
    LeaveFor<Next>().Init(std::move(options));
  }
  /// Returns to the previous page as it was left.
  void Back();
  /// Returns to the previous page and rebuilds it.
  void CloseAndRefresh();

 protected:
  /// Draws the page into its new group, whose origin lies just under the status bar.
  virtual void Build(const Group& page) = 0;
  /// Runs first in OnLeaveTransition: the place to remove text fields and spotlights and to restore the bars.
  virtual void OnLeave() {}

  /// The title of a tab's first page, which springs in from the left.
  Group MenuTitle(const Group& page, std::string_view title);
  /// The return button and the title beside it, which drops in from above.
  Group TitleStrip(const Group& page, std::string_view title, Callback onReturn);
  /// At every entrance the object springs to where it is now, from that far away.
  void SpringIn(const Object& object, Point offset, double time, double delay = 0);

  /// For the button at the right end of the title strip.
  void SpringInFromRight(const Object& button) { SpringIn(button, {2 * APP_WIDTH - button.X(), 0}, 500, 350); }

  /// Cancels the entrance and puts the page at rest; an override of OnEnterTransition starts with this.
  void ShowAtOnce();
  void FadeIn(double time, platform::Easing curve = easing::OutExpo);
  /// Replaces the display group by an empty one in the parent.
  void Rebuild(const Group& parent);
  /// Since the page was last built.
  bool AskedForSpotlight(int step) const { return spotlights_.contains(step); }

  Kit& kit;
  /// The page's timers and transitions; cancelled when it is left, rebuilt or cleaned up.
  Scope scope_;
  /// The entrance or exit that is running.
  Scope transition_;
  bool shown_ = false;

 private:
  struct Spring {
    Object object;
    Point home, offset;
    double time, delay;
  };

  struct Spotlight {
    Object target;
    /// Held apart, so that the pages need not include the tutorial's header.
    std::shared_ptr<const MaskOptions> options;
  };

  Frame* previous_ = nullptr;
  Container* host_ = nullptr;
  Group group_;
  std::vector<Spring> springs_;
  /// By step, the last that the page asked for, whether or not the step was the current one.
  mutable std::map<int, Spotlight> spotlights_;
};

/// A frame that is opened with options, and keeps them for an Init without any.
template <class TheOptions, class Base = Frame>
class WithOptions : public Base {
 public:
  using Options = TheOptions;
  using Base::Base;
  using Base::Init;

  void Init(Options options) {
    options_ = std::move(options);
    this->Init();
  }

 protected:
  Options options_;
};

/// A frame shown over the current page, in a top-level group whose origin is the screen's. It is no host's current
/// frame, and its buttons do nothing once it has begun to close.
class Dialog : public Frame {
 public:
  struct Fades {
    double in = 400;
    /// 0 hides the dialog at once.
    double out = 0;
    /// Init fades it in, instead of showing it at once.
    bool atInit = false;
  };

  Dialog(App& app, Fades fades) : Frame(app), fades_(fades), handBack_(Scheduler()) {}
  explicit Dialog(App& app) : Dialog(app, Fades{}) {}

  /// Builds the dialog above everything and shows it at full opacity.
  void Init() override;
  void OnEnterTransition() override;
  /// A dialog that pointed the spotlight at a control of its own hands it back to the page that it covered, if that
  /// page is still shown once the closing has run its course.
  void OnLeaveTransition() override;

 protected:
  /// A small style button that grows while pressed.
  Group DialogButton(const Group& parent, std::string_view text, Point at, Callback action);
  /// Any other action of the dialog, made to do nothing while it is closing or closed.
  Callback WhileOpen(Callback action);

 private:
  Fades fades_;
  std::vector<Object> buttons_;
  /// The page whose spotlight was shown when the dialog opened.
  const Frame* covered_ = nullptr;
  Scope handBack_;
};

/// A dialog that waits for the player's touch: the notice, the question and the news page. Whatever is shown after it
/// (a spotlight, the guide's words, a cover) goes beneath it, so that it can be answered as soon as it shows; of two,
/// the later is above.
class Prompt : public Dialog {
 public:
  using Dialog::Dialog;

  void Init() override;
};

/// Every dialog that has been opened in this run. Dialogs belong to no scene, so this is how those still open are
/// found when the player is sent back to the title.
class OpenedDialogs : public Module {
 public:
  using Module::Module;

  void Add(Dialog& dialog);
  /// Closes those that are shown without running their actions, but the ones kept; a null one is skipped.
  void CloseAllBut(std::initializer_list<const Dialog*> kept) const;

 private:
  std::vector<Dialog*> dialogs_;
};

}  // namespace ui
