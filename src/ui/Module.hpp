// The base of everything that the App owns above the core: short ways to the services, the dialogs and the tutorial.
// It names the types of those short ways without their headers, so that a change to one of them rebuilds only the
// modules that use it: a page that posts includes ui/httpHandler/Form.hpp and Reply.hpp, one that asks Pets() or
// Fates() includes utils/PetUtils.hpp or utils/FateUtils.hpp, and one that goes to a scene includes ui/Scenes.hpp.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "App.hpp"
#include "platform/Clock.hpp"
#include "platform/Object.hpp"
#include "platform/Scheduler.hpp"
#include "rules/utils/Instances.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/SceneId.hpp"

namespace platform {
class Random;
}
namespace core {
class Form;
class Reply;
struct Globals;
class LocalData;
class PlayerInv;
}  // namespace core
namespace utils {
class FateUtils;
class GameData;
class PetUtils;
}  // namespace utils

namespace ui {

namespace easing = platform::easing;
using core::Form;
using core::Reply;
using platform::Align;
using platform::Box;
using platform::Callback;
using platform::Colour;
using platform::Group;
using platform::Image;
using platform::Object;
using platform::Phase;
using platform::Point;
using platform::Ref;
using platform::Scope;
using platform::Sprite;
using platform::Task;
using platform::TextStyle;
using platform::Touch;
using utils::AllyRecord;
using utils::FateInstance;
using utils::kNone;
using utils::PetInstance;
using Label = platform::Text;

constexpr Point kScreenCentre{APP_WIDTH / 2, APP_HEIGHT / 2};

class UiUtils;

/// The value of one placeholder of a text.
struct Param {
  Param(std::string_view name, std::string_view value) : name(name), value(value) {}
  Param(std::string_view name, double value);
  Param(std::string_view name, std::int64_t value) : Param(name, std::to_string(value)) {}
  Param(std::string_view name, int value) : Param(name, std::to_string(value)) {}

  std::string name, value;
};

/// How the tutorial's spotlight looks.
struct MaskOptions {
  /// What the guide says before the hole opens.
  std::string text;
  bool noArrow = false;
  bool mirrored = false;
  bool noDim = false;
  bool verticalArrow = false;
};

class Module {
 public:
  explicit Module(App& app) : app_(app) {}
  virtual ~Module() = default;
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  template <class Other>
  Other& Get() const {
    return app_.Get<Other>();
  }
  platform::Platform& Platform() const { return app_.Platform(); }
  core::Services& Services() const { return app_.Services(); }
  platform::Scheduler& Scheduler() const;
  platform::Random& Random() const;
  platform::EpochSeconds Now() const;
  /// The top level of the display, above the scenes.
  Group Stage() const;
  UiUtils& uiUtils() const;

  core::Globals& Globals() const;
  core::LocalData& Local() const;
  core::PlayerInv& Player() const;
  const utils::GameData& Data() const;
  utils::PetUtils Pets() const;
  utils::FateUtils Fates() const;
  /// A game constant.
  double Constant(std::string_view key) const;

  /// The localized text of a key, with its placeholders filled.
  std::string Text(std::string_view key, std::initializer_list<Param> params = {}) const;
  /// The same for a key that a reply brought, which may be one that this version lacks.
  std::string OutsideText(std::string_view key) const;
  /// Plays a sound of the sound table once.
  void Play(std::string_view sound) const;
  /// Without a transition; the scenes are named in ui/Scenes.hpp.
  void GotoScene(SceneVisit visit) const;
  template <class Params>
  void GotoScene(SceneId<Params> scene, std::type_identity_t<Params> params) const {
    GotoScene(SceneVisit(scene, std::move(params)));
  }

  /// A form that begins with the user id and the session hash.
  Form SignedForm() const;
  /// False when another request is in flight. The callback runs only for "success" and "user_input_error", and also
  /// when the page has been left meanwhile.
  bool Post(std::string_view path, const Form& form, std::function<void(const Reply&)> onReply = {}) const;
  /// Marks the categories stale and fetches them.
  void Resynchronize(std::initializer_list<std::string_view> categories, Callback onDone = {}) const;

  /// For a "success" that lacks what the page needs.
  void NetworkErrorNotice() const;
  void Notice(std::string message, Callback onClose = {}) const;
  void Confirm(std::string title, std::string message, Callback onConfirm, Callback onCancel = {}) const;
  /// Shows or hides the status bar and the tab bar together.
  void ShowBars(bool shown) const;
  /// Redraws the status bar.
  void RefreshStats() const;

  /// The hooks that name a step act only while it is the tutorial's current one.
  int TutorialStep() const;
  bool AttachMaskTo(int step, const Object& target, const MaskOptions& options = {}) const;
  bool AttachMaskTo(std::initializer_list<int> steps, const Object& target, const MaskOptions& options = {}) const;
  void AttachMask(Box hole, const MaskOptions& options = {}) const;
  /// Removes whatever spotlight is shown.
  void RemoveMask() const;
  /// Removes the spotlight only when it was put there for one of these steps: a page takes away its own alone.
  void RemoveMaskOf(std::initializer_list<int> steps) const;
  void AttachAvatar(int step, std::vector<std::string> texts, Callback onDone = {}) const;
  void SaveStep(int step, Callback onSaved = {}) const;

 protected:
  App& app_;
};

}  // namespace ui
