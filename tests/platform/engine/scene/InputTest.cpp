/*
 * Sends touches, keys, text and SDL window events through the director and reads back who heard
 * them. Listeners append to one shared log, which heard() returns and empties, so an expectation
 * covers what happened since the last call. The map, menu and focus tests also check the state
 * that the input leaves behind.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <utility>

#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/MapView.h"
#include "platform/engine/scene/MenuItem.h"
#include "platform/engine/window/Events.h"
#include "support/stage/ScratchPack.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

using testing::ElementsAre;

// Writes down each phase that it hears as its name and the phase's initial.
class Listener : public Layer {
 public:
  Listener(std::string name, TouchClaim claim, std::string& heard)
      : mName(std::move(name)), mClaim(claim), mHeard(heard) {
    setTouchEnabled(true);
  }

  void onBackKey() override { mHeard += mName + ":back "; }

 private:
  TouchClaim touchBegan(const Touch& touch) override {
    touchContinued(touch);
    return mClaim;
  }
  void touchContinued(const Touch& touch) override {
    // The phase's number picks the letter, so the enum must keep the order began, moved, ended,
    // cancelled.
    mHeard += mName + ":" + "BMEC"[static_cast<int>(touch.phase)] + " ";
  }

  std::string mName;
  TouchClaim mClaim;
  std::string& mHeard;
};

struct Field : TextReceiver {
  // Text, deletions ("<") and loss of focus (".") go into one string, which therefore shows their
  // order as well.
  void insertText(std::string_view utf8) override { text += utf8; }
  void deleteBackward() override { text += "<"; }
  void focusLost() override { text += "."; }

  std::string text;
};

class Touches : public testing::Test {
 protected:
  Handle<Listener> listen(Node& parent, std::string name, TouchClaim claim, int priority = kLayerTouchPriority) {
    const auto listener = parent.add(std::make_shared<Listener>(std::move(name), claim, log));
    listener->setTouchPriority(priority);
    return listener;
  }
  std::string heard() { return std::exchange(log, {}); }

  ScratchPack pack;
  Stage stage;
  std::string log;
};

TEST_F(Touches, GoByPriorityThenFromTheTopUntilOneTakesThem) {
  listen(stage.scene(), "first", TouchClaim::Pass, -1);
  const auto under = listen(stage.scene(), "under", TouchClaim::Take, 0);
  const auto over = listen(stage.scene(), "over", TouchClaim::Take, 0);
  listen(stage.scene(), "layer", TouchClaim::Share);
  stage.touchDown({1, 1}).touchMove({2, 2}).touchUp({2, 2});
  // The lower priority number goes first, and at equal priority the node added last. "first"
  // passes and hears no more of this touch; "over" takes it, so "under" and "layer" hear nothing.
  EXPECT_EQ(heard(), "first:B over:B over:M over:E ");

  over->setTouchEnabled(false);
  stage.touchDown({1, 1});
  // The taker leaves in mid-touch. The release is not handed to another listener.
  under->removeFromParent();
  stage.step().touchUp({1, 1});
  EXPECT_EQ(heard(), "first:B under:B ");

  stage.touchDown({1, 1}).tap({1, 1}).touchMove({5, 5});
  // The tap presses again while the first touch is down, which cancels that one. The move at the
  // end has no touch to belong to.
  EXPECT_EQ(heard(), "first:B layer:B layer:C first:B layer:B layer:E ");
}

TEST_F(Touches, AMenuItemFiresOnlyWhenShownAndReleasedInside) {
  pack.paint("ok.png", {100, 50});
  int taps = 0;
  const auto dialog = stage.add(Layer::create());
  dialog->add(MenuItem::create("ok.png", [&] { ++taps; }))->setPosition(300, 300);
  listen(stage.scene(), "group", TouchClaim::Take, 0);
  // The item is 100 by 50 around (300, 300), so (345, 320) is just inside its corner. The drag
  // lets go at x = 400, past the edge at 350, and does not fire.
  stage.tap({345, 320}).drag({300, 300}, {400, 300});
  EXPECT_EQ(heard(), "");

  dialog->setVisible(false);
  stage.tap({300, 300});
  EXPECT_EQ(heard(), "group:B group:E ");
  EXPECT_EQ(taps, 1);
}

TEST_F(Touches, TheMapPansWithinItsEdgesAndCancelsAPressOnIt) {
  const auto view = stage.add(MapView::create(kDesignSize, ColorLayer::create(kBlack, {1000, 1500})));
  const auto building = listen(*view->map(), "building", TouchClaim::Take, 2);
  // Two units of movement are still a press, which the building hears as a move. The next move
  // makes it a pan: the building gets a cancel and the map follows the finger by the full 300 -
  // 200 = 100.
  stage.touchDown({300, 300}).touchMove({302, 300}).touchMove({200, 300}).touchUp({200, 300});
  EXPECT_EQ(heard(), "building:B building:M building:C ");
  EXPECT_EQ(view->contentOffset(), Vec2(-100, 0));

  building->setTouchEnabled(false);
  listen(stage.scene(), "layer", TouchClaim::Share);
  stage.drag({600, 600}, {0, 700}, 1);
  EXPECT_EQ(heard(), "layer:B layer:M layer:E ");
  // The drag asks for -700 across and 100 up. The map may go no further than 640 - 1000 = -360
  // across and 0 up.
  EXPECT_EQ(view->contentOffset(), Vec2(-360, 0));

  stage.touchDown({100, 600}).touchMove({100, 570}).step().touchUp({100, 570}).wait(2);
  // The finger itself moved the map by just 30.
  EXPECT_LT(view->contentOffset().y, -100) << "a flick glides on";

  view->scrollTo({-500, -500}, 5);
  // The second scroll replaces the first, which would have run for five seconds. Its goal of x =
  // 20 lies past the edge at 0 and is kept, unlike that of a drag.
  view->scrollTo({20, -30}, 1);
  stage.wait(2);
  EXPECT_EQ(view->contentOffset(), Vec2(20, -30));
}

TEST_F(Touches, TextGoesToTheFocusWhileItLives) {
  Field first;
  auto second = std::make_unique<Field>();
  Director::get().input().setFocus(&first);
  stage.type("悟空").press(Key::Backspace).press(Key::Enter).type("lost");
  // Enter gives up the focus, so "lost" reaches no one.
  EXPECT_EQ(first.text, "悟空<.");

  Director::get().input().setFocus(second.get());
  // Destroying the receiver clears the focus, which would otherwise point at freed memory.
  second.reset();
  EXPECT_EQ(Director::get().input().focus(), nullptr);
}

TEST_F(Touches, WindowEventsBecomeLetterboxedTouchesKeysAndLifecycle) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1000, 568, SDL_WINDOW_HIDDEN);
  const Window::Lifecycle lifecycle{[&] { log += "away "; }, [&] { log += "back "; }};
  Events events(*window, lifecycle);
  const auto send = [&](SDL_Event event) {
    // Pumped after each push, so that the log keeps the order of the events.
    SDL_PushEvent(&event);
    events.pump();
  };

  std::vector<Vec2> touched;
  const auto layer = stage.add(Layer::create());
  layer->setTouchEnabled(true);
  layer->onTouch([&](const Touch& touch) { touched.push_back(touch.position); });
  listen(stage.scene(), "root", TouchClaim::Share)->setKeypadEnabled(true);
  for (int x : {100, 350}) send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = 68}});
  // At 1000 by 568 the scene is drawn at half size between bars 340 wide. The press at x = 100
  // hits a bar and is dropped. The one at 350 becomes x = (350 - 340) * 2 = 20 and, as y runs
  // upwards, y = (568 - 68) * 2 = 1000.
  EXPECT_THAT(touched, ElementsAre(Vec2(20, 1000)));

  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  send({.type = SDL_QUIT});
  // The button was not released, so minimizing cancels the touch before the game hears that it is
  // away.
  EXPECT_EQ(heard(), "root:B root:C away back root:back ");
  EXPECT_TRUE(Director::get().hasEnded());

  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace velk
