// What can be done with the account: logging out, naming it, changing its password, deleting it and linking it.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"

namespace ui::screen6 {

class ManageAccountFrame : public Frame,
                           public Requests<ManageAccountFrame>,
                           public Dialogs<ManageAccountFrame>,
                           public Records<ManageAccountFrame> {
 public:
  using Frame::Frame;

 private:
  void Build(const Group& page) override;
  void ConfirmToChangeCallBack();
  void ConfirmToDeleteAccountCallBack();
  void DeleteEasyAccount();
};

}  // namespace ui::screen6
