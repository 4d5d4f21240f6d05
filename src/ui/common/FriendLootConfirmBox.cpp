/*
 * Builds a dialog over a half-dark mask: the other player's card above, and below it a panel with
 * a message and buttons. A friend gets one button, which closes the box. Otherwise confirm goes
 * through OnConfirm to SendRequest, whose answer closes the box, and cancel closes it at once.
 * Close chooses between the previous frame and the battle tab by `stay`.
 */
#include "ui/common/FriendLootConfirmBox.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/friend.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/Scenes.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelHeroDetail.hpp"

namespace ui {
namespace {

constexpr Point kCardAt{APP_WIDTH / 2, APP_HEIGHT / 2 - 70};
constexpr Point kPanelAt{APP_WIDTH / 2, APP_HEIGHT / 2 + 125};
constexpr double kButtonOffset = 102;

}  // namespace

void FriendLootConfirmBox::Build(const Group& dialog) {
  Kit::Mask(dialog);
  const Panel panel = Kit::DialogPanel(dialog, "bg_panel_480X250.png", kPanelAt);
  FriendPanel(dialog);

  const bool isFriend = options_.data.isfriend;
  // The buttons make room for a message only when there is one: on a panel 250 high, 0.28 puts
  // them 70 below its centre.
  const Point buttons = panel.At(0, isFriend || options_.fp_gain > 0 ? 0.28 : 0);
  if (isFriend || options_.fp_gain > 0) {
    const std::string message = Text(isFriend ? "fp_result_friend_msg" : "fp_result_non_friend_msg",
                                     {{"fp_gain", options_.fp_gain}, {"fp", Player().fp}});
    GenerateTextWG(dialog, panel.At(0, -0.46), message, 30, false, 430);
  }
  if (isFriend) {
    DialogButton(dialog, Text("btn_confirm"), buttons, [this] { Close(); });
    return;
  }
  const Group confirm =
      DialogButton(dialog, Text("btn_confirm"), buttons - Point{kButtonOffset, 0}, [this] { OnConfirm(); });
  DialogButton(dialog, Text("btn_cancel"), buttons + Point{kButtonOffset, 0}, [this] { Close(); });
  AttachMaskTo(TUT_STEP::LEAD_BATTLE_3, confirm);
}

void FriendLootConfirmBox::FriendPanel(const Group& dialog) {
  const Image portrait = kit.AllyCard(dialog, options_.data, kCardAt).portrait;
  portrait.OnTouch([this](const Touch& touch) {
    // The detail page opens only for a hero kind that the data has.
    if (touch.phase == Phase::Began && IsShown() && Pets().GetPetData(options_.data.hero.petid)) {
      Forward<PanelHeroDetail>({options_.data.hero});
    }
    return true;
  });
}

void FriendLootConfirmBox::OnConfirm() {
  const int uid = options_.data.uid;
  if (uid == Local().UserID) {
    Notice(Text("already_friend"));
    // Makes Close enter the battle tab, even if the box was opened with `stay` set.
    options_.stay = false;
    return Close();
  }
  // On this tutorial step the request waits for SaveStep's callback, and the scene changes without
  // waiting for the request's answer.
  if (TutorialStep() != TUT_STEP::LEAD_BATTLE_3) return SendRequest(uid);
  RemoveMaskOf({TUT_STEP::LEAD_BATTLE_3});
  CleanUp();
  SaveStep(TUT_STEP::LEAD_BATTLE_3, [this, uid] { SendRequest(uid); });
  GotoScene(scenes::HeroTab);
}

void FriendLootConfirmBox::SendRequest(int uid) {
  Post<protocol::NewRequest>({.friendid = uid}, [this](const protocol::AnswerOf<protocol::NewRequest>& answer) {
    // On a loss the box stays, so that its confirm sends the request again; an answer closes it.
    if (!GetGroup() || answer.Lost()) return;
    if (answer.Succeeded() && TutorialStep() > TUT_STEP::FINAL) Notice(Text("friend_request_send"));
    Close();
  });
}

void FriendLootConfirmBox::Close() {
  CleanUp();
  options_.stay ? Back() : GotoScene(scenes::BattleTab, {.after_battle = true, .with_mail = options_.with_mail});
}

}  // namespace ui
