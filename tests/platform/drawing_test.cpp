/*
 * Shows nodes through a test driver, captures the drawn window and compares pixels at chosen
 * points. The fixture first writes a picture in four colours, so the colour found at a point tells
 * which part of the picture landed there, which way up, and how it was blended. Points count up
 * from the bottom left, as node positions do, and are turned into bitmap rows just before the
 * comparison. Tests of labels, line breaks and picture loading also check computed sizes,
 * positions and records.
 */
#include <algorithm>
#include <filesystem>

#include "platform/render/Texture.h"
#include "platform/scene/Rain.h"
#include "platform/scene/RenderTexture.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"
#include "platform/ui/NineSlice.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StripLabel.h"
#include "platform/ui/line_breaks.h"
#include "tests/platform/Probe.h"

namespace heartroom {
namespace {

constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr const char* kQuarters = "quarters.png";

// The three channel differences are summed, which leaves room for rounding in blends: {127, 129,
// 0} differs from {128, 128, 0} by 2 and matches, while 13 in one channel does not.
MATCHER_P(LooksLike, colour, "") {
  return std::abs(arg.red - colour.red) + std::abs(arg.green - colour.green) +
             std::abs(arg.blue - colour.blue) <=
         12;
}

class Drawing : public PlatformTest {
 protected:
  /// Packages a 60 x 60 picture: red and green above, blue and white below.
  Drawing() {
    // Bitmap rows run from the top: i = 30 is row 0, column 30 and so green, and i = 1800 begins
    // row 30 with blue.
    Bitmap bitmap{60, 60};
    for (int i = 0; i < 60 * 60; ++i) {
      const bool left = i % 60 < 30;
      bitmap.pixels.push_back(i / 60 < 30 ? (left ? kRed : kGreen) : (left ? kBlue : kWhite));
    }
    // One folder takes both roles, so a file written through writable_path can be loaded again by
    // its bare name.
    set_folders(driver.data_folder(), driver.data_folder());
    bitmap.save_png(writable_path(kQuarters));
  }

  // Takes one capture for the whole list, so its points describe the same frame. Rows are counted
  // from the top, so y is flipped: in a shot 1136 high, y = 50 reads row 1085.
  void expect_pixels(const std::vector<std::pair<Point, Colour>>& expected) {
    const Bitmap shot = driver.capture();
    for (const auto& [at, colour] : expected) {
      EXPECT_THAT(shot.at(static_cast<int>(at.x), shot.height - 1 - static_cast<int>(at.y)),
                  LooksLike(colour))
          << "at " << at.x << "," << at.y;
    }
  }

