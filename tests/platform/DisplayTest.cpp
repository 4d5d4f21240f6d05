// The display list: geometry, drawing, textures and text.

#include "platform/Canvas.hpp"
#include "platform/Node.hpp"
#include "tests/platform/Stage.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DisplayList = Stage;
using Texts = Stage;

TEST_F(DisplayList, AnObjectScalesAndTurnsAboutItsReferencePoint) {
  const Group group = stage_.AddGroup({100, 100});
  const Rect bar = group.AddRect({0, 0, 40, 20}, kRed);
  // The rectangle stays put while its position becomes the middle of its left edge, (0, 10) in the
  // group.
  bar.SetReference(Ref::Left);
  EXPECT_EQ(bar.Position(), (Point{0, 10}));
  EXPECT_EQ(bar.Bounds(), (Box{100, 100, 140, 120}));

  bar.SetSize({80, 20});
  // 80 wide at a quarter scale is 20, measured from the left edge at 100, so the bounds end at
  // 120; hiding the bar does not change them.
  bar.SetXScale(0.25);
  bar.SetVisible(false);
  EXPECT_EQ(bar.Bounds(), (Box{100, 100, 120, 120}));
  // Mirrored and doubled about x = 100, the 20 wide bar covers 60 to 100.
  group.SetXScale(-2);
  EXPECT_EQ(bar.Bounds(), (Box{60, 100, 100, 120}));

  group.SetXScale(1);
  // 450 degrees draws like 90 but is reported as set. The bar now hangs down from (100, 110), 20
  // long and 20 across, so left is 90 and bottom 130.
  bar.SetRotation(450);
  EXPECT_EQ(bar.Rotation(), 450);
  EXPECT_NEAR(bar.Bounds().left, 90, 1e-9);
  EXPECT_NEAR(bar.Bounds().bottom, 130, 1e-9);
  // Local coordinates start at the centre: 20 on the screen is 80 unscaled, counted from -40.
  EXPECT_NEAR(bar.FromScreen({100, 130}).x, 40, 1e-9);
}

TEST_F(DisplayList, MirroringAndTurningReachThePixels) {
  struct Case {
    double groupScale, rotation;
    Point red;
  };
  constexpr Point kMiddle{100, 100};
  const Group group = stage_.AddGroup(kMiddle);
  const Image pair = group.AddImage("pair.png");
  // The group's mirroring applies after the image's own turn: at 45 degrees the red half goes to
  // (-7, -7), which the flip makes (7, -7).
  for (const Case& each : {Case{1, 0, {-10, 0}},
                           {-1, 0, {10, 0}},
                           {1, 90, {0, -10}},
                           {1, 540, {10, 0}},
                           {-1, 45, {7, -7}},
                           {3, 0, {-50, 0}}}) {
    SCOPED_TRACE(fmt::format("scale {}, rotation {}", each.groupScale, each.rotation));
    group.SetXScale(each.groupScale);
    pair.SetRotation(each.rotation);
    EXPECT_GT(Pixel(kMiddle + each.red).red, 240);
    EXPECT_GT(Pixel(kMiddle - each.red).blue, 240);
  }
}

TEST_F(DisplayList, OrderAlphaAdditionAndClipsDecideWhatIsDrawn) {
  constexpr Point kAt{50, 50};
  const Image red = stage_.AddImage("red.png", kAt);
  const Group group = stage_.AddGroup();
  const Image blue = group.AddImage("blue.png", kAt);
  EXPECT_EQ(Pixel(kAt), kBlue);
  group.ToBack();
  EXPECT_EQ(Pixel(kAt), kRed);
  group.ToFront();
  group.SetAdditive();
  EXPECT_EQ(Pixel(kAt), (Colour{255, 0, 255}));

  group.SetAlpha(0.5);
  blue.SetAlpha(0.5);
  // Alphas multiply down the tree: 0.5 x 0.5 x 255 is about 64.
  EXPECT_NEAR(Pixel(kAt).blue, 64, 2);
  // The clip's right edge is exclusive, so x = 49 is drawn and x = 50 is not.
  group.SetClip({0, 0, 50, 100});
  EXPECT_GT(Pixel({49, 50}).blue, 0);
  EXPECT_EQ(Pixel({50, 50}), kRed);

  // Insert moves red from the stage into the clipped group, which leaves nothing at x = 50.
  group.Insert(red);
  EXPECT_EQ(Pixel({50, 50}), kBlack);
}

