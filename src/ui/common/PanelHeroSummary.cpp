/*
 * Shows a hero's main figures above three buttons: one that depends on how the page was opened,
 * one for the full page and one to go back. Act carries out the first: it toggles the lock,
 * deletes a friend after a question, or leaves and runs the opener's select function. Lock and
 * deletion go to the server, and local data changes only after a successful answer.
 */
#include "ui/common/PanelHeroSummary.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/collection.hpp"
#include "protocol/friend.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/common/PanelLockNotice.hpp"

namespace ui {
namespace {

constexpr Point kCardAt{kPageCentreX, CENTER_VIEWPORT_HEIGHT / 4};
constexpr Point kNameAt{0, -112};
constexpr Point kPortraitAt{-150, 14};
constexpr double kPortraitSize = 130;
constexpr Point kFirstLineAt{-55, -68};
constexpr double kLineHeight = 29;
constexpr double kFirstButtonY = 365;
constexpr double kButtonPitch = 88;

}  // namespace

void PanelHeroSummary::Build(const Group& page) {
  using namespace TUT_STEP;
  // Arms the lock button again; RequestLock lets one request through per build.
  lockSent_ = false;
  const Group card = page.AddGroup(kCardAt);
  AddUiImage(card, "heroList/hero_summary_bg.png");
  const bool known = Pets().GetPetData(options_.petinst.petid) != nullptr;
  // An unknown petid has no figures to read, so it gets a blank portrait. The cast to void is
  // needed because both arms of the conditional must have the same type.
  known ? DrawFigures(card) : void(kit.Portrait(card, kNone, {}, kPortraitSize));

  const auto addButton = [&](int place, std::string_view key, Callback action) {
    // Places 0, 1 and 2 lie at y 365, 453 and 541.
    return kit.ImageButton(page, "btn_medium.png", {kPageCentreX, kFirstButtonY + place * kButtonPitch},
                           std::move(action), Text(key), {.size = 40, .embossed = true});
  };
  const char* lockKey = options_.petinst.locked ? "unlock" : "lock";
  // The order of these tests must match the one in Act, or the label would promise something other
  // than what the button does. Camp comes before the friend list in both.
  const Group action = addButton(0,
                                 options_.isfromcamp     ? lockKey
                                 : options_.isfriendlist ? "delete_friend"
                                                         : "select",
                                 [this] { Act(); });
  addButton(1, "view_detail", [this, known] {
    // For an unknown petid the button is there but does nothing.
    if (known) Forward<PanelHeroDetail>({options_.petinst});
  });
  addButton(2, "return_txt", [this] { Back(); });
  AttachMaskTo(
      {LEAD_BATTLE_1, LEAD_BATTLE_2, LEAD_BATTLE_3, TEAM_FORMATION, FATE_ENHACE, FATE_TRANSFER, HERO_UPGRADE, FINAL},
      action);
}

void PanelHeroSummary::DrawFigures(const Group& card) const {
  const PetInstance& pet = options_.petinst;
  const utils::PetUtils pets = Pets();
  kit.Portrait(card, pet.petid, kPortraitAt, kPortraitSize);
  card.AddText(pets.GetPetName(pet.petid), kNameAt, {.size = 30, .colour = kGold, .embossed = true, .maxWidth = 420});
  const std::pair<std::string_view, std::string> lines[] = {{"Lvl", std::to_string(pet.level)},
                                                            {"Skill_lvl", std::to_string(pet.skilllevel)},
                                                            {"HP", pets.GetPetAttributeHPText(pet)},
                                                            {"Atk", pets.GetPetAttributeAtkText(pet)},
                                                            {"Reg", pets.GetPetAttributeRegText(pet)},
                                                            {"Fate", Fates().GetFateName(pet.fateid)},
                                                            {"Sell_price", fmt::format("{}", pets.SellPrice(pet))}};
  // Seven lines at a pitch of 29 run from y -68 down to 106, so a further one would stand at 135.
  Point at = kFirstLineAt;
  for (const auto& [key, value] : lines) {
    card.AddText(Text(key) + value, at, {.size = 20, .ref = Ref::Left, .maxWidth = 280});
    at.y += kLineHeight;
  }
}

void PanelHeroSummary::Act() {
  if (options_.isfromcamp) return RequestLock();
  if (options_.isfriendlist) {
    return Confirm(Text("delete_friend"), Text("delete_friend_confirm_msg"), [this] { DeleteFriend(); });
  }
  OnLeaveTransition();
  // Runs a copy, so the function survives even if it gives this page new options.
  if (const Callback onSelect = options_.onSelectCallBack) onSelect();
}

void PanelHeroSummary::RequestLock() {
  // Stops a second tap, which would otherwise ask for the lock to be toggled back.
  if (std::exchange(lockSent_, true)) return;
  const int uid = options_.petinst.uid;
  Post<protocol::LockPet>({.petuid = uid}, [this, uid](const protocol::AnswerOf<protocol::LockPet>& answer) {
    // The inventory's own record is changed, found by uid because it may have gone while the
    // request was under way.
    PetInstance* pet = Local().PetsInv.GetPetByUID(uid);
    if (pet && answer.Succeeded()) pet->locked = !pet->locked;
    Get<PanelLockNotice>().Report(*this, answer.Succeeded(), pet && pet->locked);
  });
}

void PanelHeroSummary::DeleteFriend() {
  // Taken before the request, so the answer removes the friend that was asked about even if the
  // options have changed since.
  const int uid = options_.friendid;
  Post<protocol::DeleteFriend>({.friendid = uid},
                               [this, uid](const protocol::AnswerOf<protocol::DeleteFriend>& answer) {
                                 if (!answer.Succeeded()) return;
                                 Local().FriendsInv.RemoveFriendByUID(uid);
                                 // The friend is removed first, so the refresh no longer finds it.
                                 // If the player has already left this page, nothing is closed.
                                 if (IsShown()) CloseAndRefresh();
                               });
}

}  // namespace ui
