/*
 * Plays back a draw whose results are already in the record: Init filters and orders the items,
 * and pulling the cat's paw starts the reel. Spin and SpinComplete then call each other once for
 * each item, and each round leaves a ball on the page. A single item goes on through the chain
 * from OneTimeSpecialEffect to SpecialFlip, several go through FlipCard, and both ways end in
 * AllFlipped, which shows the buttons. Items, balls and pictures share one order, so spun_ and the
 * size of pictures_ serve as indices into the items. Most steps are timed on scope_, each one
 * starting the next.
 */
#include "ui/prizeSpin/Spin10Frame.hpp"

#include <numbers>

#include "core/Services.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/FlyingParticles.hpp"
#include "ui/common/Kit.hpp"
#include "ui/common/PanelFateDetail.hpp"
#include "ui/common/PanelHeroDetail.hpp"
#include "ui/prizeSpin/prizeSpin.hpp"
#include "ui/topBar.hpp"

namespace ui::prizeSpin {
namespace {

using utils::Side;

constexpr std::size_t kOnCircle = 10;
constexpr std::size_t kMostItems = kOnCircle + 1;
// Eight equally likely entries: colour 3 passes by in 3 of 8 cases here, against 2 of 8 in the
// common pool. The pools colour the balls that run past, while the ball that counts gets its
// colour from the item.
constexpr Pool kPremiumPool{1, 1, 2, 2, 3, 3, 3, 4};
constexpr Pool kCommonPool{1, 1, 1, 2, 2, 3, 3, 4};

// Page coordinates start below the top bar, so a point given for the screen loses the bar's
// height.
constexpr Point kScreenMiddle = kScreenCentre - Point{0, TOP_BAR_HEIGHT};
constexpr Point kReelAt{-225, -130};
constexpr Point kCatAt{350, 300};
constexpr Point kPawAt = kCatAt + Point{-134, 20};
constexpr Point kHintFrom = kCatAt + Point{-150, -190};
constexpr double kHintTravel = 50;
constexpr int kPawFrames = 8;
constexpr int kPawHeight = 292;
// Letting go of the paw at this frame or a later one starts the spin; below it, the cat goes back
// to waving.
constexpr int kPulledFrame = 5;

constexpr Point kSingleBottom{300, APP_HEIGHT - 414 - TOP_BAR_HEIGHT};
constexpr Point kCircleCentre{300, 450};
constexpr double kCircleRadius = 200;
constexpr double kCentreScale = 1.3;
constexpr Point kAgainUnderSingle{300, 600};
constexpr Point kAgainOverCircle{300, 110};
constexpr double kFadeMs = 400;
constexpr double kFlipEveryMs = 70;

// Index 0 is at the top, and the others follow clockwise in steps of 36 degrees: index 0 gives
// {300, 250}, index 5 gives {300, 650}. Index 10, the eleventh item, goes to the centre.
Point SlotOf(std::size_t index) {
  if (index >= kOnCircle) return kCircleCentre;
  const double angle = 2 * std::numbers::pi * static_cast<double>(index) / kOnCircle;
  return kCircleCentre + Point{std::sin(angle), -std::cos(angle)} * kCircleRadius;
}

}  // namespace

// Must run before the page is built, because Build and the animation steps rely on one to eleven
// items that have a uid and a rarity of at least 1. The items are a reference into the record, so
// they are used up before it is moved.
void Spin10Frame::Init(DrawRevealRecord record) {
  std::vector<DrawnItem>& items = record.targetsTable;
  std::erase_if(items, [this](const DrawnItem& item) { return item.uid == kNone || RarityOf(item) < 1; });
  items.resize(std::min(items.size(), kMostItems));
  if (items.empty()) return CloseAndRefresh();
  // With all eleven places filled, the rarest item trades places with the last one, so that it is
  // revealed last and in the centre. Among equals the first is taken. Fewer items keep their
  // order.
  if (items.size() == kMostItems) {
    std::swap(*std::ranges::max_element(items, {}, [this](const DrawnItem& item) { return RarityOf(item); }),
              items.back());
  }
  record_ = std::move(record);
  Init();
}

int Spin10Frame::RarityOf(const DrawnItem& item) const {
  return item.side == Side::Pet ? Pets().GetPetRarity(item.id) : Fates().GetFateRank(item.id);
}

// Brings two scales onto the ball colours 1 to 4: a pet of rarity 5 and a fate of rank 3 both give
// 4. The clamp catches the ends, such as a pet of rarity 1, which would give 0.
int Spin10Frame::ColourOf(const DrawnItem& item) const {
  return std::clamp(RarityOf(item) + (item.side == Side::Pet ? -1 : 1), 1, 4);
}

// Runs again on the same object after a further draw, so the counters and handles of the last
// reveal are cleared first.
void Spin10Frame::Build(const Group& page) {
  const bool single = Items().size() == 1;
  spun_ = 0;
  balls_.clear();
  pictures_.clear();
  Get<topWidgetGroup>().Show(false);
  background_ = AddUiImage(page, single ? "spinner/bg.png" : "click_mask.png", kScreenMiddle);
  // For a single item the background starts out invisible, and SpecialLightUp fades it in. Several
  // items get a half-transparent mask at once.
  background_.SetAlpha(single ? 0 : 0.5);
  Get<prizeSpin>().Init(page, kReelAt);

  buttons_ = page.AddGroup();
  // The buttons stay invisible until AllFlipped fades them in.
  buttons_.SetAlpha(0);
  kit.ReturnButton(buttons_, [this] { CloseAndRefresh(); });
  if (record_.mode.currency != Currency::special) {
    kit.ImageButton(buttons_, single ? "spinner/draw1.png" : "spinner/draw10.png",
                    single ? kAgainUnderSingle : kAgainOverCircle, [this] { DrawAgain(); });
  }
  PrepareCat(page);
  Get<FlyingParticles>().Start(page.AddGroup({0, -TOP_BAR_HEIGHT}));
}

void Spin10Frame::OnEnterTransition() {
  Get<btmOverlay>().Show(false);
  FadeIn(kFadeMs);
}

// The reel runs on a scope of its own and keeps turning after a fast spin has reported, so it has
// to be stopped here as well.
void Spin10Frame::OnLeaveTransition() {
  RemoveMaskOf({TUT_STEP::DRAW_HERO});
  Get<FlyingParticles>().Stop();
  Get<prizeSpin>().Stop();
  CleanUp();
  ShowBars(true);
}

void Spin10Frame::PrepareCat(const Group& page) {
  const bool premium = record_.mode.IsPremium();
  cat_ = AddUiImage(page, premium ? "spinner/cat2.png" : "spinner/cat.png", kCatAt);
  paw_ = page.AddSequences(
      {UI_ASSETS_PATH + (premium ? "spinner/cathand2.png" : "spinner/cathand.png"), 128, kPawHeight, kPawFrames},
      {{.name = "all", .time = 800},
       {.name = "waving", .frames = {1, 2, 3, 4, 3, 2}, .time = 1000, .loops = platform::kEndless}},
      kPawAt);
  pawTouch_ = paw_.OnTouch([this](const Touch& touch) {
    OnPaw(touch);
    return true;
  });
  startCat();

  hint_ = AddUiImage(page, "cathand.png");
  hint_.SetScale(0.5);
  // Each round cancels the last animation before it moves the hint back up, or the old one could
  // go on pulling at it. The direct call below starts the first slide without waiting for the
  // timer.
  const auto slide = [hint = hint_] {
    hint.CancelAnimations();
    hint.MoveTo(kHintFrom);
    hint.Animate({.time = 1000, .y = kHintFrom.y + kHintTravel});
  };
  slide();
  hintTimer_ = scope_.Every(1000, slide);
  AttachMaskTo(TUT_STEP::DRAW_HERO, cat_, {.text = "拉下貓手來進行抽取", .noArrow = true, .noDim = true});
}

// Used at the start, and again when the paw is let go too early.
void Spin10Frame::startCat() const {
  paw_.SetSequence("waving");
  paw_.Play();
}

// The paw follows the finger while it is held, and the frame it shows on release decides what
// happens.
void Spin10Frame::OnPaw(const Touch& touch) {
  if (touch.phase == Phase::Began) {
    paw_.TakeFocus();
    paw_.SetSequence("all");
  }
  // Passes over touches that did not begin on the paw, since focus is taken in the Began phase.
  if (!paw_.HasFocus()) return;
  // A height on the screen against one on the page: the difference puts the bands over the paw.
  const double band = std::floor((touch.at.y - kPawAt.y) / kPawHeight * kPawFrames);
  // The paw's height is split into eight bands. A touch 146 below its reference point gives 146 /
  // 292 * 8 = 4, so frame 5, which is just enough for a spin. Touches above or below the paw are
  // held to frames 1 and 8.
  paw_.SetFrame(static_cast<int>(std::clamp<double>(band + 1, 1, kPawFrames)));
  // Any phase other than these two counts as letting go.
  if (touch.phase == Phase::Began || touch.phase == Phase::Moved) return;
  paw_.Frame() >= kPulledFrame ? StartSpin() : startCat();
}

// The touch handler goes first, so that a second pull cannot start a second series. The hint's
// timer is cancelled before the hint is removed, because each round of it moves that image.
void Spin10Frame::StartSpin() {
  pawTouch_.Cancel();
  paw_.SetFrame(1);
  hintTimer_.Cancel();
  hint_.Remove();
  Get<FlyingParticles>().Stop();
  RemoveMaskOf({TUT_STEP::DRAW_HERO});
  for (const Object& part : {Object(paw_), Object(cat_)}) scope_.Animate(part, {.time = 1500, .alpha = 0});
  // The reel starts while the cat is still fading, which takes 1500 ms.
  scope_.After(1000, [this] { Spin(); });
  Services().soundManager.Play("spin_start", {.channel = 2});
}

void Spin10Frame::Spin() {
  const bool premium = record_.mode.IsPremium();
  const std::size_t number = spun_ + 1;
  // Slow spins build up to the end: a common draw of ten has nine fast spins and a slow tenth, a
  // premium draw of eleven has ten fast ones and a slow eleventh.
  const bool slow = Items().size() == 1 || number == kMostItems || (number == kOnCircle && !premium);
  Get<prizeSpin>().prizeStartSpin(premium ? kPremiumPool : kCommonPool, ColourOf(Items()[spun_]),
                                  slow ? SpinMode::Slow : SpinMode::Fast, scope_.Guard([this] { SpinComplete(); }));
}

// Puts a ball of the item's colour exactly over the reel's centre and lets it fly to its place, so
// that it seems to leave the column.
void Spin10Frame::SpinComplete() {
  const bool single = Items().size() == 1;
  const Image ball =
      GetGroup().AddImage(prizeSpin::GetBallPath(ColourOf(Items()[spun_])), kReelAt + prizeSpin::GetCenterPos());
  balls_.push_back(ball);
  // The single ball stands on its lower edge, as the picture that replaces it does.
  if (single) ball.SetReference(Ref::Bottom);
  const Point slot = single ? kSingleBottom : SlotOf(spun_);
  scope_.Animate(ball, {.time = 500,
                        .x = slot.x,
                        .y = slot.y,
                        .scale = spun_ == kOnCircle ? kCentreScale : 1,
                        .easing = easing::OutExpo});
  Play("spin_move1");
  // The next spin starts at once, while this ball is still flying. After the last one, the 500 ms
  // let it land before the reveal goes on.
  if (++spun_ < Items().size()) return Spin();
  scope_.After(500, [this, single] { single ? OneTimeSpecialEffect() : FlipCard(); });
}

Image Spin10Frame::AddLight(Point at) const {
  const Image light = AddUiImage(GetGroup(), "spinner/light.png", at);
  light.SetAlpha(0);
  return light;
}

void Spin10Frame::OneTimeSpecialEffect() {
  scope_.Animate(Get<prizeSpin>().GetGroup(), {.time = kFadeMs, .alpha = 0});
  // The ball's position is its lower edge, so the light takes the middle of its bounds, converted
  // from screen to page coordinates.
  const Image light = AddLight(GetGroup().FromScreen(balls_.front().Bounds().Centre()));
  // The light was added later and would cover the ball.
  balls_.front().ToFront();
  scope_.Animate(light, {.time = 1000, .alpha = 1, .scale = 7, .rotation = 360, .onComplete = [=, this] {
                           SpecialLightUp(light);
                         }});
  Play("spin_flash1");
}

// The light shrinks and turns on from 360 to 540 degrees while the background comes up behind it.
// Its end starts the next step.
void Spin10Frame::SpecialLightUp(const Object& light) {
  Play("spin_move");
  scope_.Animate(background_, {.time = 500, .alpha = 1});
  scope_.Animate(light,
                 {.time = 500, .alpha = 0, .scale = 1, .rotation = 540, .onComplete = [this] { SpecialLightDown(); }});
}

void Spin10Frame::SpecialLightDown() {
  scope_.Animate(balls_.front(),
                 {.time = 1000, .y = kSingleBottom.y - 100, .scale = 0.7, .onComplete = [this] { SpecialFlip(); }});
}

void Spin10Frame::SpecialFlip() {
  Play("spin_flash2");
  const DrawnItem& item = Items().front();
  const bool hero = item.side == Side::Pet;
  const Image picture = GetGroup().AddImage(hero ? Pets().GetPetImgPath(item.id) : Fates().GetFateIconPath(item.id),
                                            kSingleBottom, Ref::Bottom);
  // As large as fits under the status bar, which comes back at the end.
  const double size = hero ? kSingleBottom.y : 180;
  // A hero's square is as high as the distance from its lower edge to the page's top, so it just
  // reaches y 0.
  FitInto(picture, {size, size});
  picture.SetAlpha(0);
  pictures_.push_back(picture);
  const Image light = AddLight(GetGroup().FromScreen(balls_.front().Bounds().Centre()));
  scope_.Animate(light, {.time = 1000, .alpha = 1, .scale = 5, .rotation = 540, .onComplete = [=, this] {
                           lightCompleteShow(light, picture, {.time = 1000, .alpha = 0, .scale = 0.1});
                         }});
}

// Turns one ball into its picture and calls itself again after 70 ms. With ten items, the eleventh
// call finds no balls left and finishes. An eleventh item takes the lower branch instead, where a
// light covers the change and no further call follows.
void Spin10Frame::FlipCard() {
  Play("spin_flash1");
  // Has to come before the item is looked up, as the index is then past the last item.
  if (balls_.empty()) return AllFlipped();
  const std::size_t index = pictures_.size();
  const DrawnItem& item = Items()[index];
  const Group picture = GetGroup().AddGroup(SlotOf(index));
  item.side == Side::Pet ? void(kit.Portrait(picture, item.id, {})) : void(kit.FramedFate(picture, item.id, {}));
  pictures_.push_back(picture);
  if (index < kOnCircle) {
    balls_.front().Remove();
    // Keeps the front ball in step with the index that the next call works on.
    balls_.pop_front();
    scope_.After(kFlipEveryMs, [this] { FlipCard(); });
    return;
  }
  picture.SetScale(kCentreScale);
  picture.SetAlpha(0);
  const Image light = AddLight(picture.Position());
  light.SetScale(2.5);
  scope_.Animate(light, {.time = 500, .alpha = 1, .rotation = 180, .onComplete = [=, this] {
                           lightCompleteShow(light, picture, {.time = 1000, .alpha = 0, .rotation = 360});
                         }});
}

// Shared end of the single reveal and of the eleventh item: the ball gives way to the picture,
// which appears in 500 ms while the light fades. The caller chooses how the light fades, but its
// onComplete is replaced here, so that AllFlipped waits for the light.
void Spin10Frame::lightCompleteShow(const Object& light, const Object& picture, platform::Tween fading) {
  balls_.front().Remove();
  scope_.Animate(picture, {.time = 500, .alpha = 1});
  fading.onComplete = [this, light] {
    light.Remove();
    AllFlipped();
  };
  scope_.Animate(light, std::move(fading));
}

void Spin10Frame::AllFlipped() {
  const Group statusBar = Get<topWidgetGroup>().GetGroup();
  statusBar.ToFront();
  statusBar.Animate({.time = kFadeMs, .alpha = 1});
  buttons_.ToFront();
  buttons_.Animate({.time = kFadeMs, .alpha = 1});
  Get<prizeSpin>().Stop();
  Get<prizeSpin>().GetGroup().Animate({.time = kFadeMs, .alpha = 0});

  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    // Picture and item have the same index. The item is copied into the handler, because a further
    // draw replaces the record.
    pictures_[i].OnTouch([this, item = Items()[i]](const Touch& touch) {
      if (touch.phase == Phase::Began) OpenDetail(item);
      return true;
    });
  }
  AttachMaskTo(TUT_STEP::DRAW_HERO, pictures_.front(), {.noDim = true});
  // The step can only rise, so a player who is further on is not set back by a later draw.
  Local().tutstep = std::max(Local().tutstep, TutorialStep());
  Local().SaveAccountInfo();
}

void Spin10Frame::OpenDetail(const DrawnItem& item) {
  // Only hidden: leaving would delete the page that the detail page comes back to.
  Frame::OnLeaveTransition();
  RemoveMaskOf({TUT_STEP::DRAW_HERO});
  if (item.side == Side::Fate) return Register<PanelFateDetail>().Init({.uid = item.uid, .fateid = item.id});
  // If the inventory has no pet with this uid, the detail page gets a bare instance that has just
  // the species filled in.
  const PetInstance* pet = Local().PetsInv.GetPetByUID(item.uid);
  Register<PanelHeroDetail>().Init({pet ? *pet : PetInstance{.petid = item.id}});
}

// The answer goes through Init like the first record, so this same page is rebuilt for the new
// items. If the draw cannot be paid for, the page stays as it is.
void Spin10Frame::DrawAgain() {
  if (!Get<Draws>().CanPay(record_.mode)) return;
  Get<Draws>().Send(record_.mode, true, scope_.Guard([this](const DrawRevealRecord& drawn) { Init(drawn); }));
}

}  // namespace ui::prizeSpin
