// What every panel of the hub shares: opening, asking the server and closing.
#pragma once

#include <functional>
#include <string>

#include "core/CUserData.h"
#include "core/model/TextRows.h"
#include "hub/VantoGUIWorld.h"
#include "hub/frame/HubAlert.h"
#include "hub/frame/HubBar.h"
#include "net/BrevaneServer.h"
#include "platform/engine/scene/Timers.h"

namespace velk {

// A panel lives as long as the hub; its layout and its timers only while it is open. An open panel covers the screen:
// no touch gets past it to the bar or the map.
class Panel {
 public:
  using Callback = std::function<void()>;

  Panel(VantoGUIWorld& world, std::string layout) : mWorld(world), mLayout(std::move(layout)) {}
  virtual ~Panel() = default;

  bool isOpen() const { return static_cast<bool>(mUi); }
  // The layout's root; empty while the panel is closed.
  Ui ui() const { return mUi; }

 protected:
  enum class Then { Refresh, Remove };

  // Loads the layout into the hub's UI group. False, and nothing done, while the panel is open.
  bool load();
  // The usual opening: hub touch off, `load`, a close button that closes, and the layout's "In".
  bool enter(std::string_view closeButton);

  // Turns hub touch on and plays the animation; at its end the layout goes and the hub refreshes, or not.
  void close(Then then = Then::Refresh, std::string_view animation = "Out");
  // The same at once, without animation or refresh.
  void closeNow();
  // The panel is closing; `mUi` is still there.
  virtual void onClose() {}

  // request("Mail", server().sendMail(...), [this] { ...give back what this request took... });
  // See VantoGUIWorld::await. `undo` is dropped if the panel closes first.
  void request(std::string command, bool sent, Callback undo = {});

  CUserData& user() const { return mWorld.user(); }
  HubBar& bar() const { return mWorld.bar(); }
  HubAlert& alert() const { return mWorld.alert(); }
  static BrevaneServer& server() { return BrevaneServer::getSingleton(); }

  VantoGUIWorld& mWorld;
  Ui mUi;
  Timers mTimers;

 private:
  Ui release();

  std::string mLayout;
};

// What closes a small detail pane: a tap on the pane itself, or on its close button.
void menuHidePane(const Ui& pane);
void menuHideFatherPane(const Ui& button);

// Slides a list's rows sideways, the top one first; returns when the last has arrived, in seconds.
float MoveChild(const Ui& list, float delay, float dx, bool remove, float duration);

}  // namespace velk