TEST_F(DisplayList, WhatIsKeptOnTopStaysAboveWhatComesLaterAndTakesItsTouches) {
  constexpr Point kAt{50, 50};
  const Group prompt = stage_.AddGroup();
  const Image blue = prompt.AddImage("blue.png", kAt);
  prompt.KeepOnTop();
  const Group cover = stage_.AddGroup();
  cover.AddImage("red.png", kAt);
  cover.ToFront();
  cover.AddImage("red.png", kAt).ToFront();
  EXPECT_EQ(Pixel(kAt), kBlue);
  EXPECT_TRUE(driver_.TouchReaches(kAt, blue));

  // Of two kept on top, the later is above; the earlier comes forward again when brought to the front.
  const Group later = stage_.AddGroup();
  later.AddImage("red.png", kAt);
  later.KeepOnTop();
  EXPECT_EQ(Pixel(kAt), kRed);
  prompt.ToFront();
  EXPECT_EQ(Pixel(kAt), kBlue);
  later.ToBack();
  cover.ToBack();
  stage_.AddImage("red.png", kAt);
  EXPECT_EQ(Pixel(kAt), kBlue);
}

TEST_F(DisplayList, AnOutlineShowsAroundATransparentFill) {
  stage_.AddRect({10, 10, 50, 50}, kTransparent).SetOutline(4, kGreen);
  EXPECT_EQ(Pixel({12, 30}), kGreen);
  EXPECT_EQ(Pixel({30, 30}), kBlack);
}

TEST_F(DisplayList, AnImageDecodedOnAnotherThreadAppearsOnAStillScreenAndInAScreenshot) {
  WriteCells(images_.Path() / "large.png", 50, std::vector(2000, kGreen));
  Display::State& display = platform_.display.Internals();
  const Image image = stage_.AddImage("large.png", {50, 50});
  // The display must stay dirty until the image is decoded, or the loop would end with nothing
  // drawn.
  std::size_t draws = 0;
  while (display.dirty) draws = Canvas::Of(display).Collect(display).size();
  EXPECT_EQ(draws, 1u);

  // Removing the image lets go of its texture, so the screenshot has to wait for a fresh decode.
  image.Remove();
  stage_.AddImage("large.png", {50, 50});
  EXPECT_EQ(Pixel({50, 50}), kGreen);
}

TEST_F(DisplayList, ARemovedObjectIsInertAndLetsGoOfEverything) {
  const auto captured = std::make_shared<int>();
  const Group page = stage_.AddGroup();
  const Image image = page.AddGroup().AddImage("red.png", {50, 50});
  // The handler holds the image that holds the handler, a cycle that Remove has to break.
  image.OnTap([image, captured](Point) { return true; });
  image.Animate({.time = 10, .x = 0, .onComplete = [captured, note = Note("completed")] { note(); }});
  const std::weak_ptr<void> texture = platform_.display.Preload("red.png");
  EXPECT_FALSE(texture.expired());

  page.Remove();
  page.Remove();
  image.MoveTo({1, 1});
  stage_.Insert(image);
  driver_.Wait(50);
  EXPECT_FALSE(image);
  EXPECT_FALSE(page.AddText("late", {}));
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(captured.use_count(), 1);
  EXPECT_TRUE(texture.expired());
}

