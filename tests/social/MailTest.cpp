// The mailbox and the codes.

#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "server/OtherEdition.hpp"
#include "tests/social/Socialite.hpp"
#include "ui/module/Records.hpp"
#include "ui/screen5/MailLoot.hpp"

namespace support {
namespace {

using namespace testing;
using platform::Json;
using server::Account;
using server::Gift;
using server::World;

// Part of the address that collects a mail, used both to inject answers and to count requests.
constexpr const char* kCollect = "get_mail_attachment.php";

// Puts each gift into a mail of its own, in the order given. The list is captured by value because
// the scenario runs the edit after this function has returned.
Scenario WithMails(std::vector<Gift> gifts) {
  return Veteran().With([gifts](Account& account) {
    for (const Gift& gift : gifts) account.AddMail({"#mail_code_gift", "#", gift});
  });
}

TEST(Mail, EveryKindOfAttachmentIsCollected) {
  Player player(WithMails({{.bc = 7, .fp = 20, .ep = 3, .gold = 1234},
                           {.pet = {58}, .fate = {1}},
                           {.fragment = {{"P6", 5}, {"petallfit", 2}}},
                           {.stamina = 20},
                           {.special_draw = "pet"},
                           {.special_draw = "fate"}}));
  // The first mail holds four currencies but is labelled by its 7 bc alone. The title's key is
  // shown as its text, while the lone # stays as it is.
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({"7魂石", "序號兌換獎勵", "#"}));
  // Each collected mail leaves the list, so the same tap takes the next one: the currencies, the
  // hero with the fate, then the fragments.
  for (int i = 0; i < 3; ++i) Dismiss(player.Tap("collect"), "collect_mail_success").ExpectInStep();
  // 1000 + 7 bc and 500000 + 1234 gold, the balances from before plus the first mail.
  EXPECT_THAT(player.VisibleTexts(), IsSupersetOf({"1007", "501234"}));
  // Stamina has a notice of its own in place of the usual one.
  Dismiss(player.Tap("collect"), "energy_restored").ExpectInStep();

