// The room's chat panel. It lives for a whole login and keeps the lines that arrive while it is off screen.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/ui/ScrollingLog.h"
#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

class VantoGUIChat : public Layer, public ChatScreen {
 public:
  VantoGUIChat();

  void AddMsg(const std::string& name, const std::string& text) override;
  int GetNewMsgCount() const override { return mNewMsgCount; }
  void ResetNewMsg() { mNewMsgCount = 0; }
  bool isOnScreen() const override { return mOnScreen; }

  // How the hub that is about to show the panel takes it away again. Without one it removes itself.
  void SetWorld(std::function<void()> removeChat) { mWorld = std::move(removeChat); }
  void SetName(std::string name) { mName = std::move(name); }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  // Types out the line in this slot, or shows all of them at once.
  void ShowMsg(int slot);
  void send();
  void close();

  Ui mLayout;
  ScrollingLog mLog;
  std::deque<LogEntry> mLines;
  int mNewMsgCount = 0;
  bool mOnScreen = false;
  std::function<void()> mWorld;
  std::string mName;
};

}  // namespace velk