TEST_F(DisplayList, MissingAndDamagedImagesWarnAndDrawNothing) {
  EXPECT_FALSE(stage_.TryAddImage("absent.png"));
  EXPECT_TRUE(stage_.AddImage("absent.png", {5, 5}));
  Directory folder(images_.Path());
  // 40 bytes cover the PNG signature and size header but not the pixels, so the damage shows at
  // drawing time; cut.png therefore warns after the sprite that is added later.
  folder.Write("cut.png", folder.Read("red.png")->substr(0, 40));
  stage_.AddImage("cut.png", {5, 5});
  // The 40 x 40 sheet has room for four frames of 20 x 20, one fewer than asked for.
  stage_.AddSprite({"sheet.png", 20, 20, 5}, {}, {5, 5});
  EXPECT_EQ(Pixel({5, 5}), kBlack);
  EXPECT_THAT(driver_.TakeWarnings(),
              ElementsAre(HasSubstr("absent.png"), HasSubstr("sheet.png"), HasSubstr("cut.png")));
}

TEST_F(DisplayList, OnlyAChangeThatCanBeSeenAsksForAFrame) {
  const Group hidden = stage_.AddGroup();
  hidden.SetVisible(false);
  const Text text = stage_.AddText("12", {50, 50});
  // Draws once to clear the dirty flag before the changes under test.
  Pixel({});
  hidden.AddImage("red.png").Animate({.x = 100});
  text.Set("12");
  text.MoveTo({50, 50});
  driver_.Wait(100);
  EXPECT_FALSE(platform_.display.Internals().dirty);
  text.SetAlpha(0);
  EXPECT_TRUE(platform_.display.Internals().dirty);
}

TEST_F(Texts, LinesBreakWhereAReaderExpects) {
  struct Case {
    std::string text;
    std::vector<std::u32string> lines;
  };
  // A width of 80 holds four full-width characters of 20. A closing mark may not start a line nor
  // an opening one end it, so a neighbour moves along with it. A number or word stays whole unless
  // it is wider than a line, and broken UTF-8 becomes one replacement character.
  const std::vector<Case> cases{
      {"一二三四五六", {U"一二三四", U"五六"}},
      {"一二三四。五", {U"一二三", U"四。五"}},
      {"一二三「四」", {U"一二三", U"「四」"}},
      {"一二三！？」四", {U"一二", U"三！？」", U"四"}},
      {"一二三1234", {U"一二三", U"1234"}},
      {"star dust", {U"star ", U"dust"}},
      {"123456789", {U"123456", U"789"}},
      {"一\n\n二", {U"一", U"", U"二"}},
      {"a\xe4\xb8", {U"a\ufffd"}},
  };
  Fonts fonts;
  for (const Case& each : cases) {
    std::vector<std::u32string> lines;
    for (const auto& line : fonts.LayOut(each.text, {.size = 20, .wrapWidth = 80}).lines) lines.push_back(line.text);
    EXPECT_EQ(lines, each.lines) << each.text;
  }
}

TEST_F(Texts, ATextKeepsItsAnchorAndShrinksToItsLimit) {
  const Text text = stage_.AddText("星", {200, 50}, {.size = 20, .ref = Ref::Right, .maxWidth = 100});
  text.Set("星珠命運");
  // Four characters of 20 reach 80 to the left of the anchor at 200; eight would need 160 and are
  // shrunk to the limit of 100.
  EXPECT_EQ(text.Bounds().left, 120);
  text.Set("星珠命運星珠命運");
  EXPECT_EQ(text.Bounds().left, 100);
  EXPECT_EQ(text.Bounds().right, 200);
  EXPECT_LT(platform_.display.TextWidth("Orbfate", 20, Face::System), platform_.display.TextWidth("Orbfate", 20));
}

TEST_F(Texts, AGlyphSitsInTheMiddleOfItsBoxWithinItsOutline) {
  const Text text = stage_.AddText("一", {100, 100}, {.size = 60, .colour = kRed});
  text.SetEmboss(kGreen, kBlack);
  // The character is a single horizontal stroke: y = 98 falls on it, y = 93 on the outline above.
  EXPECT_EQ(Pixel({100, 98}), kRed);
  EXPECT_EQ(Pixel({100, 93}), kGreen);
  text.SetColour(kBlue);
  EXPECT_EQ(Pixel({100, 98}), kBlue);
}

}  // namespace
}  // namespace platform