  // Counts exact matches, without the tolerance of LooksLike, so blended edge pixels are left out.
  // Every call captures the window again.
  int pixels_of(Colour colour) {
    return static_cast<int>(std::ranges::count(driver.capture().pixels, colour));
  }
};

TEST_F(Drawing, SpritesAreUprightAndTakeFlipsTurnsAndTints) {
  driver.show(Sprite::create(kQuarters), {.at = {30, 30}});
  // The flip keeps the sprite within its box from x 100 to 160, so x 110 shows green where red
  // would be.
  driver.show(Sprite::create(kQuarters), {.at = {100, 0}, .anchor = kBottomLeft})
      ->set_flipped_x(true);
  // A positive turn is clockwise: the red quarter moves from the upper left to the upper right,
  // which is where {250, 50} looks.
  driver.show(Sprite::create(kQuarters), {.at = {230, 30}, .rotation = 90});
  // The tint multiplies and the opacity then halves: white becomes {255, 255, 0}, and at 128 over
  // black that is {128, 128, 0}.
  driver.show(Sprite::create(kQuarters), {.at = {330, 30}, .opacity = 128})->set_colour(kYellow);
  expect_pixels({{{10, 50}, kRed},
                 {{50, 10}, kWhite},
                 {{110, 50}, kGreen},
                 {{250, 50}, kRed},
                 {{350, 10}, {128, 128, 0}}});
}

TEST_F(Drawing, DepthOrdersSiblingsAndOpacityCascadesOnlyWhenAsked) {
  Layer* parent = driver.show(Layer::create(kRed, {100, 100}));
  // A negative z draws behind the parent itself, so green shows just where it sticks out past x
  // 100.
  parent->add(Layer::create(kGreen, {200, 20}), {.z = -1});
  parent->add(Layer::create(kBlue, {20, 100}), {.z = 5});
  // Equal z falls back on the order of adding: white covers blue up to x 10. Yellow is added last
  // but has z 4, so it shows from x 20 to 30.
  parent->add(Layer::create(kWhite, {10, 100}), {.z = 5});
  parent->add(Layer::create(kYellow, {30, 100}), {.z = 4});
  expect_pixels({{{50, 10}, kRed}, {{150, 10}, kGreen}, {{5, 50}, kWhite}, {{15, 50}, kBlue}});
  // Without cascading, the parent's own colour vanishes while its children stay as they were.
  parent->set_opacity(0);
  expect_pixels({{{50, 50}, kBlack}, {{25, 50}, kYellow}});
  parent->set_cascades(true);
  expect_pixels({{{25, 50}, kBlack}});
}

TEST_F(Drawing, ClipsNestAndEndWithTheirNode) {
  Node* outer = driver.show(Node::create(), {.at = {100, 100}, .scale = 2});
  // Clips are given in the node's own units. Doubled, this one spans 100 to 200 in the window both
  // ways; the inner one starts at x 150 and is 20 high. What they share is 50 x 20 pixels.
  outer->set_clip(Rect{0, 0, 50, 50});
  outer->add(Layer::create(kRed))->set_clip(Rect{25, 0, 500, 10});
  // Drawn after the clipped nodes and outside their area, so it shows that their clips no longer
  // apply.
  driver.show(Layer::create(kGreen, {10, 10}));
  EXPECT_EQ(pixels_of(kRed), 50 * 20);
  expect_pixels({{{160, 110}, kRed}, {{5, 5}, kGreen}});
}

TEST_F(Drawing, BarsSlicesStripsAndSheetsShowTheRightParts) {
  for (const bool reversed : {false, true}) {
    // A quarter of 60 is 15. The plain bar is filled from x 0 to 15; the reversed one, which
    // starts at x 100, leaves its first 15 empty, so 110 is black and 120 red.
    auto* bar = driver.show(ProgressBar::create(kQuarters), {.at = {reversed ? 130 : 30, 30}});
    bar->set_reversed(reversed);
    bar->run(progress_to(0.1f, 25));
  }
  driver.show(NineSlice::create(kQuarters, {300, 100}), {.at = {150, 150}});
  // The strip is cut into cells 30 wide: "1" takes the second, green above, and "0" the first, red
  // above. The "x" has no cell but still takes up its width, which leaves x 45 black.
  driver.show(StripLabel::create("1x0", kQuarters, {30, 60}), {.at = {0, 300}});
  // A place in a sheet counts y down from the top of the picture, so this one is the green
  // quarter.
  const auto place = Value::dictionary(
      {{"texture", kQuarters}, {"x", 30}, {"y", 0}, {"width", 30}, {"height", 30}});
  write_property_list(writable_path("sheet.plist"),
                      Value::dictionary({{"frames", Value::dictionary({{"leaf", place}})}}));
  load_sheet("sheet.plist");
  driver.show(Sprite::from_sheet("leaf"), {.at = {500, 500}});
  driver.run_for(0.1f);
  expect_pixels({{{10, 50}, kRed},
                 {{20, 50}, kBlack},
                 {{110, 50}, kBlack},
                 {{120, 50}, kRed},
                 {{5, 195}, kRed},
                 {{295, 105}, kWhite},
                 {{15, 350}, kGreen},
                 {{45, 350}, kBlack},
                 {{75, 350}, kRed},
                 {{500, 500}, kGreen}});
}

TEST_F(Drawing, APaintedTextureIsUprightAndMayAddLight) {
  driver.show(Layer::create(kBlue));
  auto* painted = driver.show(RenderTexture::create({100, 100}), {.anchor = kBottomLeft});
  // The brush never joins the scene; its own position says where it lands in the texture. Parts
  // left unpainted stay transparent, hence the blue at {80, 80}.
  const auto brush = Sprite::create(kQuarters);
  brush->set_position({30, 30});
  painted->paint(*brush);
  expect_pixels({{{10, 50}, kRed}, {{80, 80}, kBlue}});
  painted->set_blend(Blend::kAdd);
  expect_pixels({{{10, 50}, {255, 0, 255}}});
}

TEST_F(Drawing, RainFallsAndARippleMovesOnlyTheInside) {
  // At ten times its size the sprite spans 600 pixels. An unchanged count of black while red
  // changes shows that the picture moves within a still outline.
  Sprite* sprite = driver.show(Sprite::create(kQuarters), {.at = {300, 300}, .scale = 10});
  const int red_at_rest = pixels_of(kRed);
  const int black_at_rest = pixels_of(kBlack);
  sprite->run(ripple(4, 10, 1, 4));
  driver.run_for(1);
  EXPECT_NE(pixels_of(kRed), red_at_rest);
  EXPECT_EQ(pixels_of(kBlack), black_at_rest);

  // The sprite has green of its own, so it must go before the rain's green is counted.
  sprite->remove_from_parent();
  driver.show(Rain::create(kQuarters, 20, 1000));
  driver.run_for(1);
  EXPECT_GT(pixels_of(kGreen), 10 * 50);
}

TEST_F(Drawing, EveryTransitionLeadsFromOneSceneToTheOther) {
  // Half a second is a third of each transition. The fade reaches white halfway, so by then it is
  // two thirds of the way there: 255 * 2 / 3 = 170. The cross fade mixes 170 of red with 85 of
  // green.
  const struct {
    Transition transition;
    Point probe;
    Colour after_a_third;
  } cases[] = {{Transition::fade(1.5f, kWhite), {320, 568}, {255, 170, 170}},
               {Transition::cross_fade(1.5f), {320, 568}, {170, 85, 0}},
               {Transition::split_rows(1.5f), {630, 568}, kBlack},
               {Transition::flip(1.5f), {100, 568}, kBlack},
               {Transition::slide_from_left(1.5f), {100, 568}, kGreen}};
  for (const auto& [transition, probe, colour] : cases) {
    // A plain replacement puts red back, since the case before ended on green.
    director().replace(Scene::create(Layer::create(kRed)));
    driver.step();
    director().replace(Scene::create(Layer::create(kGreen)), transition);
    driver.step();
    expect_pixels({{probe, kRed}});
    driver.run_for(0.5f);
    expect_pixels({{probe, colour}});
    driver.run_for(1);
    expect_pixels({{probe, kGreen}});
  }
}

TEST_F(Drawing, LabelsWrapAlignCutAndTakeAnOutline) {
  // Characters are 40 wide, so three fit in 130 and the text needs three lines. At 46 each they
  // overflow 100; two are kept, and the second ends at the right edge with its foot at 100 - 92 =
  // 8.
  TextStyle style{.font = "absent.ttf", .size = 40, .box = {130, 100}, .align = Align::kRight};
  Label* label = driver.show(Label::create("國國國國\n國", style), {.anchor = kBottomLeft});
  EXPECT_TRUE(label->overflows());
  EXPECT_THAT(label->end_of_text(), IsAt(Point(130, 8)));

  // Assigning a whole new style drops the font, box and alignment set above, so the label takes
  // the size of its text: 200 wide and 230 high.
  style = {.size = 200, .colour = kGreen, .outline = 6, .outline_colour = kRed};
  label->set_style(style);
  label->set_text("一");
  EXPECT_EQ(label->size(), Size(200, 230));
  expect_pixels({{{100, 118}, kGreen}, {{100, 134}, kRed}, {{100, 160}, kBlack}});
}

TEST_F(Drawing, BoxedLabelsPlaceTabsAndAlignBothWays) {
  // A tab is as wide as a character; lines are 46 apart at size 40.
  const struct {
    Align align;
    VerticalAlign vertical_align;
    Point end_of_text;
  } cases[] = {{Align::kLeft, VerticalAlign::kTop, {80, 154}},
               {Align::kCentre, VerticalAlign::kCentre, {140, 77}},
               {Align::kRight, VerticalAlign::kBottom, {200, 0}}};
  // The text is 80 wide in a box of 200, so it ends at 80, 140 or 200. Its line stands at 200 - 46
  // = 154, at half of that, or at 0.
  for (const auto& [align, vertical_align, end] : cases) {
    SCOPED_TRACE(end.y);
    const TextStyle style{
        .size = 40, .box = {200, 200}, .align = align, .vertical_align = vertical_align};
    EXPECT_THAT(Label::create("\t國", style)->end_of_text(), IsAt(end));
  }
}

/// Draws a line across its box.
class Stroke : public Node {
  // Half the thickness lies on either side: 4 away is green and 7 away is black. Nothing is drawn
  // before the starting point.
  void draw(Canvas& canvas) override { canvas.line({0, 0}, {100, 0}, 10, kGreen); }
};

TEST_F(Drawing, ALineIsAsThickAsAskedAndTurnsWithItsNode) {
  driver.show(make<Stroke>(), {.at = {100, 100}});
  driver.show(make<Stroke>(), {.at = {300, 100}, .rotation = -90});
  expect_pixels({{{150, 104}, kGreen},
                 {{150, 96}, kGreen},
                 {{150, 107}, kBlack},
                 {{95, 100}, kBlack},
                 {{296, 150}, kGreen},
                 {{307, 150}, kBlack}});
}

TEST(LineBreaks, KeepWordsWholeAndPunctuationWithItsSentence) {
  const auto lines = [](const std::u32string& text) {
    return break_lines(text, 4, [](char32_t) { return 1.0f; });
  };
  EXPECT_THAT(lines(U"一二三四五\n\n六"), ElementsAre(U"一二三四", U"五", U"", U"六"));
  // A full stop may not begin a line, so it takes the character before it along. A word moves down
  // whole, as below, and is cut when it is longer than a line.
  EXPECT_THAT(lines(U"一二三四。"), ElementsAre(U"一二三", U"四。"));
  EXPECT_THAT(lines(U"一二abc"), ElementsAre(U"一二", U"abc"));
  EXPECT_THAT(lines(U"abcdef"), ElementsAre(U"abcd", U"ef"));
}

TEST_F(Drawing, AMissingOrDamagedPictureIsLoggedOnceAndDrawsNothing) {
  driver.allow_missing_pictures();
  write_file(writable_path("cut.png"), read_file(kQuarters)->substr(0, 50));
  for (const char* path : {"cut.png", "absent.png", "absent.png"}) {
    EXPECT_EQ(driver.show(Sprite::create(path))->size(), Size());
  }
  EXPECT_THAT(missing_pictures(), ElementsAre("cut.png", "absent.png"));
  // The first and last places of the name agree when the second load adds no further mention of
  // it.
  EXPECT_EQ(driver.log().find("absent.png"), driver.log().rfind("absent.png"));
  expect_pixels({{{0, 0}, kBlack}});
}

TEST_F(Drawing, APurgeFreesOldPicturesButNotThoseInUse) {
  Bitmap{2000, 2000, std::vector<Colour>(2000 * 2000)}.save_png(writable_path("0"));
  std::vector<Weak<Texture>> textures;
  // Weak references watch the textures without keeping them loaded. The first is held by a sprite
  // on the stage and the second by a kept animation; nothing here holds the third.
  for (const char* name : {"1", "2", "3", "4", "5"}) {
    std::filesystem::copy(writable_path("0"), writable_path(name));
    textures.emplace_back(picture(name).texture);
    if (textures.size() == 1) driver.show(Sprite::create(name));
    if (textures.size() == 2) keep_animation("kept", {{picture(name)}});
  }
  purge_unused_pictures();
  EXPECT_TRUE(textures[0]);
  EXPECT_TRUE(textures[1]);
  EXPECT_FALSE(textures[2]);
}

}  // namespace
}  // namespace heartroom
