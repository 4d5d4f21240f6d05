/*
 * Shows the heroes that can join the player in battle and hands the chosen one to
 * PrepareBattleFrame. Init and onSortType fill allies_, ShowRows rebuilds the table from it, and
 * DrawRow puts the texts of non-friends into blinkTexts_. OnEnterTransition starts
 * NotFriendFateBlink, which fades those texts in turn and sets its own next run. A tap goes
 * through Choose to the hero summary, whose callback calls PrepareBattle.
 */
#include "ui/screen1/AllyList.hpp"

#include "core/localdata/LocalData.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/PanelHeroSummary.hpp"
#include "ui/common/heroSortFrame.hpp"
#include "ui/screen1/PrepareBattleFrame.hpp"
#include "ui/screen1/Rows.hpp"

namespace ui::screen1 {
namespace {

constexpr double kRowHeight = 150;
// With two allies Init still asks for helpers, with three it does not.
constexpr std::size_t kFewAllies = 2;
constexpr double kBlinkMs = 2000, kAppearMs = 1000, kVanishMs = 500;
constexpr Point kRelationAt{170, 30};
constexpr Colour kStatColour{0, 255, 0};
/// Further left than in the hero and fate lists.
constexpr double kCaptionRight = APP_WIDTH - 120;

}  // namespace

void AllyList::Init() {
  // NotFriendFateBlink flips this before it fades anything, so false here makes the fates the
  // first texts shown.
  showsFates_ = false;
  allies_ = Local().GetSortAllyList(sortKey_);
  if (allies_.size() <= kFewAllies) Local().GetHelperFromDB();
  if (!allies_.empty()) return Frame::Init();
  CleanUp();
  PrepareBattle({});
}

void AllyList::Build(const Group& page) {
  TitleStrip(page, Text("select_ally"), [this] { CloseAndRefresh(); });
  sortCaption_ = AddSortCaption(page, kCaptionRight);
  SpringInFromRight(heroSortFrame::AddSortButton(
      *this, {{"attr", "lvl", "hp", "atk", "reg"}, [this](const std::string& key) { onSortType(key); }}));
  list_ = AddRowList(kit, page, {.onRowRender = [this](const Group& row, int index) { DrawRow(row, index); }});
  ShowRows();
}

void AllyList::onSortType(const std::string& key) {
  sortKey_ = key;
  allies_ = Local().GetSortAllyList(key);
  ShowRows();
}

void AllyList::ShowRows() {
  // The map holds labels of the rows about to be deleted; left in, the next blink would still
  // animate them.
  blinkTexts_.clear();
  list_.DeleteAllRows();
  list_.InsertRows(static_cast<int>(allies_.size()), kRowHeight);
  sortCaption_.Set(Text("sort_" + sortKey_));
}

void AllyList::DrawRow(const Group& row, int index) {
  // Rows count from 1 and the vector from 0, so row 1 shows allies_[0].
  const AllyRecord& ally = allies_[index - 1];
  const Group button = row.AddGroup({kRowWidth / 2, kRowHeight / 2});
  const AllyCardParts card = kit.AllyCard(button, ally, {});
  card.group.SetScale(kRowWidth / card.group.Width());
  const char* relation = !ally.isfriend ? "not_friend" : ally.used ? "friend_no_fp" : "friend";
  card.group.AddText(Text(relation), kRelationAt,
                     {.size = 21, .colour = ally.isfriend ? kGreen : kCyan, .ref = Ref::Right, .maxWidth = 100});
  // The sort key doubles as the name of the stat; when StatOf has no value for it, the badge stays
  // as AllyCard drew it.
  if (const auto stat = Pets().StatOf(ally.hero, sortKey_)) {
    card.badge.Set(fmt::to_string(*stat));
    card.badge.SetColour(kStatColour);
  }
  if (!ally.isfriend) {
    const Label notFriend = card.group.AddText(Text("not_friend_no_fate"), card.fate.Position(),
                                               {.colour = kRed, .ref = Ref::Left, .maxWidth = 200});
    notFriend.SetAlpha(0);
    blinkTexts_[index] = {card.fate, notFriend};
  }
  // The button keeps its own copy of the record, because sorting replaces allies_.
  uiUtils().AddButtonAnimationCallback(button, [this, ally] { Choose(ally); });
  if (index != 1) return;
  AttachMaskTo(TUT_STEP::LEAD_BATTLE_1, card.portrait, {.text = "請選擇其他星弦客(好友)作為這次出戰的夥伴"});
  AttachMaskTo({TUT_STEP::LEAD_BATTLE_2, TUT_STEP::LEAD_BATTLE_3, TUT_STEP::FINAL}, card.portrait);
}

void AllyList::Choose(const AllyRecord& ally) {
  Forward<PanelHeroSummary>({.petinst = ally.hero, .onSelectCallBack = [this, ally] { PrepareBattle(ally); }});
}

void AllyList::PrepareBattle(std::optional<AllyRecord> ally) const {
  // The preparation gets the page before this list as its previous one, not the list itself.
  Get<PrepareBattleFrame>().RegisterScreen(GetPrevious(), Getparent());
  Get<PrepareBattleFrame>().Init({std::move(ally)});
}

void AllyList::OnEnterTransition() {
  Frame::OnEnterTransition();
  NotFriendFateBlink();
}

void AllyList::NotFriendFateBlink() {
  showsFates_ = !showsFates_;
  for (const auto& [row, texts] : blinkTexts_) {
    scope_.Animate(showsFates_ ? texts.fate : texts.notFriend, {.time = kAppearMs, .alpha = 1});
    scope_.Animate(showsFates_ ? texts.notFriend : texts.fate, {.time = kVanishMs, .alpha = 0});
  }
  // The longer fade takes 1000 of these 2000 ms, so each text stands fully shown for about a
  // second before the swap.
  scope_.After(kBlinkMs, [this] { NotFriendFateBlink(); });
}

}  // namespace ui::screen1
