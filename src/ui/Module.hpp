// The base of everything that the App owns above the core: the App, and the short ways that nearly every module uses,
// to the texts, the sounds and the platform. The other short ways come in groups, each in a header of ui/module, which
// a module names among its bases (`class HeroList final : public Frame, public Dialogs<HeroList>`), so that a change to
// one group rebuilds only the modules that use it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "App.hpp"
#include "platform/Clock.hpp"
#include "platform/Object.hpp"
#include "platform/Scheduler.hpp"
#include "rules/utils/Instances.hpp"
#include "rules/utils/globalVariables.hpp"
#include "ui/Layout.hpp"

namespace platform {
class Random;
}

namespace ui {

namespace easing = platform::easing;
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

  /// The localized text of a key, with its placeholders filled.
  std::string Text(std::string_view key, std::initializer_list<Param> params = {}) const;
  /// The same for a key that a reply brought, which may be one that this version lacks.
  std::string OutsideText(std::string_view key) const;
  /// Plays a sound of the sound table once.
  void Play(std::string_view sound) const;

  /// For the groups of short ways, which reach the services through it.
  App& app() const { return app_; }

 protected:
  App& app_;
};

}  // namespace ui
