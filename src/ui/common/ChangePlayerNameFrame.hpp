// Asks a new player for a nickname. It cannot be closed without one, and starts the game once the server has it.
#pragma once

#include "ui/Frame.hpp"
#include "ui/common/InputFields.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace ui {

class ChangePlayerNameFrame : public Dialog,
                              public Requests<ChangePlayerNameFrame>,
                              public Records<ChangePlayerNameFrame> {
 public:
  explicit ChangePlayerNameFrame(App& app) : Dialog(app), fields_(app) {}

  void Init() override;

 private:
  void Build(const Group& dialog) override;
  void OnLeave() override;
  void OnHideNativeInput() const { fields_.HideKeyboard(); }
  /// The message of the first rule that the name breaks.
  std::optional<std::string> Objection(const std::string& name) const;
  void Submit();

  InputFields fields_;
  std::vector<std::string> forbiddenWords_;
};

}  // namespace ui
