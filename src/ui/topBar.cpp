#include "ui/topBar.hpp"

#include "core/Services.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Tutorial.hpp"

namespace ui {
namespace {

constexpr Point kLevelAt{56, 56};
constexpr Point kNicknameAt{250, 34};
constexpr double kBarLeft = 110;
constexpr Point kExpAt{245, 73};
constexpr Point kEnergyAt{245, 109};
constexpr double kPremiumY = 30;
constexpr double kGoldY = 70;
constexpr double kIconX = 425;
constexpr double kAmountRight = 580;
constexpr Point kCountdownAt{430, 109};
constexpr Point kVersionAt{545, 109};

/// The tutorial shows the rewards that the guide speaks of, which the account has held from the start.
utils::Amount ShownPremium(int step, utils::Amount bc) {
  constexpr std::array<int, TUT_STEP::DRAW_HERO + 1> kScripted{0, 0, 0, 0, 5, 10, 10, 15, 20, 30};
  return step <= TUT_STEP::DRAW_HERO ? kScripted[std::max(0, step)] : bc;
}

double Ratio(utils::Amount value, int whole) { return whole > 0 ? static_cast<double>(value) / whole : 0; }

}  // namespace

topBar::topBar(App& app) : Module(app), tick_(Scheduler()), group_(Stage().AddGroup()) {
  // The slots of the two bars are see-through, and the title scene lies behind them at first.
  group_.AddRect({kBarLeft - 5, kExpAt.y - 15, kBarLeft + 275, kEnergyAt.y + 15}, {16, 14, 40});
  expBar_ = Kit::Bar(group_, "main/exp_bar.png", {kBarLeft, kExpAt.y}, 0);
  energyBar_ = Kit::Bar(group_, "main/energy_bar.png", {kBarLeft, kEnergyAt.y}, 0);
  for (const Image& bar : {expBar_, energyBar_}) bar.SetYScale(1.2);
  AddUiImage(group_, "main/ui_top_bg.png", {TOP_BAR_WIDTH / 2, TOP_BAR_HEIGHT / 2});
  AddUiImage(group_, "main/iconCash.png", {kIconX, kPremiumY});
  AddUiImage(group_, "main/iconGold.png", {kIconX, kGoldY});

  const TextStyle amount{.colour = kBlack, .ref = Ref::Right, .maxWidth = kAmountRight - kIconX - 22};
  level_ = group_.AddText("", kLevelAt, {.size = 30, .colour = {242, 43, 10}});
  nickname_ = group_.AddText("", kNicknameAt, {.size = 30, .embossed = true, .maxWidth = 250});
  premium_ = group_.AddText("", {kAmountRight, kPremiumY}, amount);
  gold_ = group_.AddText("", {kAmountRight, kGoldY}, amount);
  exp_ = group_.AddText("", kExpAt, {.size = 20});
  energy_ = group_.AddText("", kEnergyAt, {.embossed = true});
  countdown_ = group_.AddText(" ", kCountdownAt, {.embossed = true});
  group_.AddText(Services().gameConfig.VersionText(), kVersionAt, {.colour = {255, 255, 100}, .maxWidth = 90});
  group_.SetAlpha(0);
}

void topBar::Show(bool shown) {
  group_.CancelAnimations();
  group_.SetAlpha(shown ? 1 : 0);
  if (shown) RefreshStats();
}

void topBar::RefreshStats() {
  core::PlayerInv& player = records::Player(app_);
  level_.Set(std::to_string(player.level));
  nickname_.Set(player.nickname);
  setRankNameColor(nickname_, player.pvp_rank);
  premium_.Set(std::to_string(ShownPremium(tutorial::TutorialStep(app_), player.bc)));
  gold_.Set(std::to_string(player.gold));
  ShowExperience();

  StartCountdown();
}

void topBar::ShowExperience() const {
  const int next = utils::GetNextLevelExp(records::Player(app_).level);
  const double ratio = std::clamp(Ratio(records::Player(app_).exp, next), 0.0, 1.0);
  const auto paleness = static_cast<std::uint8_t>(255 - 255 * ratio);
  exp_.Set(fmt::format("{}/{}", records::Player(app_).exp, next));
  exp_.SetColour({paleness, paleness, 255});
  // Half blue on a half-lit bar would be lost without an outline, dark under pale figures and pale under dark ones.
  const Colour outline = ratio < 0.55 ? kBlack : kWhite;
  exp_.SetEmboss(outline, platform::kTransparent);
  Kit::SetBarRatio(expBar_, ratio);
}

void topBar::ShowStamina() const {
  energy_.Set(fmt::format("{}/{}", records::Player(app_).energy, records::Player(app_).GetMaxEnergy()));
  Kit::SetBarRatio(energyBar_, Ratio(records::Player(app_).energy, records::Player(app_).GetMaxEnergy()));
  countdown_.Set(remaining_ > 0 ? fmt::format("{}:{:02}", remaining_ / 60, remaining_ % 60) : " ");
}

void topBar::StartCountdown() {
  tick_.Cancel();
  EnergyRegen();
  if (remaining_ > 0) tick_.Every(1000, [this] { EnergyTimer(); });
}

// Whatever a reply has put into the record in between, the count follows the record and the clock, so a point that
// the reply has counted already is not counted again.
void topBar::EnergyTimer() {
  EnergyRegen();
  if (remaining_ == 0) tick_.Cancel();
}

void topBar::EnergyRegen() {
  core::PlayerInv& player = records::Player(app_);
  utils::RegenerateEnergy(records::Data(app_), player, Now());
  remaining_ = utils::EnergyCountdown(records::Data(app_), player, Now());
  ShowStamina();
}

}  // namespace ui
