/*
 * Drives the game with random touches, drags, text and keys, drawn from one generator that also
 * picks the account. Each input walks the scene tree for touchable widgets, groups them by kind,
 * draws a weighted lot for each kind and gestures at the first winner that a finger would really
 * hit, then lets some frames pass. Exploring and going home share this path: the aim shifts the
 * weights, and only exploring may press Back or Menu. The touch counts behind the weights last as
 * long as the Monkey.
 */
#include "scenario/faults/Monkey.h"

#include <sys/time.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <span>

#include "localserver/model/Account.h"
#include "platform/base/Log.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/MenuItem.h"
#include "platform/engine/ui/Widget.h"

namespace velk {
namespace {

constexpr int kEndlessSeconds = 10;
// Enough for a whole dungeon with its fights.
constexpr int kLongestWayHome = 3000;
constexpr Rect kScreen{{}, kDesignSize};
constexpr float kSwipe = 120;

// Matched anywhere in a name, case included. The ways out are tried first, so btnFightEndOk is
// one, though it holds "Fight" too.
constexpr std::string_view kWaysOut[] = {"Close", "Quit", "Back", "Cancel", "EndOk"};
constexpr std::string_view kWaysIn[] = {"Fuben", "Enter", "Create", "Fight", "paneGo", "FbIndex", "Wdd"};
// Format placeholders, separators and bytes that are not valid UTF-8 are among them.
constexpr std::string_view kTexts[] = {"Wu", "孙悟空", "WELCOME", " ", "%s%n{}{0}", "#1#|,;:", "\xff\xe5\xad", "🐒\t"};

server::Preset veteran(Chance& chance) {
  constexpr int kRoles[] = {0, 1, 2, 3, 4, 6, 7, 8, 15, 17, 30, 31, 34, 35, 36};
  constexpr int kGoods[] = {12000, 12001, 18000, 18001, 18005, 18012, 20004, 20031, 21000, 21001, 21003, 22000,
                            23000, 24000, 24001, 24002, 25000, 25001, 27000, 27001, 27100, 27200, 27300, 27400};
  server::Preset preset{.level = chance.between(5, 60), .ingots = 50'000, .coins = 2'000'000};
  preset.progress = chance.below(6) * 100;
  // A statement of its own fixes the order of the two draws, which one sum would leave to the
  // compiler. Draws of 3 and 2 give 302.
  preset.progress += chance.below(4);
  for (int left = chance.between(2, 12); left > 0; --left) {
    preset.heroes.push_back({chance.pick(kRoles), chance.between(preset.level / 2, preset.level), chance.below(5)});
  }
  for (const int item : kGoods) preset.items[item] = chance.below(120);
  return preset;
}

Player launchFor(int seed, Chance& chance) {
  Player player = Player::launch();
  const auto preset = [&](const server::Preset& account) { player.server().preset(Player::kLogin, account); };
  // Remainders 0, 2, 4, 6 and 7 get a veteran; seed 11 leaves 3 and lands in the tutorial.
  switch (seed % 8) {
    case 1: break;
    case 3: preset({.teachStep = chance.between(TEACH_STEP_FIGHT_DONE, TEACH_STEP_HUB_QING)}); break;
    case 5: preset({.level = 3, .ingots = 0, .coins = 0, .health = chance.below(12), .progress = 2}); break;
    default: preset(veteran(chance));
  }
  return player;
}

// The timer counts the time the process spends computing, not sleeping. A process has one such
// timer, so each call replaces the last, and 0 disarms it.
void allowProcessorSeconds(int seconds) {
  std::signal(SIGVTALRM, [](int) { std::abort(); });
  const itimerval timer{.it_value = {.tv_sec = seconds}};
  setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

// The rows of a list are one kind of widget, or a long list would get all the touches.
std::string kindOf(const Ui& widget) {
  // Digits go from both names, so paneItem0 and paneItem7 under one parent are the same kind.
  std::string kind = widget.parent().name() + "/" + widget.name();
  std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
  return kind;
}

bool isNamedLike(const Ui& widget, std::span<const std::string_view> words) {
  const std::string name = widget.name();
  return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
}

bool isBackdrop(const Ui& widget) { return widget.width() * widget.height() > kDesignSize.width * 400; }

// The shown widgets on the screen that have touch on, less those under one that covers all of it.
void collectCandidates(Node& node, bool groupListens, std::vector<Ui>& widgets) {
  if (!node.isVisible()) return;
  if (const auto* touchable = dynamic_cast<TouchNode*>(&node)) {
    // A nested group decides for its own subtree, whatever the group above it says.
    groupListens = touchable->isTouchEnabled();
    if (groupListens && dynamic_cast<MenuItem*>(&node)) widgets.emplace_back(&node);
  } else if (const auto* widget = dynamic_cast<Widget*>(&node)) {
    if (!widget->isEnabled()) return;
    if (groupListens && widget->isTouchEnabled()) {
      const Rect box = Ui(&node).worldBounds().intersection(kScreen);
      // Parents come before their children, so clearing here drops what was gathered earlier and
      // keeps this widget and all that follows it.
      if (box.width == kScreen.width && box.height == kScreen.height) widgets.clear();
      if (!box.empty()) widgets.emplace_back(&node);
    }
  }
  for (const auto& child : node.children()) collectCandidates(*child, groupListens, widgets);
}

// Nothing reads the list; building it is what runs the drawing code. It outlives the call, hence
// the reset.
void drawFrame() {
  static DrawList list;
  list.reset();
  Director::get().draw(list);
}

}  // namespace

// Members are initialised in the order of their declaration, so mChance has to stay declared
// before mPlayer, or launchFor would draw from a generator that does not exist yet.
Monkey::Monkey(int seed) : mChance(seed), mPlayer(launchFor(seed, mChance)) {}

// The last input leaves its timer running, and it would abort whatever the process does next.
Monkey::~Monkey() { allowProcessorSeconds(0); }

void Monkey::play() {
  input(Aim::Explore);
  if (Director::get().hasEnded()) mPlayer.relaunch();
}

void Monkey::goHome() {
  const int lessons = lessonsLearnt();
  const auto arrived = [&] { return isHome() || lessonsLearnt() > lessons; };
  for (int inputs = 0; inputs < kLongestWayHome; ++inputs) {
    // Checked before the first input too, so a Monkey that is already home touches nothing.
    if (inputs % 4 == 0 && arrived()) return;
    const bool inTutorial = mPlayer.user().GetTeachStep() < TEACH_STEP_END;
    // Of each 200 inputs in the tutorial, 0 to 179 follow the hand and 180 to 199 look for a way
    // out, in case the hand cannot be followed from here.
    input(inTutorial && inputs % 200 < 180 ? Aim::Learn : Aim::Leave);
  }
  mPlayer.waitUntil(arrived, 1);
}

bool Monkey::isHome() const {
  if (mPlayer.user().mGameStat != GAME_STAT_WORLD || mPlayer.user().mSvrWait) return false;
  const auto canTap = [this](const char* button) { return mPlayer.canTap(button); };
  return std::ranges::all_of(std::array{"btnFuben", "btnXiuxian", "btnXiangyao", "btnBag", "btnAddHp"}, canTap);
}

int Monkey::lessonsLearnt() const {
  int lessons = 0;
  mPlayer.server().edit(Player::kLogin, [&](const server::Account& account) {
    // The binding must name every field, so a new one breaks the build until it is counted. Step
    // 21 with altar at 1 and the rest at 0 gives 22; progress in any field raises the sum.
    const auto& [step, altar, raid, summon, lineup, expedition] = account.tutorial;
    lessons = static_cast<int>(step) + altar + raid + summon + lineup + expedition;
  });
  return lessons;
}

void Monkey::input(Aim aim) {
  allowProcessorSeconds(kEndlessSeconds);
  std::vector<Ui> widgets;
  collectCandidates(*Director::get().scene(), false, widgets);
  const auto stay = std::ranges::find_if(widgets, [](const Ui& widget) { return widget.name() == "btnQuitNo"; });
  // One roll serves all the branches below: under 60 types if a field has the focus, 99 is a key
  // when exploring, and 86 or more goes to a random point. Anything else tries a widget, and falls
  // back on a random point if none can be reached.
  const int roll = mChance.below(100);
  if (stay != widgets.end() && (aim != Aim::Explore || roll < 80)) {
    touchAt(stay->worldBounds().center());
  } else if (Director::get().input().focus() && roll < 60) {
    type();
  } else if (aim == Aim::Explore && roll == 99) {
    mPlayer.press(mChance.pick(std::array{Key::Back, Key::Back, Key::Menu, Key::Enter}));
  } else if (roll >= 86 || !touchWidget(widgets, aim)) {
    const Vec2 point = anywhere();
    roll % 2 == 0 ? touchAt(point) : drag(point, anywhere());
  }
  // An empty list counts as nothing but backdrops, so a blank screen gets the longer wait as well.
  pause(std::ranges::all_of(widgets, isBackdrop));
  if (mChance.oneIn(16)) drawFrame();
}

// Hit-testing is what costs time, so it draws lots first and asks only the winners whether they can be reached.
bool Monkey::touchWidget(const std::vector<Ui>& widgets, Aim aim) {
  std::map<std::string, std::vector<Ui>> kinds;
  for (const Ui& widget : widgets) kinds[kindOf(widget)].push_back(widget);
  std::multimap<float, Ui> lots;
  for (const auto& [kind, members] : kinds) {
    const float weight = appeal(members.front(), static_cast<int>(members.size()), aim);
    // The smallest lot wins, and a kind's chance to win is proportional to its weight: of weights
    // 6 and 1, the first wins six times in seven. The map keeps the lots sorted, so the losers
    // follow as runners-up.
    lots.emplace(-std::log(1 - mChance.share()) / weight, mChance.pick(members));
  }
  for (const auto& [lot, widget] : lots) {
    const Rect box = widget.worldBounds().intersection(kScreen);
    const Vec2 point = box.origin() + Vec2{box.width * mChance.share(), box.height * mChance.share()};
    // Something else lies on top at this point, so the next lot gets its turn.
    if (Finger::widgetAt(point) != widget) continue;
    Log::debug("monkey: touches {}/{}", widget.parent().name(), widget.name());
    ++mTouched[kindOf(widget)];
    // Neither list can be empty here, as both hold the widget itself, so gesture can pick a drop
    // target from it.
    gesture(point, mChance.oneIn(4) ? widgets : kinds[kindOf(widget)]);
    return true;
  }
  return false;
}

float Monkey::appeal(const Ui& widget, int ofItsKind, Aim aim) {
  // A kind with more members wears off more slowly, up to four: after 4 touches a single button is
  // at 1 / (1 + 4) = 0.2, a list of ten rows at 1 / (1 + 4 / 4) = 0.5.
  const float novelty =
      1 / (1 + static_cast<float>(mTouched[kindOf(widget)]) / static_cast<float>(std::min(ofItsKind, 4)));
  if (widget.child(TAG_HAND)) return aim == Aim::Explore ? 1 : 20;
  // When leaving, the weight is fixed and does not wear off, since the same button may have to be
  // touched again and again.
  if (isNamedLike(widget, kWaysOut)) return aim == Aim::Leave ? 2 : novelty / (aim == Aim::Learn ? 20 : 4);
  if (isNamedLike(widget, kWaysIn)) return novelty * 6;
  return isBackdrop(widget) ? novelty / 8 : novelty;
}

void Monkey::gesture(Vec2 point, const std::vector<Ui>& dropTargets) {
  switch (mChance.below(14)) {
    case 0: return drag(point, point + Vec2(0, kSwipe));
    case 1: return drag(point, point - Vec2(0, kSwipe));
    case 2: return drag(point, mChance.pick(dropTargets).worldBounds().center());
    // Falls through for a second tap, so this case is a double tap.
    case 3: touchAt(point); [[fallthrough]];
    default: touchAt(point);
  }
}

// A window can deliver a whole tap, or two, between two frames.
void Monkey::touchAt(Vec2 point) {
  constexpr int kHeldFrames[] = {0, 0, 1, 1, 1, 2, 2, 3, 5, 40};
  mPlayer.stage().touchDown(point).step(mChance.pick(kHeldFrames)).touchUp(point);
}

void Monkey::drag(Vec2 from, Vec2 to) {
  Stage& stage = mPlayer.stage();
  // Passing through the midpoint with a frame on either side shows the scene a movement, not one
  // jump. The last step may be 0 frames, which releases right after the final move.
  stage.touchDown(from).step().touchMove((from + to) / 2).step().touchMove(to).step(mChance.below(10)).touchUp(to);
}

void Monkey::type() {
  if (mChance.oneIn(4)) {
    mPlayer.press(mChance.oneIn(2) ? Key::Backspace : Key::Enter);
    return;
  }
  const std::string_view text = mChance.pick(kTexts);
  for (int times = mChance.oneIn(8) ? 100 : 1; times > 0; --times) mPlayer.stage().type(text);
}

void Monkey::pause(bool nothingToTouch) {
  constexpr int kFrames[] = {0, 0, 1, 1, 2, 4, 8, 15, 25, 40};
  mPlayer.step(mChance.pick(kFrames) + (nothingToTouch ? 10 : 0));
}

Vec2 Monkey::anywhere() { return {mChance.share() * kDesignSize.width, mChance.share() * kDesignSize.height}; }

}  // namespace velk
