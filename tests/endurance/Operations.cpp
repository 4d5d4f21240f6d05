/*
 * Builds the table that pairs each server request with a scenario to start from and a way of
 * touches that makes the game send it. Small combinators (`Then`, `In`, `At`, `Typing` and the
 * like) wrap one way in another and only return closures, so no player moves until a test calls a
 * row's `reach`. The tables by subject are built from these, and `AllOperations` joins them into
 * one list. A way ends where its request goes out and does not wait for the reply, which leaves a
 * test free to spoil it first. The closures hold their names, texts and inner ways by value,
 * because the rows outlive the functions that made them.
 */
#include "tests/endurance/Operations.hpp"

#include "game/Battle.hpp"
#include "protocol/Operations.hpp"
#include "server/Events.hpp"
#include "tests/growth/Grower.hpp"
#include "tests/pvp/Duellist.hpp"
#include "tests/social/Socialite.hpp"
#include "tests/support/Fighter.hpp"

namespace support {
namespace {

using server::Account;
using server::World;
using Table = std::vector<Operation>;
using Way = std::function<void(Survivor&)>;
using Taps = std::vector<std::string>;

/// A row named by its operation's declaration, so that a renamed path renames it too.
template <protocol::Operation Op>
Operation Row(Scenario scenario, Way reach) {
  // The path serves twice, as the row's name and as the pattern that tests count and spoil on the
  // wire. The tutorial flag is left out here, since only the rows of `Tutorial` set it.
  return {std::string(Op::kPath), std::string(Op::kPath), std::move(scenario), std::move(reach)};
}

// The base of the other combinators: runs `first` to its end, then goes on through the names one
// at a time. With no taps the result does just what `first` does.
Way Then(Way first, Taps taps) {
  return [=](Survivor& player) {
    first(player);
    for (const std::string& name : taps) player.Go({name});
  };
}

Way In(Tab tab, Taps taps) {
  return Then([tab](Survivor& player) { player.OpenTab(tab); }, std::move(taps));
}

// The closure keeps the pointer and not the text, so `entry` must outlive the row, as a string
// literal does.
Way InSettings(const char* entry, Taps taps = {}) {
  return Then([entry](Survivor& player) { player.OpenTab(Tab::Settings).ScrollTo(entry).Tap(entry); }, std::move(taps));
}

Way InMenu(const std::string& category, const std::string& action, Taps taps) {
  // For example, "pet" and "sell" touch pet_btn1.png and then pet_sell_btn.png on the heroes' tab,
  // before the caller's own taps.
  return Then(In(Tab::Heroes, {category + "_btn1.png", category + "_" + action + "_btn.png"}), std::move(taps));
}

/// With the first team as the PvP team, which only the device keeps.
Way InPvP(const std::string& button, Taps taps) {
  // The page's button goes in front of the caller's taps, so "arena" with {"award", "collect"}
  // touches main/btn_arena0.png, award, collect. `taps` is this function's own copy, so the
  // caller's list is unchanged.
  taps.insert(taps.begin(), "main/btn_" + button + "0.png");
  return Then([](Survivor& player) { player.Settle().Local().PvPTeam = player.Local().PlayerInv.GetTeam(1); }, taps);
}

// For things that are touched by position. A point hits whatever lies there at that moment, so the
// page that `first` opened has to settle before the touch.
Way At(Way first, Point at, Taps taps = {}) {
  return Then([=](Survivor& player) { first(player), player.Settle().Tap(at); }, std::move(taps));
}

// Fills the fields by their index, so `texts` must follow the order of the fields on the page:
// texts[0] goes into field 0. The taps come after the last text.
Way Typing(Way first, std::vector<std::string> texts, Taps taps) {
  const auto fill = [=](Survivor& player) {
    first(player);
    player.Wait(600);
    for (std::size_t field = 0; field < texts.size(); ++field) player.Fill(field, texts[field]);
  };
  return Then(fill, std::move(taps));
}

Way FromTitle(Taps taps = {}) {
  return Then([](Survivor& player) { player.Tap("click_to_start"); }, std::move(taps));
}

Table Logins() {
  // One login from this scenario sends many requests, so the rows for the easy login, the random
  // helper and each fetched category share it and differ only in the pattern they look for.
  const Scenario stored =
      Veteran().With([](Account& account) { account.friends = {5}; }).WithInbox().From(StartAt::Title);
  // The name and password given here must be the ones that `logIn` and the password form type
  // below.
  const Scenario named = Veteran()
                             .With([](World& world, Account& own) { GiveName(world, own, "amelia", "orchid7"); })
                             .From(StartAt::Title);
  // The stored device account is refused first, since it has been given a name.
  const Way toLoginPage = [](Survivor& player) { player.Tap("click_to_start").Settle().Tap("click_to_start"); };
  const Way logIn = Typing(toLoginPage, {"amelia", "orchid7"}, {"account_login.png"});
  // The form is reached from inside the game, so this logs in by name first and then clears away
  // whatever the login has left open.
  const Way toPasswordForm = [logIn](Survivor& player) {
    logIn(player);
    player.FindTheWayOut();
    OpenPasswordForm(player);
  };
  // Name, password, the password again and the mail address, in the order of the fields.
  // Registering and binding an account both use it.
  const std::vector<std::string> form{"amelia", "orchid7", "orchid7", "amy@example.org"};
  // The patch list's way is empty because the launch itself sends that request. The categories
  // appended below share one path, so their pattern is the mode. Its closing & keeps a mode from
  // matching a longer one that begins with the same letters, and requires another parameter to
  // follow it in the request.
  Table table{
      Row<protocol::GetPatchList>(Veteran().From(StartAt::Launch), [](Survivor&) {}),
      Row<protocol::NewEasyUser>(Newcomer(), FromTitle({"easy_login.png"})),
      Row<protocol::EasyLogIn>(stored, FromTitle()),
      Row<protocol::AccountLogIn>(named, logIn),
      Row<protocol::NewAccountUser>(Newcomer(),
                                    Typing(FromTitle({"account_register.png"}), form, {"btn_confirm", "btn_confirm"})),
      Row<protocol::BindEasyAccount>(Veteran(), Typing(OpenBindForm, form, {"btn_confirm", "btn_confirm"})),
      Row<protocol::ChangeAccountPassword>(
          named, Typing(toPasswordForm, {"amelia", "orchid7", "violet9", "violet9"}, {"btn_confirm"})),
      Row<protocol::ChangeNickname>(
          Newcomer(), Typing(FromTitle({"easy_login.png", "btn_confirm"}), {"星塵旅人"}, {"btn_confirm"})),
      Row<protocol::DeleteAccount>(Veteran(),
                                   InSettings("manage_account", {"delete_easy_account", "btn_confirm", "btn_confirm"})),
      Row<protocol::GetRandomHelper>(stored, FromTitle()),
      Row<protocol::GetPvPData>(Veteran().From(StartAt::Title), FromTitle({"btn_confirm", "btn_confirm"})),
  };
  // Each category that a login fetches, told apart by its mode.
  [&]<class... Categories>(protocol::CategoryList<Categories...>) {
    (table.push_back({std::string(protocol::SynchronizeData::kPath), fmt::format("mode={}&", Categories::kMode), stored,
                      FromTitle()}),
     ...);
  }(protocol::AllCategories{});
  return table;
}

// Plays until the victory's report has been posted, and stops there without going on to the loot.
void Win(Survivor& player) {
  player.StartBattle().WaitForScene(scenes::Battle);
  Fighter fighter(player);
  // Counts posts whether or not a usable reply came, so the loops below also end when a test has
  // spoiled the reply.
  const auto reported = [&] { return player.wire.Count(protocol::EndBattle::kPath) > 0; };
  while (!reported()) {
    fighter.AwaitTurn();
    fighter.MakeGoodMove();
    // After a move this looks again and again until the next move is allowed or the report is out.
    // Running out of looks does not end the battle, since the outer loop then waits for the turn
    // once more.
    const game::BattleState& state = fighter.State();
    // The dialogue after the last round comes before the report.
    for (int look = 0; look < 1000 && !reported() && !state.touchAllowed; ++look) {
      // The report is checked again after the wait, because it may have gone out in that time, and
      // a touch then would no longer be meant for the dialogue.
      if (player.Wait(200).Sees("confirm/fr_confirm.png") && !reported()) player.Tap(Point{400, 800});
    }
  }
}

// Loses on purpose, and ends with the touch after which the player can give up or continue.
void Lose(Survivor& player) {
  player.StartBattle().WaitForScene(scenes::Battle);
  Fighter fighter(player);
  while (fighter.AwaitTurn() == Fighter::Outcome::MyTurn) {
    game::Battle& battle = player.Game().Get<game::Battle>();
    // Set anew each turn, so that whatever the player's health was, the next hit is enough to end
    // the battle.
    battle.game_SetPlayerCurrentHP(1);
    for (const game::Cell cell : game::kCells) {
      // Colours run from 1 to 5, and a step of one column shifts them by 1, a step of one row by
      // 2. Row 0 starts 1, 2, 3 and row 1 starts 3, 4, 5, so no two neighbours in a row or column
      // are alike. The drag of one cell below swaps two of them and still lines up no three, so
      // the move spends the turn without a match.
      battle.game_GetBallArray()[cell].SetColour(1 + (cell.column + 2 * cell.row) % 5);
    }
    fighter.Drag({{0, 0}, {1, 0}});
  }
  // Leads to the choice on which the two rows of a lost battle part: `btn_cancel` sends the
  // defeat, `btn_confirm` asks to continue.
  player.Tap(Point{300, 450});
}

Table Battles() {
  return {
      Row<protocol::StartBattle>(Champion(), [](Survivor& player) { player.StartBattle(); }),
      Row<protocol::EndBattle>(Champion(), Win),
      Row<protocol::LoseBattle>(Veteran(), Then(Lose, {"btn_cancel"})),
      Row<protocol::ContinueGame>(Veteran(), Then(Lose, {"btn_confirm"})),
  };
}

Table Growth() {
  const std::string card = "fateenhance/fate.png", hero = "fateenhance/hero.png", row = "icon_panel_btn.png";
  // One set of belongings serves most rows: pet 4 is sold, locked, fed or given a fate, pet 57 is
  // its food or is evolved, and pet 8 carries the fate that can be moved from a pet. Fate 1 has
  // the experience for its rank-up, and fate 7 is fed to fate 4. A change to one entry touches
  // several rows.
  const Scenario bags = Owning({{.petid = 57, .level = 5}, {.petid = 4}, {.petid = 8, .fateid = 3}},
                               {{.fateid = 1, .exp = 500}, {.fateid = 4}, {.fateid = 7}});
  // Replaces the account's fragments with just the given ones.
  const auto holding = [](std::map<std::string, utils::Amount> fragments) {
    return Owning({}).With([fragments](Account& account) { account.fragments = fragments; });
  };
  // Chooses pet 4 as the receiver and opens the choice of a source. The two transfer rows go on
  // from here, one with `card` and one with `hero`.
  const Way toSource = At(InMenu("fate", "transfer", {Portrait(4), "select"}), {450, 374});
  return {
      Row<protocol::SellPets>(bags, InMenu("pet", "sell", {Portrait(4), "btn_select", "btn_confirm"})),
      Row<protocol::LockPet>(bags, InMenu("pet", "bag", {Portrait(4), "lock"})),
      Row<protocol::SellFates>(bags, InMenu("fate", "sell", {Icon(4), "btn_select", "btn_confirm"})),
      Row<protocol::LockFate>(bags, InMenu("fate", "bag", {Icon(4), "lock"})),
      Row<protocol::FeedPet>(
          bags,
          InMenu("pet", "lvlup", {Portrait(4), "select", "btn_quick_select", Portrait(57), "btn_select", "btn_lvlup"})),
      Row<protocol::ReincarnatePet>(bags, InMenu("pet", "evolve", {Portrait(57), "select", "btn_evolve"})),
      Row<protocol::EnhanceFate>(
          bags,
          InMenu("fate", "lvlup", {card, Icon(4), "select", "btn_quick_select", Icon(7), "btn_select", "btn_lvlup"})),
      Row<protocol::RankUpFate>(bags, InMenu("fate", "evolve", {card, Icon(1), "select", "btn_evolve"})),
      Row<protocol::TransferFateFromCard>(bags,
                                          Then(toSource, {card, Icon(4), "select", "btn_transfer", "btn_confirm"})),
      Row<protocol::TransferFateFromPet>(bags,
                                         Then(toSource, {hero, Portrait(8), "select", "btn_transfer", "btn_confirm"})),
      Row<protocol::SetTeam>(bags,
                             At(In(Tab::Heroes, {"team_btn1.png"}), {235, 491}, {Portrait(4), "select", "010.png"})),
      Row<protocol::DecomposeFates>(bags,
                                    InMenu("fate", "fragment", {"sortbtn.png", Icon(4), "btn_select", "btn_confirm"})),
      Row<protocol::DecomposePet>(Owning({{.petid = 5}}),
                                  [=](Survivor& player) {
                                    // Builds a way and runs it at once, because the touch that
                                    // follows needs an index, which a list of names cannot carry.
                                    InMenu("pet", "fragment", {"sortbtn.png"})(player);
                                    player.Settle().Tap(row, 1).Tap("btn_confirm");
                                  }),
      Row<protocol::CombineAsh>(holding({{"petallfitash", 300}}), InMenu("pet", "fragment", {row})),
      Row<protocol::CombineFragment>(holding({{"P1", 30}}),
                                     [=](Survivor& player) {
                                       // The list on this page repeats one button image. The ash
                                       // row above touches it without an index, while this one
                                       // asks for index 1.
                                       InMenu("pet", "fragment", {})(player);
                                       player.Settle().Tap(row, 1).Tap("btn_confirm");
                                     }),
  };
}

// Each way ends with the confirmation that sends the request, so a notice that follows the reply
// is left on the screen for the test.
Table Purchases() {
  return {
      Row<protocol::BuyEnergy>(Veteran().WithStamina(3), In(Tab::Shop, {"buy_energy", "btn_confirm"})),
      Row<protocol::BuyPetBag>(Veteran(), In(Tab::Shop, {"buy_hero_bag", "btn_confirm"})),
      Row<protocol::BuyFriendBag>(Veteran(), In(Tab::Shop, {"buy_friend", "btn_confirm"})),
      Row<protocol::BuyFateBag>(Veteran(), In(Tab::Shop, {"buy_fate_bag", "btn_confirm"})),
      Row<protocol::DrawPets>(Veteran(), In(Tab::Draws, {"spinner/btn_1.png", "epic_1time", "btn_confirm"})),
      Row<protocol::DrawFates>(Veteran(), In(Tab::Draws, {"spinner/btn_3.png", "epic_10time", "btn_confirm"})),
      Row<protocol::DrawWithEventPoints>(Veteran(),
                                         In(Tab::Draws, {"transparent.png", "eventpoint_10time", "btn_confirm"})),
      Row<protocol::BuyStamp>(Veteran(), InSettings("login_award", {"buy_stamp", "btn_confirm"})),
  };
}

Table Duels() {
  // With the day's rank reward already collected, the same two touches, `award` and `collect`,
  // send the request for the win points instead.
  const Scenario rewarded = Veteran().With([](Account& account) { account.pvp.today.pvp_bc_collected = true; });
  // With no fights left, the touches that otherwise start an arena fight lead to the offer to buy
  // more.
  const Scenario spent = Veteran().With([](Account& account) { account.pvp.today.arena_times = 0; });
  // The account has to hold position 3 before player 1 attacks it, so that it is the defender in
  // that fight. This gives the ladder's record a fight to replay, and the filled box gives
  // something to collect.
  const Scenario climber = Champion().With([](World& world, Account& account) {
    account.pvp.bc_box = 3;
    server::CurrentLadder(world).holders[3] = account.uid;
    server::AttackPosition(world, *world.store.Find(1), 3);
  });
  const Way toFight = InPvP("arena", {"btn_battle", "btn_battle"});
  // The replay then disagrees with the server.
  const Way toDispute = [=](Survivor& player) {
    // The winner is 1 or 2, and 3 minus it names the other side: 1 becomes 2, and 2 becomes 1. The
    // fault must be in place before the fight is asked for.
    player.wire.Inject(protocol::ArenaBattle::kPath,
                       fault::Edit([](auto& reply) { reply.Set("winner", 3 - reply["winner"].Int()); }));
    Then(toFight, {"X1.png", "X2.png"})(player);
    // The report goes out only once the replay has played to its end, so this way has to wait for
    // it, with a limit long enough for a whole fight.
    player.WaitUntil([&] { return player.wire.Count(protocol::ReportSimulationError::kPath) > 0; }, "the replay's end",
                     kLongestFightMs);
  };
  const Way toOpponent = At(InPvP("ladder", {}), {300, 379});
  return {
      Row<protocol::ArenaBattle>(Veteran(), toFight),
      Row<protocol::ReportSimulationError>(Champion(), toDispute),
      Row<protocol::BuyArenaTimes>(spent, Then(toFight, {"btn_confirm", "buy_one_time"})),
      Row<protocol::UpgradeRank>(Veteran(), InPvP("arena", {"pvp_rank", "upgrade_dark.png"})),
      Row<protocol::CollectDailyRankReward>(Veteran(), InPvP("arena", {"award", "collect"})),
      Row<protocol::CollectWinPointReward>(rewarded, InPvP("arena", {"award", "collect"})),
      Row<protocol::LadderTodayInfo>(climber, InPvP("ladder", {})),
      Row<protocol::LadderPastInfo>(climber, InPvP("ladder", {"ladder_this_week"})),
      Row<protocol::LadderTargetDetail>(climber, toOpponent),
      Row<protocol::LadderBattle>(climber, Then(toOpponent, {"attack1.png", "btn_battle"})),
      Row<protocol::PrayForAttack>(climber, InPvP("ladder", {"btn_pray"})),
      Row<protocol::CollectLadderBox>(climber, InPvP("ladder", {"btn_collect_bcbox"})),
      Row<protocol::GetReplayDetail>(climber, InPvP("ladder", {"ladder_this_week", "btn_ladder_record", "play.png"})),
  };
}

Table Society() {
  const Scenario asked = Veteran().With([](Account& account) { account.requests = {8}; });
  const Scenario mailed = Veteran().With([](Account& account) {
    account.AddMail(
        {"謝禮", "請收下", {.bc = 7, .stamina = 20, .special_draw = "pet", .fate = {1}, .fragment = {{"P6", 5}}}});
  });
  // The same settings entry opens the form to link an account that is not linked, and the button
  // to unlink one that is, so the two rows differ by scenario. The transfer of points starts from
  // a linked account too.
  const Scenario linked = Veteran().With([](Account& account) {
    account.player.vtlinkstatus = 1;
    account.player.vtusername = "stargazer";
    account.player.unlinkmobiletxid = "1";
  });
  const Way search = Typing(In(Tab::Friends, {"search_friend"}), {"100000007"}, {"btn_search"});
  // Both codes are typed on one page, where each field has its own `btn_confirm`. The first
  // redeems the activity code, and the one at index 1 accepts the invite code.
  const Way toCodes = Typing(In(Tab::Friends, {"enter_activity_code"}), {"ORBFATE", "LOMIYA"}, {});
  const Way toLink = InSettings("manage_account", {"link_vantoraaccount"});
  return {
      Row<protocol::SearchFriend>(Veteran(), search),
      Row<protocol::NewRequest>(Veteran(), Then(search, {"btn_confirm"})),
      Row<protocol::AcceptRequest>(asked, In(Tab::Friends, {"friend_request", "accept"})),
      Row<protocol::RejectRequest>(asked, In(Tab::Friends, {"friend_request", "reject"})),
      Row<protocol::DeleteFriend>(Veteran(), In(Tab::Friends, {"friend_list", "阿哲", "delete_friend", "btn_confirm"})),
      Row<protocol::GetMailAttachment>(mailed, [](Survivor& player) { player.Tap("collect"); }),
      Row<protocol::RedeemActivityCode>(Veteran(), Then(toCodes, {"btn_confirm"})),
      Row<protocol::AcceptInviteCode>(Veteran(),
                                      [=](Survivor& player) { toCodes(player), player.Tap("btn_confirm", 1); }),
      Row<protocol::LinkAccount>(Veteran(), Typing(toLink, {"stargazer", "starlight"}, {"btn_confirm"})),
      Row<protocol::UnlinkAccount>(linked, Then(toLink, {"btn_unlinkmobile"})),
      Row<protocol::TransferMobilePoints>(linked, Typing(InSettings("mobilepointtransfer", {"mobile_transferself"}),
                                                         {"100"}, {"btn_confirm", "btn_confirm"})),
  };
}

/// Each report of a step, and each operation that is sent from under the spotlight.
Table Tutorial() {
  Table table;
  const auto add = [&](std::string_view path, const std::string& request) {
    // Each row plays the tutorial from its first step and stops as soon as its request has been
    // posted, so the rows for later steps repeat all that comes before them.
    const auto reach = [request](Survivor& player) {
      player.FollowTheGuideTo([&] { return player.wire.Count(request) > 0; });
    };
    // The flag at the end tells these rows from those of the same request outside the tutorial,
    // such as the battle's start and end.
    table.push_back(
        {std::string(path), request, Newcomer().AtTutorialStep(TUT_STEP::WELCOME1).From(StartAt::Game), reach, true});
  };
  // Patterns match anywhere in a request, and none in this list begins another. A pattern "step=1"
  // would also match steps 10, 11 and 12.
  for (const int step : {3, 5, 6, 7, 8, 9, 10, 11, 12})
    add(protocol::StepComplete::kPath, fmt::format("step={}", step));
  using Guided = protocol::OperationList<protocol::StartBattle, protocol::EndBattle, protocol::SetTeam,
                                         protocol::FeedPet, protocol::TransferFateFromCard, protocol::EnhanceFate,
                                         protocol::NewRequest, protocol::DrawPets, protocol::GetMailAttachment>;
  protocol::ForEachOperation(Guided{}, [&]<protocol::Operation Op>() { add(Op::kPath, std::string(Op::kPath)); });
  return table;
}

}  // namespace

// A new table must be added to this list to be found. `LostRepliesTest` looks a row up by its
// request and tutorial flag and takes the first that fits, so a second row with the same pair
// would be passed over there.
std::vector<Operation> AllOperations() {
  Table all;
  for (const Table& table : {Logins(), Battles(), Growth(), Purchases(), Duels(), Society(), Tutorial()}) {
    all.insert(all.end(), table.begin(), table.end());
  }
  return all;
}

}  // namespace support
