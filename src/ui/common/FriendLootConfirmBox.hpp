// Shows another player, after a battle or a search, and offers to send a friend request to one who is no friend yet.
#pragma once

#include "ui/Frame.hpp"
#include "ui/module/Dialogs.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui {

struct FriendLootOptions {
  AllyRecord data;
  /// Closing returns to the previous frame, instead of entering the battle tab.
  bool stay = false;
  bool with_mail = false;
  utils::Amount fp_gain = 0;
};

class FriendLootConfirmBox : public WithOptions<FriendLootOptions, Dialog>,
                             public Requests<FriendLootConfirmBox>,
                             public Dialogs<FriendLootConfirmBox>,
                             public Tutorial<FriendLootConfirmBox>,
                             public Records<FriendLootConfirmBox>,
                             public SceneChanges<FriendLootConfirmBox> {
 public:
  explicit FriendLootConfirmBox(App& app) : WithOptions(app, {.in = 400, .out = 400, .atInit = true}) {}

 private:
  void Build(const Group& dialog) override;
  void OnLeave() override { RemoveMask(); }
  void FriendPanel(const Group& dialog);
  void OnConfirm();
  void SendRequest(int uid);
  void Close();
};

}  // namespace ui