  // The last two mails lead away from the mailbox to a draw, which has to be pulled before the
  // player can return.
  for (const char* side : {"resource/pets/", "resource/fate/"}) {
    Dismiss(player.Tap("collect"), "collect_mail_success");
    player.WaitFor("cathand.png").Wait(500).Drag({216, 380}, {216, 560}).Locate("010.png");
    // Which hero or fate is drawn is not fixed here, so a picture from the right folder is enough.
    EXPECT_TRUE(std::ranges::any_of(player.Visible(),
                                    [&](const Seen& seen) { return seen.name.find(side) != seen.name.npos; }));
    player.Return().WaitFor("mail").ExpectInStep();
  }
  EXPECT_FALSE(player.Sees("collect"));
  EXPECT_FALSE(player.Return().WaitFor("friend_frame").Sees("lbl_new.png"));
}

// The order of the keys in the text does not matter, as the first case shows: gold is written
// before bc, yet bc gives the label.
TEST(Mail, TheFirstKeyThatIsPresentLabelsTheRow) {
  Player player;
  const ui::Module& game = player.Game().Get<ui::Module>();
  // Names come from the game's records, so the expectations follow the data.
  const std::string hero = ui::records::Pets(game.app()).GetPetName(6),
                    fate = ui::records::Fates(game.app()).GetFateName(2);
  // Zero counts as present, null and false do not. In the second case bc and fp drop out and ep
  // wins over stamina and gold. An empty pet list gives way to the fate, but an unknown hero does
  // not: the label stays empty. The last three cases leave label and icon out, which makes them
  // empty strings, also for text that is not JSON.
  const struct {
    std::string loot, label, icon;
  } cases[] = {{R"({"gold":5,"bc":0})", "0魂石", "bcIcon.png"},
               {R"({"bc":null,"fp":false,"stamina":1,"gold":"9","ep":2})", "2活動點數", "vtpc.png"},
               {R"({"pet":[{"petid":6}],"special_draw":0})", "特別轉蛋券", "specialDrawIcon.png"},
               {R"({"pet":[{"petid":"6"},{"petid":1}],"fate":[{"fateid":2}]})", hero, "P0006.png"},
               {R"({"pet":[],"fate":[{"fateid":2}]})", fate, "F0002.png"},
               {R"({"fragment":[{"type":"P6"}]})", hero + "碎片", "P0006.png"},
               {R"({"fragment":[{"type":"F2"}]})", fate + "碎片", "F0002.png"},
               {R"({"fragment":[{"type":"petallfit"}]})", player.Text("petallfit"), "allfit_icon.png"},
               {R"({"pet":[{"petid":9999}],"fate":[{"fateid":2}]})"},
               {R"({"fragment":[{"type":"x"}]})"},
               {"[1"}};
  for (const auto& [loot, label, icon] : cases) {
    const auto read = ui::screen5::MailLoot::Read(game, loot);
    EXPECT_EQ(read.label, label) << loot;
    // Compares the file name without its folder. Without a slash, rfind gives npos, and npos + 1
    // is 0, so an empty icon stays empty.
    EXPECT_EQ(read.icon.substr(read.icon.rfind('/') + 1), icon) << loot;
  }
}

// The answers are injected and the server never hears the requests, so whatever changes in the
// game comes from these replies and not from the mails.
TEST(Mail, OddRepliesKeepThePlayerInTheMailbox) {
  Json twelve;
  // Twelve heroes with uids 900 to 911, their petid written as a string.
  for (int uid = 900; uid < 912; ++uid) twelve.Push(Json::Object({{"petid", "1"}, {"uid", uid}, {"level", 1}}));
  // In turn: no loottable, a fate draw without a fate together with a negative gain and zero
  // energy, an unknown draw type, and a draw of twelve heroes.
  const std::string replies[] = {"{}", R"({"loottable":{"special_draw_type":"fate","bc_gain":-5,"new_energy":0}})",
                                 R"({"loottable":{"special_draw_type":"cat","fate":[{"uid":899,"fateid":1}]}})",
                                 R"({"loottable":{"special_draw_type":"pet","pet":)" + twelve.Dump() + "}}"};
  // Five mails, one for each of the four replies and one for the energy answer at the end.
  Player player(WithMails(std::vector<Gift>(5, {.bc = 1})).WithStamina(500));
  for (const std::string& reply : replies) {
    Answer(player, kCollect, reply);
    EXPECT_TRUE(Dismiss(player.Tap("collect"), "collect_mail_success").Sees("mail")) << reply;
  }
  // What a reply lists is added even when no draw is shown: the last of the twelve heroes and the
  // fate of the unknown type.
  EXPECT_TRUE(player.Local().PetsInv.GetPetByUID(911) && player.Local().FateInv.GetInv().contains(899));
  // Neither the gain of -5 nor the 1 bc inside the mails has moved the balance.
  EXPECT_EQ(player.Local().PlayerInv.bc, 1000);
  EXPECT_EQ(player.Local().PlayerInv.energy, 500);

  // new_energy is the new total and not a gain, so 500 becomes 30, and a number in quotes is read
  // too.
  Answer(player, kCollect, R"({"loottable":{"new_energy":"30"}})");
  EXPECT_EQ(Dismiss(player.Tap("collect"), "energy_restored").Local().PlayerInv.energy, 30);
}

TEST(Mail, ARefusedMailStaysUntilTheListSaysOtherwise) {
  Player player(WithMails({{.vtreward = true}, {.bc = 1}}));
  Dismiss(player.Tap("collect"), "vtaccount_not_linked");
  // Without a link the game refuses by itself and asks the server nothing.
  EXPECT_EQ(player.wire.Count(kCollect), 0);

  player.EditOnServer([](World& world, Account& account) {
    account.player.vtlinkstatus = 1;
    world.store.Shared<server::OtherEdition>().available = false;
  });
  // The restart brings the link to the game, so this time the refusal is about the other edition
  // being unavailable.
  Dismiss(player.Restart().Tap("collect"), "mobilesrv_notavail");
  player.EditOnServer([](World& world, Account& account) {
    world.store.Shared<server::OtherEdition>().available = true;
    // Removes the mail with the highest key behind the game's back; the game still shows its row.
    account.mails.erase(account.mails.rbegin()->first);
  });
  // The failure alone removes no row, not even that of the vanished mail.
  EXPECT_EQ(Dismiss(player.Tap("collect", 1), "collect_mail_fail").Find("collect").size(), 2U);
  // One successful collection empties the list: the collected mail goes, and so does the row of
  // the erased one.
  EXPECT_FALSE(Dismiss(player.Tap("collect"), "collect_mail_success").ExpectInStep().Sees("collect"));
}

TEST(Mail, TheTutorialLeadsThroughTheStampCardAndEveryMail) {
  Player player(WithMails({{.bc = 1}, {.gold = 1}}).AtTutorialStep(TUT_STEP::DAILY_AWARD).With([](Account& account) {
    account.player.level = 1;
  }));
  Dismiss(player.OpenTab(Tab::Settings).Tap("login_award"), "stamp_award_received");
  player.OpenTab(Tab::Friends).Tap("mail").Settle();
  // Two mails are there, but the tutorial lets just one of them be touched.
  EXPECT_EQ(player.FindTouchable("collect").size(), 1U);
  EXPECT_EQ(Dismiss(player.Tap("collect"), "collect_mail_success").OnServer().tutstep, TUT_STEP::DAILY_AWARD);
  // The step moves on with the last mail and not with the first.
  EXPECT_EQ(Dismiss(player.Tap("collect"), "collect_mail_success").OnServer().tutstep, TUT_STEP::FINAL);
}

TEST(Codes, WhatACodeGrantsIsToldNoticeByNoticeAndOnlyOnce) {
  Player player;
  OpenFriends(player, "enter_activity_code").Confirm();
  // Confirming an empty field sends no request.
  EXPECT_EQ(player.wire.Count("activity_code/"), 0);

  player.Fill(0, "a b&c").Fill(1, "LOMIYA").Confirm();
  // Unescaped, the & would end the field and cut the code down to its first part.
  EXPECT_EQ(player.wire.Last().Field("code"), "a+b%26c");
  // The text of the fields is out of sight while a notice is up and returns once it is dismissed.
  EXPECT_FALSE(player.Sees("LOMIYA"));
  Dismiss(player, "code_invalid").WaitFor("LOMIYA").Fill(0, "ORBFATE").Confirm();
  // The status already holds before the first of the three notices is dismissed.
  EXPECT_TRUE(player.Local().PlayerInv.IsVIP());
  for (const char* notice : {"code_redeem_success", "vip_received", "bc_mail_reward_received"}) Dismiss(player, notice);
  Dismiss(player.WaitFor("ORBFATE").Confirm(), "code_used");
  Dismiss(player.Fill(0, "HELLO").Confirm(), "code_redeem_success").WaitFor("HELLO");

  // Index 1 is the confirm button of the invitation field. The inner Dismiss runs first, so the
  // notices are expected in this order.
  Dismiss(Dismiss(player.Tap("btn_confirm", 1), "accept_invitation_success"), "bc_mail_reward_received");
  Dismiss(player.Tap("btn_confirm", 1), "invitation_used");
  Dismiss(player.Return().Tap("mail").Tap("collect"), "collect_mail_success").WaitFor("1030").ExpectInStep();
}

TEST(Codes, TheEntryNeedsTheServersPermission) {
  Player player(Veteran().With([](World& world, Account&) { world.store.Shared<server::Switches>().redeem = false; }));
  // The mail entry is asked for as well, to prove that the tab was on the screen when the other
  // was missing.
  EXPECT_THAT(SeenOf(player.OpenTab(Tab::Friends), {"mail", "enter_activity_code"}), ElementsAre("mail"));
}

}  // namespace
}  // namespace support
