/*
 * Builds a draw page, asks before any draw is paid for and sends the draw. The page's kind and
 * currency, fixed at construction, choose its wording, its prices and whether an event is shown.
 * Both buttons lead to Ask, which stops if the draw can't be paid and otherwise opens a question;
 * confirming it calls Send, and the answer either opens the reveal or closes the page. The lower
 * part of the page holds a running event's featured heroes or fates, or else a plain poster.
 */
#include "ui/screen3/DrawFrames.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/synchronize.hpp"
#include "rules/utils/ShopUtils.hpp"
#include "rules/utils/stringtools.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelFateDetail.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/prizeSpin/Spin10Frame.hpp"

namespace ui::screen3 {
namespace {

using prizeSpin::DrawMode;
using prizeSpin::Draws;

// These are keys, which Text() turns into wording when a page is built or a question is asked.
struct Texts {
  std::string_view balance, price, once, onceQuestion, tenTimes, tenTimesQuestion;
};

/// In the order of the currencies.
constexpr std::array<Texts, 3> kTexts{{
    {"current_bc", "bc_cost_per_draw", "epic_1time", "epic_1time_confirm_msg", "epic_10time",
     "epic_10time_confirm_msg"},
    {"current_fp", "fp_cost_per_draw", "normal_1time", "normal_1time_confirm_msg", "normal_10time",
     "normal_10time_confirm_msg"},
    {"current_ep", "ep_cost_per_draw", "eventpoint_1time", "ep_1time_confirm_msg", "eventpoint_10time",
     "ep_10time_confirm_msg"},
}};

constexpr Point kOnceAt{kPageCentreX, 122};
constexpr Point kTenTimesAt{kPageCentreX, 220};
constexpr double kFiguresY = 292;
constexpr Point kBannerAt{kPageCentreX, 470};
constexpr double kBannerTitleY = 352;
constexpr double kFirstFeaturedY = 440;
constexpr int kFeaturedPerRow = 5;
constexpr int kFeaturedRows = 2;

// The currency's number is the row's index, so rows and enumerators must keep the same order. at()
// throws std::out_of_range for a currency without a row.
const Texts& TextsOf(Currency currency) { return kTexts.at(static_cast<std::size_t>(currency)); }

/// Such as "05.20 12:00".
std::string ShortTime(platform::EpochSeconds time) {
  const platform::DateTime local = platform::ToLocal(time);
  return fmt::format("{:02}.{:02} {:02}:{:02}", local.month, local.day, local.hour, local.minute);
}

}  // namespace

void DrawFrame::Build(const Group& page) {
  const Texts& texts = TextsOf(currency_);
  TitleStrip(page, Text(title_), [this] { CloseAndRefresh(); });
  const Group once = kit.MenuButton(page, Text(texts.once), kOnceAt, [this] { Ask(1); });
  kit.MenuButton(page, Text(texts.tenTimes), kTenTimesAt, [this] { Ask(10); });
  // The tutorial points at the single draw on the premium hero page, which is why only that button
  // is kept in a variable.
  if (kind_ == DrawKind::pet && currency_ == Currency::bc) {
    RefreshStats();
    AttachMaskTo(
        TUT_STEP::DRAW_HERO, once,
        {.text =
             "魂石轉蛋必定會抽出3星級以上的夥伴，一次需消耗30個魂石，加上我給你的10顆魂石，這樣你就可以抽取一次了！"});
  }
  page.AddText(fmt::format("{}:{}", Text(texts.balance), Get<Draws>().Balance(currency_)), {44, kFiguresY},
               {.colour = kGold, .ref = Ref::Left, .embossed = true, .maxWidth = 260});
  page.AddText(fmt::format("{}:{}", Text(texts.price), Get<Draws>().Price({kind_, currency_})),
               {APP_WIDTH - 44, kFiguresY}, {.ref = Ref::Right, .embossed = true, .maxWidth = 240});

  // A generic page looks up the fate event here as well; the kind test below discards it.
  const auto activity = Local().ActivityInv.GetOtherActivityByType(
      std::string(kind_ == DrawKind::pet ? protocol::DrawEvent::kPets : protocol::DrawEvent::kFates));
  // An event shows on pages of its own sort only. A kPremium target on the fp page gives true ==
  // false, so the poster is drawn; another target there gives false == false, and the event is
  // drawn.
  const bool featured = kind_ != DrawKind::generic && activity && activity->on &&
                        (activity->target == protocol::DrawEvent::kPremium) == (currency_ == Currency::bc);
  if (featured) return GenerateActivityInfo(page, *activity);
  AddUiImage(page, currency_ == Currency::bc ? "spinner/poster2.png" : "spinner/poster.png", kBannerAt);
}

void DrawFrame::GenerateActivityInfo(const Group& page, const core::ActivityStatus& activity) {
  AddUiImage(page, "spinner/banner.png", kBannerAt);
  page.AddText(Text(kind_ == DrawKind::pet ? "draw_pet_activity" : "draw_fate_activity"), {44, kBannerTitleY},
               {.colour = kCyan, .ref = Ref::Left, .embossed = true, .maxWidth = 240});
  page.AddText(ShortTime(activity.startTime) + " ~ " + ShortTime(activity.endTime), {APP_WIDTH - 44, kBannerTitleY},
               {.size = 20, .ref = Ref::Right});

  const std::vector<int> ids = utils::splitToInt(activity.notice, ",");
  const int count = static_cast<int>(ids.size());
  // Division rounded up: 7 ids give (7 + 4) / 5 = 2 rows, and no ids give 0.
  const int rows = (count + kFeaturedPerRow - 1) / kFeaturedPerRow;
  const double pitch = kind_ == DrawKind::pet ? 100 : 110;
  // The grid's origin is the middle of the two-row space, and the cells are placed around it, so
  // shrinking the grid keeps it centred. With a pitch of 100 the origin is at y = 490, and two
  // rows fall at 440 and 540.
  const Group grid = page.AddGroup({kPageCentreX, kFirstFeaturedY + pitch / 2});
  // More rows than the banner has room for are drawn smaller.
  if (rows > kFeaturedRows) grid.SetScale(static_cast<double>(kFeaturedRows) / rows);
  for (int i = 0; i < count; ++i) {
    const int row = i / kFeaturedPerRow;
    // The last row may be short and is centred by its own length. Of 7 ids at pitch 100, the sixth
    // has column 0 and inRow 2, so it stands at x = -50 and y = 50 from the origin, and the
    // seventh at x = 50.
    const int inRow = std::min(kFeaturedPerRow, count - row * kFeaturedPerRow);
    AddFeatured(grid, ids[i], Point{i % kFeaturedPerRow - (inRow - 1) / 2.0, row - (rows - 1) / 2.0} * pitch);
  }
}

void DrawFrame::AddFeatured(const Group& page, int id, Point at) {
  const bool hero = kind_ == DrawKind::pet;
  const Object picture = hero ? Object(kit.Portrait(page, id, at, PORTRAIT_SIZE * 0.9)) : kit.FramedFate(page, id, at);
  picture.OnTouch([this, hero, id](const Touch& touch) {
    // The detail panel opens as the finger goes down; the later phases are taken but do nothing.
    if (touch.phase != Phase::Began) return true;
    hero ? Forward<PanelHeroDetail>({{.petid = id}}) : Forward<PanelFateDetail>({.fateid = id});
    return true;
  });
}

void DrawFrame::Ask(int times) {
  const DrawMode mode{kind_, currency_, times};
  // Nothing is asked when the draw can't be paid, so Send is reached only through a question that
  // passed this test.
  if (!Get<Draws>().CanPay(mode)) return;
  const Texts& texts = TextsOf(currency_);
  std::string question =
      Text(times == 1 ? texts.onceQuestion : texts.tenTimesQuestion, {{"cost", Get<Draws>().Price(mode)}});
  const core::ServerSetting& settings = Local().ServerSetting;
  // Only premium draws mention fragments, and heroes and fates have separate server switches. The
  // count depends on the number of draws, so it is worked out for one or ten.
  if (currency_ == Currency::bc && (kind_ == DrawKind::pet ? settings.pet_fragment_on : settings.fate_fragment_on)) {
    const int count = utils::DrawItemCount({.currency = utils::DrawCurrency::bc, .times = times});
    question += "\n" + Text("spin_gain_fragment", {{"count", count}});
  }
  // The mode is copied into the callback because the question is answered after Ask has returned.
  Confirm(Text(times == 1 ? texts.once : texts.tenTimes), question, [this, mode] { Send(mode); });
}

void DrawFrame::Send(const DrawMode& mode) {
  // The answer arrives later and its callback uses this page, so it goes through the page's scope.
  Get<Draws>().Send(mode, currency_ == Currency::bc, scope_.Guard([this](const prizeSpin::DrawRevealRecord& drawn) {
    drawn.refused ? CloseAndRefresh() : Forward<prizeSpin::Spin10Frame>(drawn);
  }));
}

}  // namespace ui::screen3
