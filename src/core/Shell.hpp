// How the core reaches the screens. Whatever does not exist yet, early in the boot, is skipped.
#pragma once

#include <string>
#include <string_view>

#include "platform/Task.hpp"

namespace core {

enum class PatchStatus { Checking, Found, Downloading, Failed, Done };

class Shell {
 public:
  virtual ~Shell() = default;

  virtual void ShowNetworkWait(bool shown) = 0;
  virtual void ErrorConnection() = 0;
  /// Texts are given by their keys.
  virtual void ShowNotice(std::string_view message, platform::Callback onClose = {}) = 0;
  virtual void Ask(std::string_view title, std::string_view message, platform::Callback onConfirm) = 0;
  virtual void ShowPatchStatus(PatchStatus status, std::string_view progress = {}) = 0;
  /// Hides the bars and enters the title scene.
  virtual void ReturnToTitle() = 0;

  virtual void OnPlayerChanged() = 0;
  /// The number of mails or of friend requests has changed.
  virtual void OnMailboxChanged() = 0;
  virtual void OnNewsChanged(const std::string& text) = 0;
};

}  // namespace core
