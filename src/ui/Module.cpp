/*
 * Carries out the short ways that every module inherits, by asking the App's platform and services
 * anew on each call.
 */
#include "ui/Module.hpp"

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/common/UiUtils.hpp"

namespace ui {

// Formatted with fmt rather than std::to_string, which would pad the fraction: 0.1 gives "0.1",
// not "0.100000".
Param::Param(std::string_view name, double value) : name(name), value(fmt::format("{}", value)) {}

platform::Scheduler& Module::Scheduler() const { return Platform().scheduler; }
platform::Random& Module::Random() const { return Platform().random; }
platform::EpochSeconds Module::Now() const { return Platform().clock.Now(); }
Group Module::Stage() const { return Platform().display.Stage(); }
UiUtils& Module::uiUtils() const { return Get<UiUtils>(); }

std::string Module::Text(std::string_view key, std::initializer_list<Param> params) const {
  std::string text = Services().LOCALIZATION.Get(key);
  // One parameter is filled per pass over the result so far, so a value that holds a later
  // parameter's placeholder gets that filled too.
  for (const Param& param : params) text = utils::parseParams(text, {{param.name, param.value}});
  return text;
}

std::string Module::OutsideText(std::string_view key) const { return Services().LOCALIZATION.GetOutside(key); }

void Module::Play(std::string_view sound) const { Services().soundManager.Play(sound); }

}  // namespace ui
