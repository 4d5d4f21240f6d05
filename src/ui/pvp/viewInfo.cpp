/*
 * Covers a panel or list with another player's team and uncovers it again on closing. Open checks
 * the team, hides what lies beneath and starts the page, and Close undoes the hiding. With a
 * ladder position among the options there is also an attack button, which closes the view and
 * passes the position on to the ladder.
 */
#include "ui/pvp/viewInfo.hpp"

#include "platform/Platform.hpp"
#include "rules/game_pvp/PvPUtils.hpp"
#include "rules/utils/FateUtils.hpp"
#include "ui/Scenes.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/ladder/ladderToday.hpp"
#include "ui/pvp/PvPKit.hpp"

namespace ui::pvp {

void viewInfo::Open(Container& scene, ViewOptions options) {
  // The check comes before anything is hidden, so a refused team leaves the covered group as it
  // was. The drawing code below looks up heroes and the leader's fate without checking again.
  if (!game_pvp::KnowsHeroes(Data(), options.opponent.pets)) return NetworkErrorNotice();
  // A fade that is still running would bring it back.
  options.prevGroup.CancelAnimations();
  options.prevGroup.SetAlpha(0);
  RegisterScreen(nullptr, &scene);
  // This is the last use of the options, since they are moved from here.
  Init(std::move(options));
}

void viewInfo::OnEnterTransition() {
  constexpr double kFadeMs = 400;
  FadeIn(kFadeMs, easing::Linear);
  // A hero's detail page brings the tab bar back when it closes, where it would cover the ladder's buttons.
  if (Platform().scenes.CurrentName() == scenes::Ladder.name) Get<btmOverlay>().Show(false);
}

void viewInfo::Build(const Group& page) {
  constexpr Point kAttackAt{kPageCentreX, 510};
  TitleStrip(page, Text("view_opponent") + ":" + options_.opponent.nickname, [this] { Close(); });
  CreatePetsIcons(page);
  if (!options_.challengerank) return;
  // The position is copied into the lambda, so the challenge does not depend on the options once
  // the view has closed. Closing first makes the covered group visible again before the challenge
  // goes on.
  const auto attack = [this, position = *options_.challengerank] {
    Close();
    Get<ladder::ladderToday>().ProceedChallenge(position);
  };
  uiUtils().AddButtonAnimationCallback(AddUiImage(page, "ladder/ladder_today/attack1.png", kAttackAt), attack,
                                       kPressScale);
}

void viewInfo::CreatePetsIcons(const Group& page) {
  constexpr double kTeamTop = 100, kFateTop = 312;
  const game_pvp::PvPPets& pets = options_.opponent.pets;
  const double sameFate = game_pvp::PvPUtils(Data()).GetFateBonusByPetStats(pets);
  // The counter advances once per portrait, when its handler is made, and the handler keeps its
  // own copy of that hero. This relies on TeamPanel returning the portraits in slot order, one for
  // each slot.
  for (int slot = 0; const Image& portrait : Get<PvPKit>().TeamPanel(page, kTeamTop, pets, sameFate)) {
    portrait.OnTouch([this, hero = pets[slot++]](const Touch& touch) {
      // A touch passes through several phases; acting on the first alone opens the detail page
      // once. The later phases are still reported as handled.
      if (touch.phase == Phase::Began) Forward<PanelHeroDetail>({.petinst = hero, .withExp = true});
      return true;
    });
  }

  AddUiImage(page, "pvp/view/fate.png", {kPageCentreX, kFateTop}, Ref::Top);
  page.AddText(Text("pvp_leader_fate"), {kPageCentreX, kFateTop + 30}, {.size = 23, .colour = kGold});
  // The leader is the first of the team, and a leader without a fate gets a text in place of the
  // name.
  page.AddText(pets.front().HaveFate() ? Fates().GetFateName(pets.front().fateid) : Text("no_fate"),
               {kPageCentreX, kFateTop + 79}, {.size = 35});
}

void viewInfo::Close() {
  OnLeaveTransition();
  options_.prevGroup.SetAlpha(1);
}

}  // namespace ui::pvp
