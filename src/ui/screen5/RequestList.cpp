/*
 * Lists the received friend requests and sends the player's answer to each. A successful reply
 * leads through Drop, which removes the request from the local records and redraws the page, so
 * the list follows the records and not the tap. A failed reply leaves the request in place.
 */
#include "ui/screen5/RequestList.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/friend.hpp"
#include "rules/utils/FateUtils.hpp"
#include "ui/common/Kit.hpp"
#include "ui/screen5/Rows.hpp"

namespace ui::screen5 {
namespace {

constexpr Point kFateAt{kRowHeadingAt.x, 24};
constexpr Point kLevelAt{kRowIconAt.x, 38};
constexpr double kButtonOffset = 28;
constexpr Colour kPink{255, 170, 215};

}  // namespace

void RequestList::Build(const Group& page) {
  TitleStrip(page, Text("friend_request"), [this] { CloseAndRefresh(); });
  const std::vector<AllyRecord> requests = Local().FriendRequestInv.GetList();
  // The callback owns a copy of the list, so rows rendered later do not depend on the local
  // records, from which Drop removes entries.
  AddPanelList(*this, requests.size(),
               [this, requests](const Group& panel, std::size_t item) { RenderRow(panel, requests[item]); });
}

void RequestList::RenderRow(const Group& panel, const AllyRecord& request) {
  const PetInstance& hero = request.hero;
  setRankNameColor(
      panel.AddText(fmt::format("{}(Lv.{})", request.nickname, request.level), kRowHeadingAt,
                    {.size = kRowHeading.size, .ref = Ref::Left, .embossed = true, .maxWidth = kRowTextWidth}),
      request.pvp_rank);
  panel.AddText(hero.HaveFate() ? Fates().GetFateName(hero.fateid) : Text("no_fate"), kFateAt,
                {.colour = kPink, .ref = Ref::Left, .maxWidth = kRowTextWidth});
  // A request without a hero keeps its name, fate line and buttons, but has no portrait or level
  // plate.
  if (request.HasHero()) {
    LinkPortrait(*this, kit.Portrait(panel, hero.petid, kRowIconAt), hero);
    kit.LevelPlate(panel, fmt::format("Lv.{}", hero.level), kLevelAt);
  }
  // Each button keeps its own copy of what it needs, since the reference to the request does not
  // outlast this call. Accept needs the whole record to add the friend, while Reject needs just
  // the uid.
  kit.ImageButton(
      panel, "icon_panel_btn_small.png", {kRowButtonX, -kButtonOffset}, [this, request] { Accept(request); },
      Text("accept"));
  kit.ImageButton(
      panel, "icon_panel_btn_small.png", {kRowButtonX, kButtonOffset}, [this, uid = request.uid] { Reject(uid); },
      Text("reject"));
}

void RequestList::Accept(const AllyRecord& request) {
  // A full friend list is caught before anything is posted: with room for 30 and 30 friends, the
  // request stays and only the notice appears.
  if (Player().GetMaxFriendBag() <= Local().FriendsInv.GetFriendsCount()) return Notice(Text("user_friend_max"));
  const auto onAnswer = [this, request](const protocol::AnswerOf<protocol::AcceptRequest>& answer) {
    if (!answer.Succeeded()) return;
    if (answer->result == protocol::AcceptRequest::kAdded) {
      Notice(Text("friend_added"));
      Local().FriendsInv.AddFriend(request);
    } else if (answer->result == protocol::AcceptRequest::kRequesterFull) {
      Notice(Text("target_user_friend_max"));
    }
    // Reached after every successful reply, so a request whose sender has no room left is removed
    // too, though no friend is added.
    Drop(request.uid);
  };
  Post<protocol::AcceptRequest>({.friendid = request.uid}, onAnswer);
}

void RequestList::Reject(int uid) {
  Post<protocol::RejectRequest>({.friendid = uid},
                                [this, uid](const protocol::AnswerOf<protocol::RejectRequest>& answer) {
                                  if (answer.Succeeded()) Drop(uid);
                                });
}

void RequestList::Drop(int uid) {
  Local().FriendRequestInv.RemoveRequestByUID(uid);
  // The reply may come after the player has left the page. The record is removed in either case,
  // but only a page still on show is drawn again.
  if (IsShown()) Init();
}

}  // namespace ui::screen5
