// The screens' side of what the core needs of them.
#pragma once

#include "core/Shell.hpp"
#include "ui/Module.hpp"

namespace ui {

// Turns the core's requests into screens: the waiting and patch frames, dialogs, the return to the
// title and fresh bars. Module is a private base, so its short ways stay hidden from callers.
class GameShell : public core::Shell, private Module {
 public:
  explicit GameShell(App& app) : Module(app) {}

  void ShowNetworkWait(bool shown) override;
  void ErrorConnection() override;
  void ShowNotice(std::string_view message, Callback onClose) override;
  void Ask(std::string_view title, std::string_view message, Callback onConfirm) override;
  void ShowPatchStatus(core::PatchStatus status, std::string_view progress) override;
  void ReturnToTitle() override;
  void OnPlayerChanged() override;
  void OnMailboxChanged() override;
  void OnNewsChanged(const std::string& text) override;
};

}  // namespace ui
