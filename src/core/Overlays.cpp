/*
 * Lays short-lived effects and dialogs over the screen in mGameLayer: loading signs, clouds,
 * notices, floating gains, the quit and disconnect dialogs and a pointing hand. The Show calls
 * that add to mGameLayer do nothing while it is null. Floating effects end themselves, since their
 * action sequence closes with removeSelf, whereas the loading layer and the quit dialog are built
 * once and then shown and hidden. Confirming the disconnect alert removes the current screen and
 * passes control to the derived class through onDisconnectConfirmed.
 */
#include "core/Overlays.h"

#include <cmath>
#include <span>

#include "core/CPrintText.h"
#include "core/Sounds.h"
#include "core/UnitLooks.h"
#include "core/model/Codes.h"
#include "core/model/GameTables.h"
#include "core/model/TextRows.h"
#include "core/ui/AlertBox.h"
#include "core/ui/Counts.h"
#include "core/ui/ListPopup.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/TouchGroup.h"
#include "platform/engine/ui/Ui.h"
#include "platform/host/Host.h"

namespace velk {
namespace {

constexpr Vec2 kScreenCentre = kDesignSize.center();
constexpr Vec2 kLeftMiddle{0, 0.5f};
constexpr Vec2 kMiddle{0.5f, 0.5f};

// The two dialogs take touches ahead of every screen, and the quit dialog ahead of the alert.
constexpr int kDisconnectPriority = -1000;
constexpr int kQuitPriority = -1001;
// Kept clear on each side of an alert's title, together.
constexpr float kAlertTitleMargin = 60;

constexpr float kGainFontSize = 46;

// Hides and enlarges the node at once, when the action is built and not when it runs, so a delay
// put before it passes with nothing to see. The node then pops in within 0.2 seconds, rises 200
// while fading for 2 seconds, and removes itself.
Action popAndRise(Node& node) {
  node.setOpacity(0).setScale(1.3f);
  return act::sequence(act::together(act::fadeIn(0.2f), act::scaleTo(0.2f, 1)),
                       act::together(act::moveBy(2, {0, 200}), act::fadeOut(2)), act::removeSelf());
}

struct Lettering {
  Color colour;
  Color shadow;
  Vec2 anchor;
  Vec2 position;
};

// The shadows are positions in the parent, not offsets from look.position: text at {1, 1} with
// shadows at {0, 2}, {2, 2} and {2, 0} is shifted by 1 each way. The text's higher z keeps it in
// front of its shadows.
void addShadowedText(Node& parent, std::string_view text, const Lettering& look, std::span<const Vec2> shadows) {
  const auto addCopy = [&](Color colour, Vec2 position, int z) {
    parent.add(Label::create(text, kGainFontSize, kGameFont), z)
        ->setColor(colour)
        .setAnchor(look.anchor)
        .setPosition(position);
  };
  for (const Vec2 offset : shadows) addCopy(look.shadow, offset, 0);
  addCopy(look.colour, look.position, 2);
}

// The number starts at the parent's origin, and the image ends `gap` before it.
void addGain(Node& parent, std::string_view image, int number, float gap) {
  parent.add(AtlasLabel::create(std::to_string(number), kAmountDigits.picture, kAmountDigits.cell))
      ->setAnchor(kLeftMiddle);
  const auto picture = parent.add(Sprite::create(image));
  // A picture 80 wide with a gap of 10 gets its centre at x = -50 and so ends at -10.
  picture->setPosition(-picture->contentSize().width / 2 - gap, 0);
}

void fillRewardList(const Ui& list, const IdCountList& items) {
  constexpr int kColumns = 4;
  constexpr float kTopMargin = 20;
  // One item's picture sets the cell size for the whole grid.
  const Size picture = Ui::pictureSize(GameTables::GetItemImgPath(ITEM_TONGQIAN));
  const Size cell{picture.width + 10, picture.height + 10};
  // Rounds up, so that a part-filled row still gets its height: 9 items make 3 rows.
  const auto rows = (std::ssize(items) + kColumns - 1) / kColumns;
  // The height has to be set before the loop, because the items are placed downwards from the top
  // of the inner area.
  list.innerHeight(static_cast<float>(rows) * cell.height + kTopMargin).scrollToTop();
  for (int k = 0; k < std::ssize(items); ++k) {
    const Ui image = Ui::makeImage(GameTables::GetItemImgPath(items[k].id)).addTo(list);
    // Item 5 falls in column 1 of row 1, so its centre lies 1.5 cells from the left and 1.5 cells
    // down, plus the margins.
    image.position(10 + (k % kColumns + 0.5f) * cell.width,
                   list.inner().height() - kTopMargin - (k / kColumns + 0.5f) * cell.height);
    addCount(image, items[k].count, {.fontSize = 20, .inset = {4, 2}});
  }
}

}  // namespace

void quitGame() {
  Host::sdk().releaseResource();
  endAudio();
  Director::get().end();
}

void Overlays::ShowLoading(bool opaque) {
  if (!mGameLayer) return;
  // The opacity is chosen only when the layer is first made. Later calls show the same layer
  // again, whatever they pass for opaque.
  if (!mLoadingLayer) {
    mLoadingLayer = mGameLayer->add(Node::create(), TAG_LOADING, TAG_LOADING);
    mLoadingLayer->setContentSize(kDesignSize).setOpacity(opaque ? 255 : 0);
    mLoadingLayer->add(Armature::create("ani/aniLoading"))->play(0).setPosition(kScreenCentre);
  }
  mLoadingLayer->setVisible(true);
}

void Overlays::StopLoading() {
  if (mLoadingLayer) mLoadingLayer->setVisible(false);
}

Handle<Armature> Overlays::ShowCloudLoading() {
  if (!mGameLayer) return nullptr;
  // Looks for clouds under the tag first, so a second call closes the same ones again and does not
  // stack another set.
  Handle<Armature> clouds = mGameLayer->child<Armature>(TAG_CLOUD);
  if (!clouds) clouds = mGameLayer->add(Armature::create("ani/aniCloudLoading"), TAG_CLOUD, TAG_CLOUD);
  clouds->stopAllActions();  // they may still have been parting, about to be removed
  clouds->play(kCloudsClose).setPosition(kScreenCentre);
  return clouds;
}

void Overlays::ShowCloudOut() {
  if (auto* clouds = mGameLayer ? mGameLayer->child<Armature>(TAG_CLOUD) : nullptr) {
    // The clouds stay for a second after they begin to part. ShowCloudLoading cancels this removal
    // if they have to close again in the meantime.
    clouds->play(kCloudsPart).run(act::sequence(act::delay(1), act::removeSelf()));
  }
}

void Overlays::ShowNotice(std::string_view text) {
  if (!mGameLayer) return;
  constexpr std::string_view kHalf = "img/ui_789.png";
  const Size half = Ui::pictureSize(kHalf);
  const Size size{kDesignSize.width, half.height};
  const auto banner = mGameLayer->add(Node::create(), TAG_NOTICE, TAG_NOTICE);
  banner->setContentSize(size).setPosition(0, kDesignSize.height);
  banner->add(Sprite::create(kHalf))->setPosition(half.center());
  // One half picture serves both sides, mirrored on the right.
  banner->add(Sprite::create(kHalf))->setFlipX(true).setPosition(size.width - half.width / 2, half.height / 2);
  const auto label = banner->add(Label::create(text, 24, kGameFont));
  const float room = size.width - 40;
  // Shrinks a text that is too wide and never enlarges a short one: with room for 1000, a width of
  // 2000 gives 0.5 and a width of 200 gives 1.
  label->setScale(room / std::max(room, label->contentSize().width)).setPosition(size.center());
  // Slides in, stands and slides out in 3 seconds altogether. The time must be the same for each
  // notice, because callRemoveNotice takes the first banner under the tag and relies on them
  // finishing in the order they came.
  banner->run(act::sequence(act::moveBy(0.5f, {0, -size.height}), act::delay(2), act::moveBy(0.5f, {0, size.height}),
                            act::call([this] { callRemoveNotice(); })));
}

// The first banner is the oldest, so it is the one that has just finished.
void Overlays::callRemoveNotice() { mGameLayer->removeChild(TAG_NOTICE); }

// Callers must have checked mGameLayer. The opacity cascades so that fading this empty node fades
// the picture and text inside it.
Handle<Node> Overlays::addAtCentre(int tag) {
  const auto node = mGameLayer->add(Node::create(), tag, tag);
  node->setCascadeOpacity(true).setPosition(kScreenCentre);
  return node;
}

void Overlays::ShowCenter(std::string_view image, std::string_view text, float delay) {
  if (!mGameLayer) return;
  constexpr Vec2 kShadows[] = {{0, 2}, {2, 2}, {2, 0}};
  const auto gain = addAtCentre(TAG_FLOAT);
  const auto picture = gain->add(Sprite::create(image));
  if (!text.empty()) {
    addShadowedText(*gain, text, {{255, 255, 180}, kBlack, kLeftMiddle, {1, 1}}, kShadows);
    // With a text the picture moves left and up from the centre, as the text begins there. Alone,
    // it stays centred.
    picture->setPosition(-picture->contentSize().width / 2, picture->contentSize().height / 2);
  }
  gain->run(act::sequence(act::delay(delay), popAndRise(*gain)));
}

void Overlays::ShowCenter(std::string_view image, int number, float delay) {
  if (!mGameLayer) return;
  const auto gain = addAtCentre(TAG_FLOAT);
  addGain(*gain, image, number, 10);
  // Opacity 0 is set now so that the gain stays hidden through its delay. After that it takes 3.5
  // seconds: 0.3 to pop, 0.2 to stand and 3 to rise and fade.
  gain->setOpacity(0).run(act::sequence(act::delay(delay), act::fadeIn(0.1f), act::scaleTo(0.1f, 1.3f),
                                        act::scaleTo(0.1f, 1), act::delay(0.2f),
                                        act::together(act::moveBy(3, {0, 250}), act::fadeOut(3)), act::removeSelf()));
}

void Overlays::ShowGains(const IdCountList& items, float secondsApart) {
  float shown = 0;
  // All gains are created now and only their delays differ: at 0.5 seconds apart, the third one
  // starts after 1 second.
  for (const auto& [id, count] : items) ShowCenter(GameTables::GetItemImgPath(id), count, secondsApart * shown++);
}

void Overlays::ShowHeroGains(const IdCountList& heroes) {
  for (const IdCount& hero : heroes) ShowCenter(portraitOf(hero.id), 1, 0);
}

void Overlays::ShowUpper(Node& node, Vec2 point, std::string_view image, int number) {
  const auto marker = node.add(Node::create(), TAG_FLOAT, TAG_FLOAT);
  // Undoes the node's own scale and mirroring.
  const float scale = node.scaleY() == 0 ? 1 : 1 / std::abs(node.scaleY());
  // A node scaled to -0.5 by 0.5 gives its marker -2 by 2, so the marker appears upright,
  // unmirrored and at its own size. Only the vertical scale is measured, which takes the node to
  // be scaled equally both ways, and a vertical scale of 0 counts as 1 to avoid dividing by it.
  marker->setCascadeOpacity(true).setPosition(point).setScale(node.scaleX() < 0 ? -scale : scale, scale);
  // Zero means that there is no number to show, and the image then sits on the point itself.
  if (number != 0) {
    addGain(*marker, image, number, 0);
  } else {
    marker->add(Sprite::create(image));
  }
  marker->run(
      act::sequence(act::delay(0.3f), act::together(act::moveBy(1, {0, 50}), act::fadeOut(1)), act::removeSelf()));
}

void Overlays::ShowUpgrade(std::string_view image, std::string_view line1, std::string_view line2,
                           std::string_view line3) {
  if (!mGameLayer) return;
  if (!image.empty()) {
    const auto holder = addAtCentre(TAG_UPGRADE_IMG);
    holder->add(Sprite::create(image));
    // Turning the cascade off again leaves the picture at its own opacity, so it pops and rises
    // with the holder but does not fade with it.
    holder->setCascadeOpacity(false).run(popAndRise(*holder));
  }
  showUpgradeLine(1, line1);
  showUpgradeLine(2, line2);
  showUpgradeLine(3, line3);
}

// Needs mGameLayer, which ShowUpgrade has checked. Each line has its own tag, counted up from
// TAG_UPGRADE_IMG, so the three tags after that one belong to the lines.
void Overlays::showUpgradeLine(int line, std::string_view text) {
  if (text.empty()) return;
  constexpr Vec2 kShadows[] = {{0, -1}, {1, 1}, {1, -1}, {-1, -1}};
  const auto holder = addAtCentre(TAG_UPGRADE_IMG + line);
  addShadowedText(*holder, text, {{254, 255, 238}, {0, 66, 1}, kMiddle, {}},
                  std::span(kShadows).first(line == 1 ? 4 : 3));
  // The lines start from the same spot 0.5, 1 and 1.5 seconds after the call. As they rise 100 a
  // second, the half second between them keeps them about 50 apart.
  holder->run(act::sequence(act::delay(0.5f * line), popAndRise(*holder)));
}

void Overlays::ShowItems(const IdCountList& items, const Ui& parent, std::function<void(const Ui&)> onClose) {
  const Size size{0.7f * kDesignSize.width, 0.618f * kDesignSize.width};
  const ListPopup popup(size, "img/ui_541.png");
  popup.frame.name("paneItemsPopup").addTo(parent, TAG_ITEMS_POPUP, TAG_ITEMS_POPUP);
  const Ui close = popup.close.name("btnItemsClose");
  close.position(size.width - close.width() / 4, size.height - close.height() / 4);
  // Nothing here takes the popup down, so that is left to onClose, which receives the close
  // button.
  close.onTap([close, onClose = std::move(onClose)] { onClose(close); });
  fillRewardList(popup.list.name("svItems"), items);
}

void Overlays::AddQuit(Node& gameLayer) {
  constexpr Size kSize{520, 280};
  // The dialog is built once and hidden at the end of this method. From then on ShowQuit only
  // switches its visibility.
  mQuitLayer = gameLayer.add(TouchGroup::create(kQuitPriority), TAG_QUIT, TAG_QUIT);
  const Ui cover = Ui::makePanel(kDesignSize).fill(kBlack.withAlpha(100)).touch(true).addTo(mQuitLayer);

  const Ui panel = Ui::makePanel(kSize).picture(kAlertFrame).addTo(cover).position(kScreenCentre - kSize.center());
  const Size frame = Ui::pictureSize(kAlertFrame);
  // Keeps borders of 52 and 47 unstretched: a frame picture of 200 by 150 leaves a middle of 96 by
  // 56 to stretch.
  panel.slice({52, 47, frame.width - 2 * 52, frame.height - 2 * 47});
  panel.add(Ui::makeLabel(mTables.text(TEXT_QUIT_TITLE), 36, kBlack)).position(kSize.width / 2, kSize.height * 0.75f);
  panel.add(Ui::makeLabel(mTables.text(TEXT_QUIT), 28, kBlack)).position(kSize.center());

  const auto addButton = [&](std::string_view picture, float side) {
    const Ui button = panel.add(Ui::makeButton(picture)).pressEffect();
    // Side is -1 or 1, which puts the button centres 1.6 widths apart and so leaves 0.6 of a width
    // between buttons of equal size.
    return button.position(kSize.width / 2 + side * 0.8f * button.width(), kSize.height / 4);
  };
  addButton("img/ui_quit_no.png", -1).name("btnQuitNo").onClick([this] { cancelCallback(); });
  addButton("img/ui_quit_ok.png", 1).name("btnQuitOk").onClick([this] { exitCallback(); });
  ShowQuit(false);
}

void Overlays::ShowQuit(bool shown) {
  if (mQuitLayer) mQuitLayer->setVisible(shown);
}

void Overlays::exitCallback() {
  ShowQuit(false);
  quitGame();
}

void Overlays::cancelCallback() { ShowQuit(false); }

void Overlays::ShowDisconnectAlert(std::string_view title, std::string_view text) {
  if (!mGameLayer) return;
  // A new alert replaces the one before, so two reports of a lost connection leave a single
  // dialog.
  mDisconnectAlert.remove();
  mDisconnectAlert = mGameLayer->add(TouchGroup::create(kDisconnectPriority), TAG_DISCONNECT, TAG_DISCONNECT);
  const Ui cover = Ui::load("ui/uiDisconnectAlert/uiDisconnectAlert.json").addTo(mDisconnectAlert);
  const Ui box = makeAlertFrame().addTo(cover);
  // The title may be the server's own words.
  box.add(Ui::makeLabel(title, 32, kBlack))
      .name("labelDisconnectTitle")
      .atMost(box.width() - kAlertTitleMargin)
      .position(box.center() + Vec2(0, 80));
  box.add(Ui::makeLabel(text, 26, kBlack)).name("labelDisconnectText").position(box.center() + Vec2(0, 30));
  const Ui ok = addAlertButton(box, mTables.text(TEXT_DISCONNECT_OK), 28, 0.5f).name("btnDisconnectOk").scale(1.3f);
  ok.onTap([this, ok] { PressAlertOk(ok); });
  popAlertFrame(box);
}

void Overlays::showDisconnected() {
  ShowDisconnectAlert(mTables.text(TEXT_DISCONNECT_TITLE), mTables.text(TEXT_DISCONNECT));
}

void Overlays::showRefused(int code) {
  ShowDisconnectAlert(GameTools::ErrorCodeText(code), mTables.text(TEXT_DISCONNECT));
}

// The button is disabled before its alert goes, so it takes no second tap. The hook comes last,
// when alert and screen are gone: CUserData uses it to switch the game state to the login screen.
void Overlays::PressAlertOk(Ui button) {
  button.usable(false);
  mDisconnectAlert.remove();
  mGameLayer->removeChild(TAG_SCREEN);
  ShowCloudOut();  // the reply that would have parted the clouds is not coming
  onDisconnectConfirmed();
}

Handle<Armature> Overlays::SetHandOn(const Ui& widget, bool mirrored, bool centred) {
  if (!widget) return nullptr;
  // Clearing the old marks first keeps repeated calls from piling up hands on one widget.
  SetHandOff(widget);
  const Vec2 centre = widget.center();
  // On a widget 100 wide the hand sits 50 left of the centre, or 50 right of it and flipped when
  // mirrored. Centred, it sits in the middle, and mirroring only flips it.
  const float toEdge = centred ? 0 : widget.width() / 2;
  const auto hand = widget.attach(Armature::create("ani/aniHand"), TAG_HAND, TAG_HAND);
  hand->play(0).setScaleX(mirrored ? -1 : 1).setPosition(centre.x + (mirrored ? toEdge : -toEdge), centre.y);
  widget.attach(Particles::create("par/parTouch.plist"), TAG_TOUCH_MARK, TAG_TOUCH_MARK)->setPosition(centre);
  return hand;
}

void Overlays::SetHandOff(const Ui& widget) { widget.removeChild(TAG_HAND).removeChild(TAG_TOUCH_MARK); }

}  // namespace velk
