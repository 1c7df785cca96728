/*
 * Lists the player's letters, opens one and claims its gifts. Each action sends a "Mail" request
 * whose "p" names the wish, and RecvMail uses the "p" of the reply to decide what to redraw. The
 * replies to listing and claiming both rebuild the list and the set of unread ids, while the reply
 * to opening fills the detail pane and takes one id out of the set. The dot on the bar follows
 * that set.
 */
#include "hub/daily/MailPanel.h"

#include <algorithm>
#include <cmath>

#include "core/ui/Counts.h"
#include "core/ui/ScrollingLog.h"
#include "hub/daily/ListRows.h"

namespace velk {

using namespace GameTools;

namespace {

constexpr std::string_view kSealedLetter = "img/ui_912.png";
constexpr std::string_view kOpenedLetter = "img/ui_913.png";
constexpr Color kRowInk{91, 45, 14};
constexpr Color kLetterInk{161, 115, 66};
constexpr int kFirstGiftTag = 50;

bool isUnread(const NetObjectPtr& letter) { return GetSfsInt(letter, "Stat") == 0; }

IdCountList rewardOf(const NetObjectPtr& holder) { return StrToIdCounts(GetSfsString(holder, "Reward")); }

// Gifts stand two icon widths apart.
Ui addGiftIcon(const Ui& parent, int item, int index, Vec2 left) {
  const int tag = kFirstGiftTag + 2 * index;
  const Ui icon = parent.add(CUserData::GetItemImgIco(item), tag, tag);
  // With an icon 40 wide and left.x at 100, gift 0 is placed at 120 and gift 1 at 200. The result
  // is cut to a whole number.
  return icon.position(std::trunc(left.x + (2 * static_cast<float>(index) + 0.5f) * icon.width()), left.y);
}

}  // namespace

// The request waits for the end of the bar's slide, and none is sent if the panel could not be
// entered.
void MailPanel::menuMailCallback() {
  if (EnterMailMenu()) bar().slideOut([this] { callSendMailRequest(); });
}

void MailPanel::callSendMailRequest() { request("Mail", server().sendMail(makeObject({{"p", int{kList}}}))); }

void MailPanel::send(Wish wish, int id) {
  request("Mail", server().sendMail(makeObject({{"p", int{wish}}, {"p1", id}})));
}

void MailPanel::RecvMail(const NetObjectPtr& reply) {
  // A refused reply changes neither the list nor the unread set.
  if (alert().refused(reply)) return;
  const int p = GetSfsInt(reply, "p");
  // Gains are shown only if the claim brought a reward; the list below is refreshed in either
  // case.
  if (p == kClaim && ContainsKey(reply, "Reward")) {
    user().ShowGains(rewardOf(reply));
    user().saveRoleOf(reply);
  }
  if (p == kList || p == kClaim) {
    const auto letters = GetSfsObjects(reply, "MailList");
    showList(letters);
    // Rebuilt from nothing, so that ids of letters no longer in the list can't keep the dot lit.
    mUnread.clear();
    for (const auto& letter : letters) {
      if (isUnread(letter)) mUnread.insert(GetSfsInt(letter, "Id"));
    }
  } else if (p == kOpen) {
    showDetail(reply);
    mUnread.erase(GetSfsInt(reply, "Id"));
  } else {
    mUnread.clear();
  }
  bar().ui()["imgMailDot"].visible(!mUnread.empty());
}

void MailPanel::showList(const std::vector<NetObjectPtr>& letters) {
  // A fresh list closes the opened letter.
  mUi["paneMail"].active(false);
  const float height = Ui::pictureSize(kSealedLetter).height + 20;
  const float pitch = height + 2;
  const Ui list = mUi["svMail"].clearChildren().innerHeight(static_cast<float>(letters.size()) * pitch);
  for (int k = 0; const auto& letter : letters) {
    const Ui row = Ui::makePanel().picture("img/ui_870.png").slice({24, 24, 2, 2}).size(list.width(), height);
    list.add(row).name(fmt::format("layoutBgOne{}", k)).tag(k).touch(true);
    // The increment comes after k has served for the name and the tag, so the first row is named
    // with 0 and lies one pitch below the top.
    fillRow(row.position(0, list.inner().height() - pitch * static_cast<float>(++k)), letter);
  }
}

void MailPanel::fillRow(const Ui& row, const NetObjectPtr& letter) {
  const Ui state = row.add(Ui::makeImage(isUnread(letter) ? kSealedLetter : kOpenedLetter), kCaptionTag, kCaptionTag);
  state.name("imgMailState").position(6 + state.width() / 2, row.height() / 2);
  const float left = std::trunc(state.width() + 18);
  const float top = std::trunc(state.y() + state.height() / 2);

  const auto caption = [&](std::string_view key, float size) {
    return row.add(Ui::makeLabel(GetSfsString(letter, key), size, kRowInk), kCaptionTag, kCaptionTag);
  };
  // The time is placed before the title, whose room ends 10 left of it. However long the time is,
  // the title keeps at least the width of the letter icon.
  const Ui time = caption("Time", 22).anchor(1, 1).atMost(row.width() / 3).position(row.width() - 20, top);
  const float titleRoom = std::max(time.x() - time.width() - 10 - left, state.width());
  caption("Title", 28).fitWidth(titleRoom).align(Align::Left).anchor(0, 1).position(left, top);

  for (int i = 0; const auto& [item, count] : rewardOf(letter)) {
    const Ui icon = addGiftIcon(row, item, i++, {left, top - 62}).scale(0.7f);
    const Ui amount = row.add(Ui::makeLabel(std::to_string(count), 24, kBlack), icon.z(), icon.tag());
    // Up to the next gift, which stands two icon widths on.
    const float room = icon.width() * (2 - icon.scale().x / 2) - icon.width() / 2 - 10;
    // For an icon 50 wide at scale 0.7, the count starts 30 from the icon's middle and may be 47.5
    // wide. It thus ends at 77.5, 5 short of the next icon's left edge at 82.5.
    amount.anchor(0, 0.5f).atMost(room).position(icon.x() + icon.width() / 2 + 5, icon.y());
  }
  row.onClick([this, state, id = GetSfsInt(letter, "Id")] { menuOpenMailCallback(id, state); });
}

void MailPanel::menuOpenMailCallback(int id, const Ui& stateImage) {
  // The row shows the opened letter at once, whereas the id leaves mUnread only when the reply
  // arrives.
  stateImage.picture(kOpenedLetter);
  send(kOpen, id);
}

void MailPanel::showDetail(const NetObjectPtr& letter) {
  const Ui pane = mUi["paneMail"].active(true);
  const int id = GetSfsInt(letter, "Id");
  pane["btnMailDetailClose"].pressEffect().touch(true).onClick([this] { menuMailDetailCloseCallback(); });
  // Bound anew for each letter, so that the button claims the gifts of the one on display.
  pane["btnMailDetailGet"].pressEffect().touch(true).onClick([this, id] { menuMailDetailGetCallback(id); });
  pane["labelMailDetailTitle"].text(GetSfsString(letter, "Title"));

  const Ui sheet = pane["Panel_14"];
  const TextBlock block{.box = {sheet.width() - 80, sheet.height()}, .colour = kLetterInk};
  // The text of the letter opened before would otherwise stay on the sheet under the new one.
  mPrintText.remove();
  mPrintText = block.print(sheet, pane["labelMailDetailDes"].position(), GetSfsString(letter, "Des"), TAG_PRINT_LINE);

  const Ui gifts = pane["paneMailDetailReward"].clearChildren();
  for (int i = 0; const auto& [item, count] : rewardOf(letter)) {
    addCount(addGiftIcon(gifts, item, i++, {100, std::trunc(0.3f * gifts.height())}), count);
  }
}

void MailPanel::menuMailDetailGetCallback(int id) {
  mUi["paneMail"].active(false);
  send(kClaim, id);
}

void MailPanel::menuMailDetailCloseCallback() {
  // The handle is empty until a letter has been opened.
  if (mPrintText) mPrintText->Close();
  mPrintText.remove();
  mUi["paneMail"].active(false);
}

}  // namespace velk
