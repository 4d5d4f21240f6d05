// Sends mobile points to the other edition: the page with the balance and the two kinds of transfer, and the prompt
// for the amount.
#pragma once

#include "ui/common/InputPage.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace ui::screen6 {

class TransferMobilePoint : public Frame, public Dialogs<TransferMobilePoint>, public Records<TransferMobilePoint> {
 public:
  using Frame::Frame;

 private:
  void Build(const Group& page) override;
};

/// To the linked account, or to one that the player names.
enum class TransferMode { self, other };

class TransferMobilePrompt : public WithOptions<TransferMode, InputPage>,
                             public Requests<TransferMobilePrompt>,
                             public Dialogs<TransferMobilePrompt>,
                             public Records<TransferMobilePrompt> {
 public:
  using WithOptions::WithOptions;

 private:
  void Build(const Group& page) override;
  void AskToTransfer();
  void ConfirmToTransferMobilePointCallBack(const std::string& amount, const std::string& name);
  bool ToOther() const { return options_ == TransferMode::other; }
};

}  // namespace ui::screen6
