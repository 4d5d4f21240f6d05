/*
 * Builds the settings menu from a table of choices, where an entry joins a text key and a
 * condition to the action that opens its page. Offered turns the table into the entries that are
 * shown. The scene's OnEnter can also send the menu straight on to the login award or to account
 * binding, depending on the parameters it was entered with.
 */
#include "ui/screen6/MainList.hpp"

#include "core/Services.hpp"
#include "platform/Platform.hpp"
#include "ui/Scenes.hpp"
#include "ui/common/AnnouncementFrame.hpp"
#include "ui/common/PageTools.hpp"
#include "ui/common/PanelFateList.hpp"
#include "ui/common/PanelHeroList.hpp"
#include "ui/login/NewAccountUser.hpp"
#include "ui/screen6/Guides.hpp"
#include "ui/screen6/LogInAward.hpp"
#include "ui/screen6/ManageAccountFrame.hpp"
#include "ui/screen6/Menus.hpp"
#include "ui/screen6/SettingPanels.hpp"
#include "ui/screen6/TransferMobilePoint.hpp"

namespace ui::screen6 {

void MainList::Build(const Group& page) {
  MenuTitle(page, Text("setting"));
  // Given to the login award's row alone, as its decoration; OnLeave takes the mask away again.
  const auto spotlight = [this](const Group& row) { AttachMaskTo(TUT_STEP::DAILY_AWARD, row); };
  const auto openForum = [this] { Platform().native.OpenUrl(Services().gameConfig.FORUM_URL); };
  const std::vector<Choice> choices{
      {"annoucement", true, [this] { Register<AnnouncementFrame>().Init(Callback()); }},
      {"manage_account", true, [this] { Forward<ManageAccountFrame>(); }},
      {"login_award", true, [this] { Forward<LogInAward>(); }, spotlight},
      {"mobilepointtransfer", VTMOBILELINK, [this] { Forward<TransferMobilePoint>(); }},
      {"game_setting", true, [this] { Forward<settingList>(); }},
      {"game_bible", true, [this] { Forward<GameBibleListFrame>(); }},
      {"forum", !Local().ServerSetting.under_review, openForum},
      {"hero_book", true, [this] { LeaveFor<PanelHeroList>().Open(HeroListMode::gallery); }},
      {"fate_book", true, [this] { LeaveFor<PanelFateList>().Open(FateListMode::gallery); }}};
  // Locked up to and including the FINAL step; the step has to pass it before the menu is free.
  kit.MenuList(page, Offered(*this, choices)).SetLocked(TutorialStep() <= TUT_STEP::FINAL);
}

void MainList::GotoLoginAward() {
  // LeaveFor hands the page over without starting it, so Init has to follow.
  LogInAward& card = LeaveFor<LogInAward>();
  Notice(Text("stamp_award_received"));
  card.Init();
}

void MainList::GotoBindAccount() {
  Forward<login::NewAccountUser>({.mode = login::AccountMode::Bind, .fromSettings = true});
}

void settingList::Build(const Group& page) {
  TitleStrip(page, Text("setting"), [this] { CloseAndRefresh(); });
  kit.MenuList(page, {{Text("sound_setting"), [this] { LeaveInFavourOf<SoundSetting>(*this).Init(); }},
                      {Text("preload_option"), [this] { LeaveInFavourOf<PreloadOption>(*this).Init(); }}});
}

void SettingsTab::OnEnter(const std::any& params) {
  HostScene::OnEnter(params);
  const auto asked = scenes::SettingsTab.Read(params);
  // The flags are tested one by one, after the host has been entered; with both set, binding comes
  // second.
  if (asked.show_login_award) Get<MainList>().GotoLoginAward();
  if (asked.show_bind_account) Get<MainList>().GotoBindAccount();
}

}  // namespace ui::screen6
