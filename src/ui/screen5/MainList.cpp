/*
 * Builds the menu of the friends and mail tab, where each entry forwards to its own page and may
 * carry a badge for what is waiting. The scene can also go straight on to the mail list when its
 * parameters ask for it, through the same GotoMail as the menu entry.
 */
#include "ui/screen5/MainList.hpp"

#include "core/localdata/LocalData.hpp"
#include "ui/Scenes.hpp"
#include "ui/common/Kit.hpp"
#include "ui/screen5/FriendsList.hpp"
#include "ui/screen5/InvitationCode.hpp"
#include "ui/screen5/MailList.hpp"
#include "ui/screen5/RequestList.hpp"
#include "ui/screen5/SearchFriend.hpp"

namespace ui::screen5 {
namespace {

constexpr Point kBadgeAt{190, 0};

}  // namespace

void MainList::Build(const Group& page) {
  MenuTitle(page, Text("friend_frame"));
  Point next{kPageCentreX, kListBox.top + kMenuRowHeight / 2};
  // Each call moves the shared position down by one row, so the order of the calls is the order on
  // the screen. The optional entry comes last and leaves no gap when it is absent.
  const auto addEntry = [&](std::string_view key, int waiting, Callback action) {
    const Group entry = kit.MenuButton(page, Text(key), next, std::move(action));
    if (waiting > 0) kit.NewBadge(entry, kBadgeAt);
    next.y += kMenuRowHeight;
    return entry;
  };
  addEntry("friend_list", 0, [this] { Forward<FriendsList>(); });
  addEntry("search_friend", 0, [this] { Forward<SearchFriend>(); });
  addEntry("friend_request", Local().FriendRequestInv.GetRequestCount(), [this] { Forward<RequestList>(); });
  const Group mail = addEntry("mail", Local().MailInv.GetMailCount(), [this] { GotoMail(); });
  if (Local().ServerSetting.can_redeem) addEntry("enter_activity_code", 0, [this] { Forward<InvitationCode>(); });
  AttachMaskTo(TUT_STEP::DAILY_AWARD, mail);
}

void MainList::GotoMail() { Forward<MailList>(); }

void FriendsTab::OnEnter(const std::any& params) {
  HostScene::OnEnter(params);
  if (scenes::FriendsTab.Read(params).show_mail) Get<MainList>().GotoMail();
}

}  // namespace ui::screen5
