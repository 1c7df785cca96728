/*
 * Draws small painted pictures through the real renderer and compares single pixels with colours
 * worked out by hand. Most tests build a scene on the stage and hand points and colours to
 * expectColors, which captures once and looks them all up. The streaming tests drive a DrawList
 * themselves, because what they check is a frame that is not yet complete. Points count from the
 * bottom left of the captured image.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Surface.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/text/Label.h"
#include "support/stage/ScratchPack.h"
#include "support/stage/Stage.h"

namespace velk {

// Kept out of the unnamed namespace so that googletest finds it by argument-dependent lookup and
// prints colours readably in failures.
void PrintTo(Color c, std::ostream* out) { *out << fmt::format("({}, {}, {})", c.r, c.g, c.b); }

namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Two steps of tolerance per channel absorb rounding in the blending. Alpha is not compared.
MATCHER_P(Looks, color, "") {
  return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

class Pixel : public testing::Test {
 protected:
  // The points are pixels of the capture, so they change with its size while the scene does not.
  void expectColors(std::initializer_list<std::pair<Vec2, Color>> expected, Size pixels = kDesignSize) {
    const Image image = stage.capture(pixels);
    for (const auto& [point, color] : expected)
      EXPECT_THAT(colorAt(image, point), Looks(color)) << point.x << ", " << point.y;
  }

  ScratchPack pack;
  Stage stage;
};

TEST_F(Pixel, BlendsAndShaders) {
  pack.paint("half.png", {20, 20}, {{{200, 100, 0, 128}}});
  stage.add(ColorLayer::create({100, 100, 100}));
  const auto sprite = stage.add(Sprite::create("half.png"));
  // Alpha 128 is about a half, so red 200 adds 100. Normal: 100 + 100 / 2 = 150. Additive: 100 +
  // 100 = 200. Screen: 100 + 100 * (1 - 100 / 255) = 161. Gray first turns the picture into 0.299
  // * 200 + 0.587 * 100 = 118, which blends to 109.
  const std::pair<Paint, Color> cases[] = {
      {{}, {150, 100, 50}},
      {{.blend = kBlendAdditive}, {200, 150, 100}},
      {{.blend = kBlendScreen}, {161, 130, 100}},
      {{shaderNamed("ShaderPositionTextureGray")}, {109, 109, 109}},
      {{shaderNamed("ShaderPositionTextureLight")}, {178, 120, 55}},
  };
  for (const auto& [paint, expected] : cases) {
    sprite->setShader(paint.shader).setBlend(paint.blend);
    expectColors({{{5, 5}, expected}});
  }
}

// A full-screen picture may spare the drawing of what it covers. Each change below makes it
// see-through in another way, by opacity, blend or holes, and the red must then show again.
TEST_F(Pixel, OnlyASolidBackdropHidesWhatIsBehindIt) {
  pack.paint("solid.png", kDesignSize, {{kBlue}});
  // Two cells of 320 make it as wide as the screen, blue on the left and clear on the right.
  pack.paint("holed.png", {320, 1136}, {{kBlue, kBlue.withAlpha(0)}});
  stage.add(ColorLayer::create(kRed));
  const auto backdrop = stage.add(Sprite::create("solid.png"));
  backdrop->setPosition(kDesignSize.center());
  expectColors({{{600, 5}, kBlue}});
  backdrop->setOpacity(128);
  expectColors({{{600, 5}, {127, 0, 128}}});
  backdrop->setOpacity(255).setBlend(kBlendAdditive);
  expectColors({{{600, 5}, {255, 0, 255}}});
  backdrop->setTexture(Texture::load("holed.png")).setBlend(kBlendNormal);
  expectColors({{{5, 5}, kBlue}, {{600, 5}, kRed}});
}

TEST_F(Pixel, WhatIsStreamedComesLateButEndsUpTheSame) {
  // Makes the GL context.
  stage.capture();
  pack.paint("plain.png", {400, 400}, {{kRed}});
  pack.paint("late.png", {300, 300}, {{kGreen}});
  stage.add(Sprite::create("plain.png"));
  const auto panel = stage.add(Node::create());
  // Lets the panel's contents arrive over several frames. The plain sprite outside it must be
  // there in the first.
  panel->setStreamed(true);
  panel->add(Sprite::create("late.png"));
  panel
      ->add(Label::create("The quick brown fox jumps over the lazy dog",
                          {.fontSize = 23, .outline = 2, .outlineColor = kBlue}))
      ->setPosition(320, 600);

  // Separate from the stage's own renderer, so it starts with nothing uploaded.
  Renderer renderer;
  DrawList list;
  const auto drawFrame = [&] {
    list.reset(1, DrawList::Pace::Smooth);
    Director::get().draw(list);
    return renderer.capture(list, kDesignSize);
  };
  Image frame = drawFrame();
  EXPECT_THAT(colorAt(frame, {5, 5}), Looks(kRed));
  EXPECT_FALSE(list.isComplete());
  // The bound turns a stream that does not finish into a failure instead of a hang.
  for (int frames = 0; !renderer.wasComplete() && frames < 5000; ++frames) frame = drawFrame();
  EXPECT_THAT(colorAt(frame, {5, 5}), Looks(kGreen));
  // Compared byte for byte: once complete, streaming must leave no trace in the picture.
  EXPECT_TRUE(frame.rgba == stage.capture().rgba);
}

TEST_F(Pixel, StreamedTextStaysWholeWhenItsScaleChanges) {
  const auto label = stage.add(Label::create("Pack my box with five dozen jugs", {.fontSize = 21, .outline = 2}));
  label->setPosition(320, 600);
  label->setStreamed(true);
  const auto vertices = [](DrawList::Pace pace) {
    DrawList list;
    list.reset(1, pace);
    Director::get().draw(list);
    return list.vertices().size();
  };
  // The complete pace gives the number of vertices with no letter left out. The new scale calls
  // for letters of another size, and a label that dropped those not ready would fall below it.
  const std::size_t whole = vertices(DrawList::Pace::Complete);
  label->setScale(1.2f);
  EXPECT_EQ(vertices(DrawList::Pace::Smooth), whole);
}

TEST_F(Pixel, APictureThatMadeRoomForOthersComesBack) {
  const auto sprite = stage.add(std::make_shared<Sprite>());
  // Neighbouring shades differ by 30, far beyond the tolerance, and the last, 210, still fits a
  // byte.
  const auto redOf = [](int shade) { return Color{static_cast<std::uint8_t>(shade * 30), 0, 0}; };
  std::vector<std::shared_ptr<Texture>> held;
  for (int shade = 0; shade < 8; ++shade) {
    const std::string file = fmt::format("large{}.png", shade);
    pack.paint(file, {1200, 1200}, {{redOf(shade)}});
    held.push_back(Texture::load(file));
  }
  // Runs through all eight, then returns to the two drawn longest ago and to the latest. The
  // textures are held throughout, so a picture that lost its place must be restored from the same
  // object.
  for (int shade : {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 7}) {
    sprite->setTexture(held[shade]).setPosition(0, 0);
    expectColors({{{5, 5}, redOf(shade)}});
  }
}

TEST_F(Pixel, AlikeSpritesAreNotDrawnTogetherAcrossOneThatLiesBetween) {
  pack.paint("red.png", {20, 20}, {{kRed}});
  pack.paint("blue.png", {20, 20}, {{kBlue}});
  float x = 10;
  // Each sprite is 20 wide and 10 from the next, so neighbours overlap. Were the two reds drawn
  // together first, the blue one between them would cover x = 25.
  for (const char* file : {"red.png", "blue.png", "red.png", "blue.png"}) {
    stage.add(Sprite::create(file))->setPosition(x, 10);
    x += 10;
  }
  expectColors({{{5, 5}, kRed}, {{15, 5}, kBlue}, {{25, 5}, kRed}, {{35, 5}, kBlue}});
}

TEST_F(Pixel, ColourAndOpacityPassOnlyWhereCascadingIsOnAndNegativeZIsBehind) {
  const auto parent = stage.add(ColorLayer::create(kRed, {10, 10}));
  // Order -1 puts the child behind its own parent, so the white shows just where it sticks out,
  // from x = 10 to 20.
  parent->add(ColorLayer::create(kWhite, {20, 10}), -1);
  expectColors({{{5, 5}, kRed}, {{15, 5}, kWhite}});
  parent->setOpacity(51);
  // Without cascading, the parent's opacity leaves the child alone. With it, white becomes 255 *
  // 51 / 255 = 51 over black, and the red colour then removes green and blue.
  expectColors({{{15, 5}, kWhite}});
  parent->setCascadeOpacity(true);
  expectColors({{{15, 5}, {51, 51, 51}}});
  parent->setCascadeColor(true);
  expectColors({{{15, 5}, {51, 0, 0}}});
}

TEST_F(Pixel, ClipsNestAndFollowTheLetterbox) {
  stage.add(ColorLayer::create(kBlue, {2000, 2000}))->setPosition(-500, -500);
  const auto outer = stage.add(Node::create());
  // The outer clip spans 100 to 300 and the inner 200 to 400, which leaves 200 to 300 for the red.
  // The green layer comes after both and must not be clipped.
  outer->setPosition(100, 100).setContentSize({200, 200}).setClipping(true);
  const auto inner = outer->add(Node::create());
  inner->setPosition(100, 100).setContentSize({200, 200}).setClipping(true);
  inner->add(ColorLayer::create(kRed))->setPosition(-300, -300);
  stage.add(ColorLayer::create(kGreen, {20, 20}));

  expectColors({{{199, 250}, kBlue}, {{200, 200}, kRed}, {{299, 299}, kRed}, {{250, 300}, kBlue}, {{5, 5}, kGreen}});
  // Half size with bars of (1000 - 320) / 2 = 340, so the clip's left edge at 200 falls on pixel
  // 340 + 100 = 440. The blue layer reaches far off the screen yet must not colour the bars.
  expectColors({{{339, 5}, kBlack},
                {{340, 5}, kGreen},
                {{659, 567}, kBlue},
                {{660, 5}, kBlack},
                {{439, 120}, kBlue},
                {{440, 120}, kRed}},
               {1000, 568});
  // Here the bars lie above and below: (1000 - 568) / 2 = 216.
  expectColors({{{5, 215}, kBlack}, {{5, 216}, kGreen}, {{5, 784}, kBlack}}, {320, 1000});
}

TEST_F(Pixel, PicturesAreUprightAndCutAsAsked) {
  // The rows are given from the top, and the red corner tells which way up the picture is.
  pack.paint("grid.png", {10, 10}, {{kRed, kGreen, kBlue}, {kGreen, kWhite, kGreen}, {kBlue, kGreen, kWhite}});
  stage.add(Sprite::create("grid.png"))->setPosition(15, 15);
  stage.add(Sprite::create("grid.png"))->setFlipX(true).setPosition(115, 15);
  stage.add(NineSlice::create("grid.png"))->setContentSize({200, 100}).setPosition(100, 150);
  stage.add(AtlasLabel::create("2!04", "grid.png", {10, 10}))->setPosition(0, 300);

  expectColors({{{5, 25}, kRed}, {{5, 5}, kBlue}, {{125, 25}, kRed}});
  // The corners keep their 10 pixels. Stretched as a whole, the red third would reach x = 67 and
  // cover x = 40.
  expectColors({{{8, 192}, kRed}, {{40, 192}, kGreen}, {{40, 150}, kWhite}, {{192, 192}, kBlue}});
  // Cells count from 0 along the top row and on into the next, so 4 is the white middle. The "!"
  // has no cell and leaves a gap as wide as one.
  expectColors({{{5, 305}, kBlue}, {{15, 305}, kBlack}, {{25, 305}, kRed}, {{35, 305}, kWhite}});
}

TEST_F(Pixel, APictureDrawnSmallIsAveraged) {
  std::vector<Color> stripes;
  // One column in four is white. At a quarter of the size a pixel covers four columns: 255 / 4 =
  // 64. Picking a single column would give black or white.
  for (int i = 0; i < 100; ++i) stripes.push_back(i % 4 == 0 ? kWhite : kBlack);
  pack.paint("stripes.png", {1, 100}, {stripes});
  stage.add(Sprite::create("stripes.png"))->setAnchor({0, 0}).setScale(0.25f);
  expectColors({{{10, 10}, {64, 64, 64}}});
}

TEST_F(Pixel, BadPicturesAreFaultsAndDrawNothing) {
  pack.paint("whole.png", {64, 64});
  // The first 40 bytes keep a valid PNG signature but not the whole picture.
  pack.write("cut.png", Assets::read("whole.png")->substr(0, 40));
  pack.write("text.png", "not a picture");
  for (const char* path : {"cut.png", "text.png", "none.png", "../whole.png"}) stage.add(Sprite::create(path));
  expectColors({{{1, 1}, kBlack}});
  EXPECT_THAT(Log::takeFaults(), UnorderedElementsAre(HasSubstr("cut.png"), HasSubstr("text.png"),
                                                      HasSubstr("none.png"), HasSubstr("../whole.png")));
}

TEST_F(Pixel, TexturesAreSharedWhileUsedAndReleasedAfterwards) {
  const Surface photo(SDL_CreateRGBSurface(0, 300, 17, 24, 0, 0, 0, 0));
  IMG_SaveJPG(photo.get(), Assets::fullPath("photo.jpg")->c_str(), 80);
  auto sprite = stage.add(Sprite::create("photo.jpg"));
  EXPECT_EQ(sprite->contentSize(), Size(300, 17));

  // Weak, so that the test itself does not keep the texture alive.
  const std::weak_ptr texture = sprite->texture();
  stage.wait(20);
  // Twenty seconds in use do not count towards release, while eleven without a user are enough
  // below.
  EXPECT_EQ(Texture::load("photo.jpg"), texture.lock());
  sprite.remove();
  stage.wait(11);
  EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace velk
