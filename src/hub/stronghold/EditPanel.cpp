/*
 * Lets the player choose a category, then a card, and buys the chosen event for the stronghold.
 * The category panes and the card list take turns on screen: one slides out, and a timer named
 * "slide" brings in the other when it has gone. That timer also serves as a lock against taps
 * during the move. The world stays in its edit state from entry until a purchase is answered or
 * the player quits. In the guided lesson only the path through the first trap card stays open.
 */
#include "hub/stronghold/EditPanel.h"

#include <algorithm>

#include "board/EventCodes.h"
#include "core/ui/Counts.h"
#include "core/ui/Tints.h"
#include "hub/guide/HubTutorial.h"
#include "hub/stronghold/StrongholdMap.h"

namespace velk {
namespace {

constexpr int kCategories = 8;
// The values are the number in a pane's name, and the open categories must come first: panes from
// kOpenCategories on are disabled.
enum Category { kPacks, kTraps, kCharms, kOpenCategories };
constexpr int kEventCards = 9;
// An event is sold as the item with this id plus its code.
constexpr int kEventItemBase = 19000;
constexpr float kSlideSeconds = 0.1f;

// The two figures printed on a pack's card: upper near the top edge, lower on the plate at the
// foot.
struct Pack {
  int upper;
  int lower;
};
constexpr Pack kPackFigures[] = {{50, 5}, {200, 20}, {500, 50}, {1500, 150}, {3500, 350}, {6500, 650}};

float cardScale(int code) {
  switch (code) {
    case 202: return 0.6f;
    case 602:
    case 603: return 0.8f;
    // So 601 is drawn at half size, while 604 and codes below 600 other than 202 keep their full
    // size.
    default: return code >= 600 && code != 604 ? 0.5f : 1;
  }
}

void addTitle(const Ui& card, std::string_view title) {
  const Vec2 at(card.width() / 2, card.height() - 20);
  // The same title in black, one unit right and down and one layer below, makes the shadow.
  card.add(Ui::makeLabel(title, 18, kBlack), 3, 3).fitWidth(card.width() - 12).position(at + Vec2(1, -1));
  card.add(Ui::makeLabel(title, 18, {255, 204, 0}), 4, 4).fitWidth(card.width() - 12).position(at);
}

Ui addPlate(const Ui& card, Size size, int opacity) {
  const Ui plate = Ui::makePanel(size).picture("img/ui_255.png").slice({10, 10, 4, 4}).opacity(opacity);
  // Positions count from the card's lower left corner: a plate 140 wide on a card 160 wide starts
  // at x = 10.
  return card.add(plate, 3, 3).position((card.width() - size.width) / 2, 10);
}

void addPrice(const Ui& parent, Vec2 centre, std::string_view currency, float iconScale, int price) {
  addFigure(parent, centre, Ui::makeImage(currency).scale(iconScale), kPriceDigits.make(price).scale(0.4f));
}

}  // namespace

void EditPanel::menuEnterShanzhaiDetailCallback() {
  mWorld.SetWorldTouchEnable(false);
  CUserData::SetHandOff(bar().ui()["btnShanzhai"]);
  mWorld.SetStat(WORLD_STAT_SZ_EDIT);
  bar().slideOut([this] { EnterShanzhaiEditFromWorld(); });
}

void EditPanel::EnterShanzhaiEditFromWorld() {
  if (!load()) return;
  const Ui quit = mUi["btnShanzhaiQuit"].pressEffect().onClick([this] { menuShanzhaiQuitCallback(); });
  // Hidden until a category is opened, as there is nothing to go back to yet.
  mUi["btnUiShanzhaiEditBack"].visible(false).touch(false).onClick([this] { menuShanzhaiBackCallback(); });
  cards().visible(false);
  for (int category = 0; category < kCategories; ++category) {
    const Ui pane = mUi("paneShanzhaiItem{}", category).enabled(category < kOpenCategories).touch(true);
    pane.onClick([this, category] { menuShanzhaiItemCallback(category); });
  }
  mWorld.uiGroup().touch(true);

  if (isGuided()) {
    quit.touch(false).shader(Shader::Gray);
    // With these two locked, the traps pane is the only open category left.
    for (const int other : {kPacks, kCharms}) {
      mUi("paneShanzhaiItem{}", other).touch(false).cascadeColor().color(kGreyedOut);
    }
    pointAt(mUi["paneShanzhaiItem1"], Hand::Mirrored);
  }
  mUi.play("In");
}

void EditPanel::menuShanzhaiItemCallback(int category) {
  // A second tap during the slide would move the panes twice, and the single way back would not
  // undo that.
  if (mTimers.has("slide")) return;
  const Ui back = mUi["btnUiShanzhaiEditBack"].visible(true).touch(!isGuided());
  if (isGuided()) back.shader(Shader::Gray);
  CUserData::SetHandOff(mUi("paneShanzhaiItem{}", category));
  // MoveChild's result is the timer's delay, so the cards are built once the panes have moved
  // away.
  mTimers.after("slide", MoveChild(categories(), 0, kDesignSize.width, false, kSlideSeconds),
                [this, category] { CallShanzhaiItemIn(category); });
}

void EditPanel::CallShanzhaiItemIn(int category) {
  categories().visible(false).touch(false);
  const Size face = Ui::pictureSize("img/ui_253.png");
  const Size step{face.width + 2, face.height + 2};
  const int count = category == kPacks ? static_cast<int>(std::size(kPackFigures)) : kEventCards;
  // Two rows, with the columns rounded up: 9 cards need (9 + 1) / 2 = 5 columns, 6 packs need 3.
  const int columns = (count + 1) / 2;
  const Ui inner = cards().visible(true).clearChildren().innerSize({columns * step.width, 2 * step.height}).inner();

  for (int i = 0; i < count; ++i) {
    const Ui card = inner.add(Ui::makePanel(face)).picture("img/ui_253.png");
    card.name(fmt::format("paneShanzhaiCard{}", i));
    // Cards fill column by column, starting one screen width to the right: card 3 is the lower one
    // of column 1. The slide below brings them into view.
    card.position(kDesignSize.width + i / 2 * step.width, inner.height() - step.height * (i % 2 + 1));
    card.add(Ui::makeImage("img/ui_254.png")).position(card.center());
    if (category == kPacks) {
      fillPackCard(card, i);
      continue;
    }
    fillEventCard(card, (category == kTraps ? EVENT_EFFECT_200 : EVENT_EFFECT_600) + i);
    if (isGuided() && i == 0) pointAt(card.z(1), Hand::Mirrored);
    // Must come after fillEventCard, which turns the card's touch on.
    if (isGuided() && i > 0) card.touch(false).cascadeColor().color(kGreyedOut);
  }
  // The way back leaves the list shifted to the right, so it starts from 0 again before sliding
  // in.
  inner.x(0);
  MoveChild(inner, 0, -kDesignSize.width, false, kSlideSeconds);
}

void EditPanel::fillPackCard(const Ui& card, int index) {
  addTitle(card, user().text(TEXT_INGOT_PACK_FIRST + index));
  card.add(Ui::makeImage(fmt::format("img/ui_{}.png", 295 + index))).position(card.center());
  addPrice(card, {card.width() / 2, card.height() - 48}, "img/ui_301.png", 0.25f, kPackFigures[index].upper);
  const Ui plate = addPlate(card, {card.width() - 20, 26}, 200);
  addPrice(plate, plate.center(), "img/ui_124.png", 0.5f, kPackFigures[index].lower);
}

void EditPanel::fillEventCard(const Ui& card, int code) {
  const CItem* item = user().item(kEventItemBase + code);
  // A code without an item leaves a blank card that cannot buy anything.
  if (!item) return;
  addTitle(card, item->GetName());
  const Ui plate = addPlate(card, {card.width() - 10, 32}, 150);
  addPrice(plate, plate.center(), "img/ui_301.png", 0.2f, item->GetBuyPrice());

  const float scale = cardScale(code);
  auto armature = card.attach(makeEventArmature(code), 2, 2);
  // A scaled figure is lowered by half its drawn height: one 100 high at 0.5 goes down 25. At full
  // size it stays on the centre.
  const float drop = scale == 1 ? 0 : armature->contentSize().height * scale / 2;
  armature->setSpeed(1).play(0, Armature::Loop::Forever).setScale(scale).setPosition(card.center() - Vec2(0, drop));
  card.touch(true).onClick([this, code] { menuShanzhaiBuyItem(code); });
}

void EditPanel::menuShanzhaiBackCallback() {
  if (mTimers.has("slide")) return;
  const Ui inner = cards().inner();
  // A list wider than the screen has to travel its whole width, or its last cards would still be
  // in view.
  mTimers.after("slide", MoveChild(inner, 0, std::max(kDesignSize.width, inner.width()), false, kSlideSeconds),
                [this] { CallShanzhaiBackToIndex(); });
}

void EditPanel::CallShanzhaiBackToIndex() {
  cards().visible(false);
  // Exactly undoes the shift made in menuShanzhaiItemCallback; unequal distances would let the
  // panes drift with each visit.
  MoveChild(categories().visible(true), 0, -kDesignSize.width, false, kSlideSeconds);
  mUi["btnUiShanzhaiEditBack"].visible(false).touch(false);
}

void EditPanel::menuShanzhaiBuyItem(int code) {
  mWorld.uiGroup().touch(false);
  mUi.play("Out");
  // The panel leaves at once, without waiting for the reply. The callback brings it back and frees
  // the quit button, which the lesson may have locked.
  request("BuyItem", server().sendShanzhaiBuyItem(code, 1), [this] {
    mUi.stop("Out").play("In");
    mUi["btnShanzhaiQuit"].touch(true).shader(Shader::Color);
  });
}

void EditPanel::RecvShanzhaiBuyItem(const NetObjectPtr& reply) {
  user().saveRoleOf(reply);
  mWorld.map().placeEvent(reply, reply->getInt("Pos"));
  mWorld.SetStat(WORLD_STAT_IDLE);
  // "Out" has already been played at the purchase, so closing is given "empty" instead.
  close(Then::Refresh, "empty");
}

void EditPanel::menuShanzhaiQuitCallback() {
  mWorld.SetStat(WORLD_STAT_IDLE);
  close();
}

}  // namespace velk
