// Redeems activity codes and invitation codes, and tells in a chain of notices what they granted.
#pragma once

#include "ui/common/InputPage.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace protocol {
struct CodeReward;
}

namespace ui::screen5 {

class InvitationCode : public InputPage,
                       public Requests<InvitationCode>,
                       public Dialogs<InvitationCode>,
                       public Records<InvitationCode> {
 public:
  using InputPage::InputPage;

 private:
  void Build(const Group& page) override;
  void Redeem(std::size_t form);
  void TakeRewards(const protocol::CodeReward& data);
  void RewardAlert();
  void HideNative() const { fields_.PutAside(true); }
  void ShowNative() const { fields_.PutAside(false); }

  /// What the chain of notices has yet to tell.
  bool vipReceived_ = false, mailReceived_ = false;
};

}  // namespace ui::screen5
