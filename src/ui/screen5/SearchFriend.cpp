/*
 * Shows the player's displayed id and looks up another player by theirs. Displayed ids are user
 * ids raised by a fixed base, which Build adds and UserIdOf takes off again, so the two must stay
 * in step. A player who is found is handed to the confirm box, which takes this page's place.
 */
#include "ui/screen5/SearchFriend.hpp"

#include <charconv>

#include "core/localdata/LocalData.hpp"
#include "protocol/friend.hpp"
#include "ui/common/FriendLootConfirmBox.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PageTools.hpp"

namespace ui::screen5 {
namespace {

constexpr Point kPanelAt{kPageCentreX, 270};
constexpr platform::Size kPanelSize{540, 330};
constexpr double kFieldY = 245;
constexpr Point kButtonAt{kPageCentreX, 350};

/// The user id behind a displayed id; 0 when the text is none.
std::int64_t UserIdOf(std::string_view text) {
  std::int64_t shown = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
  // The whole text must be a number: "12a" stops early and is refused, as are empty text and a
  // number too large for 64 bits.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  // The base itself is refused, so a valid id is at least 1 and 0 is free to mean none. A
  // displayed id of base + 7 gives 7.
  return whole && shown > USER_ID_BASE_NUM ? shown - USER_ID_BASE_NUM : 0;
}

}  // namespace

void SearchFriend::Build(const Group& page) {
  TitleStrip(page, Text("search_friend"), [this] { CloseAndRefresh(); });
  AddUiImage(page, "confirm/fr_confirm.png", kPanelAt, kPanelSize);
  // The base is widened first, so the sum is made in 64 bits.
  AddInput(page, fmt::format("{}:{}", Text("my_user_id"), std::int64_t{USER_ID_BASE_NUM} + Local().UserID), kFieldY,
           platform::FieldKind::Numeric);
  kit.StyleButton(
      page, Text("btn_search"), kButtonAt, [this] { Search(); }, ButtonSize::Big);
}

void SearchFriend::Search() {
  const std::int64_t id = UserIdOf(TakeInput(0));
  Play("uiOK");
  // The player's own id is refused here as well, before any request is sent.
  if (id == 0 || id == Local().UserID) return Notice(Text("search_key_invalid"));
  Post<protocol::SearchFriend>({.searchid = id}, [this](const protocol::AnswerOf<protocol::SearchFriend>& answer) {
    if (answer.Lost()) return;
    if (!answer.Succeeded()) return Notice(Text("user_not_found"));
    const AllyRecord found = answer->data.ToAlly();
    if (found.uid == kNone) return NetworkErrorNotice();
    if (IsShown()) GenerateSearchTargetPanel(found);
  });
}

void SearchFriend::GenerateSearchTargetPanel(const AllyRecord& found) {
  LeaveInFavourOf<FriendLootConfirmBox>(*this).Init({.data = found, .stay = true});
}

}  // namespace ui::screen5
