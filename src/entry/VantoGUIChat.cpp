#include "entry/VantoGUIChat.h"

#include "core/CPrintText.h"
#include "core/model/Saturate.h"
#include "entry/Keyboard.h"
#include "net/BrevaneServer.h"
#include "platform/base/Utf8.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {
namespace {

constexpr int kKeptLines = 40;
constexpr int kAllSlots = -1;
constexpr float kTextMargin = 60;
constexpr int kLongestMessage = 22;
// In full-width blanks. Only the first line of a message stands at the edge, so any line there starts with a name.
constexpr int kFollowingLinesIndent = 2;

}  // namespace

VantoGUIChat::VantoGUIChat()
    : mLayout(Ui::load("ui/chat/chat.json").addTo(add(TouchGroup::create()))),
      mLog(mLayout["paneText"], kKeptLines, kTextMargin) {
  setStreamed(true);
  mLayout["btnSend"].pressEffect().onClick([this] { send(); });
  mLayout["btnCloseChat"].pressEffect().onClick([this] { close(); });
}

void VantoGUIChat::onEnter() {
  mOnScreen = true;
  liftWhileTyping(*this, mLayout, mLayout["strInput"], kLongestMessage);
  ShowMsg(kAllSlots);
}

void VantoGUIChat::onExit() {
  mLog.clear();
  mOnScreen = false;
  mWorld = nullptr;  // the panel outlives the hub
}

// Cleaned here too, since the server may be another than ours: a message is one line, and its name is in front.
void VantoGUIChat::AddMsg(const std::string& name, const std::string& text) {
  const std::optional<std::string> sender = singleLine(name);
  const std::optional<std::string> line = singleLine(text);
  if (!sender || !line) return;
  mNewMsgCount = sat::add(mNewMsgCount, 1);
  if (std::ssize(mLines) == kKeptLines) mLines.pop_front();
  // The name stays whole on the first line, and every line ends where the font says that it does.
  mLines.push_back(
      {*sender + ':' + *line,
       {.indent = kFollowingLinesIndent, .atSpaces = true, .head = sender->size(), .measure = gameFontWidth}});
  if (mOnScreen) ShowMsg(static_cast<int>(mLines.size()) - 1);
}

void VantoGUIChat::ShowMsg(int slot) {
  if (slot == kAllSlots) return mLog.rebuild({mLines.begin(), mLines.end()});
  mLog.append(mLines[slot].text, mLines[slot].wrap);
}

void VantoGUIChat::send() {
  const Ui input = mLayout["strInput"];
  if (const std::string text = input.text(); !text.empty()) BrevaneServer::getSingleton().sendMsg(text);
  input.text("").focused(false);
}

void VantoGUIChat::close() {
  ResetNewMsg();
  // A copy, since leaving the scene clears the member.
  if (const auto removeChat = mWorld) {
    removeChat();
  } else {
    removeFromParent(Cleanup::No);
  }
}

}  // namespace velk
