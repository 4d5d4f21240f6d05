#include "ui/Module.hpp"

#include "core/Services.hpp"
#include "core/httpHandler/Form.hpp"
#include "core/httpHandler/Reply.hpp"
#include "platform/Platform.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/PanelConfirm.hpp"
#include "ui/common/PanelNoticeSmall.hpp"
#include "ui/common/UiUtils.hpp"
#include "ui/common/WaitNetworkFrame.hpp"
#include "ui/topBar.hpp"
#include "ui/tutorial/tutorialavatar.hpp"
#include "ui/tutorial/tutorialmask.hpp"

namespace ui {

Param::Param(std::string_view name, double value) : name(name), value(fmt::format("{}", value)) {}

platform::Scheduler& Module::Scheduler() const { return Platform().scheduler; }
platform::Random& Module::Random() const { return Platform().random; }
platform::EpochSeconds Module::Now() const { return Platform().clock.Now(); }
Group Module::Stage() const { return Platform().display.Stage(); }
UiUtils& Module::uiUtils() const { return Get<UiUtils>(); }

core::Globals& Module::Globals() const { return Services().globals; }
core::LocalData& Module::Local() const { return Services().LocalData; }
core::PlayerInv& Module::Player() const { return Local().PlayerInv; }
const utils::GameData& Module::Data() const { return Services().gameData; }
utils::PetUtils Module::Pets() const { return utils::PetUtils(Data()); }
utils::FateUtils Module::Fates() const { return utils::FateUtils(Data()); }
double Module::Constant(std::string_view key) const { return Data().Constant(key); }

std::string Module::Text(std::string_view key, std::initializer_list<Param> params) const {
  std::string text = Services().LOCALIZATION.Get(key);
  for (const Param& param : params) text = utils::parseParams(text, {{param.name, param.value}});
  return text;
}

std::string Module::OutsideText(std::string_view key) const { return Services().LOCALIZATION.GetOutside(key); }

void Module::Play(std::string_view sound) const { Services().soundManager.Play(sound); }

void Module::GotoScene(SceneVisit visit) const {
  Platform().scenes.GotoScene(visit.Name(), {.params = std::move(visit).TakeParams()});
}

Form Module::SignedForm() const { return Local().SignedForm(); }

bool Module::Post(std::string_view path, const Form& form, std::function<void(const Reply&)> onReply) const {
  return Services().HttpHandler.SendRequest(std::string(path), form, std::move(onReply));
}

void Module::Resynchronize(std::initializer_list<std::string_view> categories, Callback onDone) const {
  for (const std::string_view category : categories) Local().MarkDataDirty(category);
  Local().ResynchronizeData(std::move(onDone));
}

void Module::NetworkErrorNotice() const { Get<waitNetworkFrame>().ErrorConnection(); }

void Module::Notice(std::string message, Callback onClose) const {
  Get<noticeFrame>().Init({.msg = std::move(message), .callback = std::move(onClose)});
}

void Module::Confirm(std::string title, std::string message, Callback onConfirm, Callback onCancel) const {
  auto& dialog = Get<confirmToBuy>();
  dialog.SetConfirmCallBack(std::move(onConfirm));
  dialog.SetCancelCallBack(std::move(onCancel));
  dialog.Init({.title = std::move(title), .msg = std::move(message)});
}

void Module::ShowBars(bool shown) const {
  if (auto* bar = app_.Find<topWidgetGroup>()) bar->Show(shown);
  if (auto* bar = app_.Find<btmOverlay>()) bar->Show(shown);
}

void Module::RefreshStats() const {
  if (auto* bar = app_.Find<topWidgetGroup>()) bar->RefreshStats();
}

int Module::TutorialStep() const { return Globals().nTutorialStep; }

bool Module::AttachMaskTo(int step, const Object& target, const MaskOptions& options) const {
  if (step != TutorialStep() || !target) return false;
  auto& mask = Get<tutorial::tutorialmask>();
  mask.Init(target.Bounds(), options, step);
  mask.AwaitArrival(target);
  return true;
}

bool Module::AttachMaskTo(std::initializer_list<int> steps, const Object& target, const MaskOptions& options) const {
  return std::ranges::any_of(steps, [&](int step) { return AttachMaskTo(step, target, options); });
}

void Module::AttachMask(Box hole, const MaskOptions& options) const {
  Get<tutorial::tutorialmask>().Init(hole, options);
}

void Module::RemoveMask() const {
  if (auto* mask = app_.Find<tutorial::tutorialmask>()) mask->DoRemoveMask();
}

void Module::RemoveMaskOf(std::initializer_list<int> steps) const {
  auto* mask = app_.Find<tutorial::tutorialmask>();
  const std::optional<int> shown = mask ? mask->ShownStep() : std::nullopt;
  if (shown && std::ranges::count(steps, *shown) > 0) mask->DoRemoveMask();
}

void Module::AttachAvatar(int step, std::vector<std::string> texts, Callback onDone) const {
  if (step == TutorialStep()) Get<tutorial::tutorialavatar>().Init(std::move(texts), std::move(onDone));
}

void Module::SaveStep(int step, Callback onSaved) const {
  if (step == TutorialStep()) Get<tutorial::tutorialavatar>().SaveStep(std::move(onSaved));
}

}  // namespace ui
