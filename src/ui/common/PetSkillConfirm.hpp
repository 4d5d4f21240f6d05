// The question whether to use a hero's skill that is ready.
#pragma once

#include "ui/common/PanelConfirm.hpp"

namespace ui {

class PetSkillConfirm : public WithOptions<ConfirmOptions, Dialog> {
 public:
  explicit PetSkillConfirm(App& app) : WithOptions(app, {.in = 400, .out = 400}) {}

  /// Both stay set for later questions. It is for the confirm function to close the dialog.
  void SetConfirmCallBack(Callback onConfirm) { onConfirm_ = std::move(onConfirm); }
  void SetCancelCallBack(Callback onCancel) { onCancel_ = std::move(onCancel); }

 private:
  void Build(const Group& dialog) override;

  Callback onConfirm_, onCancel_;
};

/// The run's one skill confirmation is known as `confirmUseSkill`, its module as `PetSkillConfirm`; both given names
/// are kept, so that either can be searched for.
using confirmUseSkill = PetSkillConfirm;

}  // namespace ui
