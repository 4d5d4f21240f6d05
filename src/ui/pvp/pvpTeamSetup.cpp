/*
 * Edits the PvP team through a working copy, `team_`, which holds one uid per slot. Build loads
 * the copy from the local record and draws the leader, the members and the team's numbers. A tap
 * on a slot goes to the hero list, whose answer comes back to OnChosen; that checks it against the
 * other slots, saves the whole team and builds the page again. Slot 0 is the leader, whose fate is
 * shown beside the portrait.
 */
#include "ui/pvp/pvpTeamSetup.hpp"

#include "core/localdata/LocalData.hpp"
#include "game_pvp/Elements.hpp"
#include "rules/utils/FateUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/PanelHeroList.hpp"
#include "ui/pvp/MyTeam.hpp"
#include "ui/pvp/PvPKit.hpp"

namespace ui::pvp {

void pvpTeamSetup::OnEnterTransition() {
  constexpr double kFadeMs = 400;
  FadeIn(kFadeMs);
}

void pvpTeamSetup::Build(const Group& page) {
  constexpr double kMembersTop = 218, kMembersY = 304, kFirstMemberX = 105, kPitch = 130;
  constexpr double kTitleDropMs = 1000;
  constexpr Point kNumbersAt{10, 374};
  // A slot whose hero comes back empty is cleared in the copy, so that a stale uid reaches neither
  // the hero list nor the checks in OnChosen. The saved record keeps that uid until the next
  // SaveTeam.
  team_ = Local().PvPTeam;
  const game_pvp::PvPPets pets = Get<MyTeam>().GetMyTeamData();
  for (int slot = 0; slot < utils::kTeamSize; ++slot) team_[slot] = pets[slot].petid == kNone ? kNone : team_[slot];

  AddLeader(page, pets.front());
  AddUiImage(page, "pvp/p2/members.png", {kPageCentreX, kMembersTop}, Ref::Top);
  for (int slot = 1; slot < utils::kTeamSize; ++slot) {
    // Slot 0 has its own panel, so slot 1 takes the first place at x 105 and slot 4 lands at 105 +
    // 130 * 3 = 495.
    AddSlot(page, slot, pets[slot], {kFirstMemberX + kPitch * (slot - 1), kMembersY});
  }
  GenerateTeamDetailedPanel(page.AddGroup(kNumbersAt), pets);

  // In the place of the hidden tabs.
  const Group title = kit.TitlePlate(page.AddGroup({0, -Host().GetTabGroup().Y()}), Text("pvp_team_setup"));
  SpringIn(title, {0, -100}, kTitleDropMs);
}

void pvpTeamSetup::AddLeader(const Group& page, const PetInstance& leader) {
  constexpr Point kPanelAt{kPageCentreX, 38}, kSlotAt{105, 140}, kCaptionAt{105, 70}, kFateAt{200, 74},
      kAboutAt{200, 98};
  AddUiImage(page, "pvp/p2/leader.png", kPanelAt, Ref::Top);
  page.AddText(Text("pvp_leader"), kCaptionAt, {.size = 25, .colour = kInk});
  AddSlot(page, 0, leader, kSlotAt);
  // An empty leader slot has no fate to look up, but its square is already drawn and can be
  // tapped.
  if (leader.petid == kNone) return;
  page.AddText(Fates().GetFateName(leader.fateid), kFateAt, {.size = 27, .colour = kBlack, .ref = Ref::Left});
  page.AddText(Fates().GetFateDesc(leader.fateid), kAboutAt,
               {.size = 20, .colour = kInk, .ref = Ref::TopLeft, .wrapWidth = 300, .boxHeight = 300});
}

// Both branches leave their object in `button`, so an empty square and a portrait share one tap
// handler. The handler keeps the slot's number and not the hero, and ChooseHero reads `team_` at
// the time of the tap.
void pvpTeamSetup::AddSlot(const Group& page, int slot, const PetInstance& hero, Point at) {
  constexpr double kHalf = PORTRAIT_SIZE / 2;
  Object button;
  if (hero.petid == kNone) {
    const platform::Rect square =
        page.AddRect({at.x - kHalf, at.y - kHalf, at.x + kHalf, at.y + kHalf}, {0, 0, 0, 125});
    square.SetCornerRadius(12);
    page.AddText("＋", at, {.size = 44, .colour = kGold});
    button = square;
  } else {
    button = slot == 0 ? kit.Portrait(page, hero.petid, at) : pvpKit.Member(page, hero, at);
  }
  button.OnTap([this, slot](Point) {
    ChooseHero(slot);
    return true;
  });
}

// The score is worked out from `pets`, while the other figures are asked of MyTeam. Both have to
// describe the same team, which is one more reason to save a choice before the page is rebuilt.
void pvpTeamSetup::GenerateTeamDetailedPanel(const Group& panel, const game_pvp::PvPPets& pets) const {
  constexpr double kFactWidth = 236, kFirstElementX = 70, kPitch = 110, kBallY = 132, kAttackY = 171;
  const game_pvp::PvPDisplayNumbers numbers = Get<MyTeam>().GetMyTeamDisplayNumber();
  AddUiImage(panel, "pvp/p2/numbers.png", {}, Ref::TopLeft);
  pvpKit.Fact(panel, {34, 30}, kFactWidth, "pvp_team_score", pvpKit.ScoreText(pets));
  pvpKit.Fact(panel, {34, 78}, kFactWidth, "pvp_team_hp", game_pvp::Whole(numbers.HP));
  pvpKit.Fact(panel, {310, 78}, kFactWidth, "pvp_team_regen", game_pvp::Whole(numbers.Regen));
  for (int n = 0; n < std::ssize(numbers.attack); ++n) {
    // Elements count from 1 and the attack array from 0, so attack[0] goes with ElementOf(1) at x
    // 70, and attack[1] with ElementOf(2) at x 180.
    const game_pvp::Element element = game_pvp::ElementOf(n + 1);
    const double x = kFirstElementX + kPitch * n;
    panel.AddImage(RESOURCE_BALLS_PATH + element.png, {x, kBallY}).SetScale(0.44);
    panel.AddText(game_pvp::Whole(numbers.attack[n]), {x, kAttackY}, {.size = 24, .maxWidth = 96});
  }
}

void pvpTeamSetup::ChooseHero(int slot) {
  constexpr int kCostAllowed = 1000;
  Host().LeaveFor<PanelHeroList>().Open(HeroListMode::team, {.teamTable = team_, .costallowed = kCostAllowed},
                                        [this, slot](int uid) { OnChosen(slot, uid); });
}

void pvpTeamSetup::OnChosen(int slot, int uid) {
  // Returning to the host comes before the checks, so a choice that is unchanged or refused also
  // ends on this page and not on the hero list.
  Host().GetScene().SetCurrentFrame(Host());
  Host().OnEnterTransition();
  if (uid == team_[slot]) return;
  // The same hero may be owned twice under two uids, so the comparison goes by petid. The slot
  // being filled is left out, which lets one copy replace another. Say slot 0 holds uid 11 and
  // slot 1 uid 12, with petids 7 and 9: uid 15 with petid 7 is refused for slot 1 but accepted for
  // slot 0. A uid that finds no hero skips this check.
  utils::Team others = team_;
  others[slot] = kNone;
  const PetInstance* hero = Local().PetsInv.GetPetByUID(uid);
  if (hero && std::ranges::count(Local().PetsInv.HeroesOf(others), hero->petid, &PetInstance::petid) > 0) {
    return Notice(Text("pvp_team_no_same_pet"));
  }
  team_[slot] = uid;
  // Saving must come before Init: Build reads `team_` back from the local record and would
  // otherwise overwrite the new choice with the old team.
  SaveTeam();
  Init();
}

void pvpTeamSetup::SaveTeam() const {
  Local().PvPTeam = team_;
  Local().SaveIndividualAccunt();
}

}  // namespace ui::pvp
