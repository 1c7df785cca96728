// What is drawn above every screen: loading, clouds, notices, gains, the quit and disconnect dialogs, the hand.
#pragma once

#include <functional>
#include <string_view>

#include "core/Tags.h"
#include "core/model/Strings.h"
#include "platform/engine/scene/Node.h"

namespace velk {

class Armature;
class GameTables;
class Ui;

// The movements of "ani/aniCloudLoading".
enum CloudMovement : int { kCloudsClose = 0, kCloudsPart = 1 };

// Lets go of the channel SDK and the audio, and ends the main loop.
void quitGame();

// Without a game layer nothing is shown.
class Overlays {
 public:
  explicit Overlays(const GameTables& tables) : mTables(tables) {}
  Overlays(const Overlays&) = delete;
  Overlays& operator=(const Overlays&) = delete;

  // The indicator neither dims the screen nor holds back touches.
  void ShowLoading(bool opaque);
  void StopLoading();

  Handle<Armature> ShowCloudLoading();
  void ShowCloudOut();

  void ShowNotice(std::string_view text);

  // Gains that float up from the middle of the screen after `delay` seconds.
  void ShowCenter(std::string_view image, std::string_view text, float delay);
  void ShowCenter(std::string_view image, int number, float delay);
  // A reward's items, one after another, and its heroes.
  void ShowGains(const IdCountList& items, float secondsApart = 1);
  void ShowHeroGains(const IdCountList& heroes);
  // A small gain on a node; a number of 0 shows the image alone.
  static void ShowUpper(Node& node, Vec2 point, std::string_view image, int number);
  // What is empty is left out.
  void ShowUpgrade(std::string_view image, std::string_view line1, std::string_view line2 = {},
                   std::string_view line3 = {});

  // The parent is in a touch group. The list stays until `onClose`, given the close button, removes its parent.
  static void ShowItems(const IdCountList& items, const Ui& parent, std::function<void(const Ui&)> onClose);

  void AddQuit(Node& gameLayer);
  void ShowQuit(bool shown);

  // Its button takes the current screen away and calls `onDisconnectConfirmed`.
  void ShowDisconnectAlert(std::string_view title, std::string_view text);
  void showDisconnected();
  // The same way back, for a refusal that the screen cannot get past.
  void showRefused(int code);

  // The tutorial's hand; null for a missing widget.
  static Handle<Armature> SetHandOn(const Ui& widget, bool mirrored, bool centred);
  static void SetHandOff(const Ui& widget);

  // Called when a skill card becomes usable and when it is used. The cards show that by themselves.
  static void SetFightBoardLight(const Ui&) {}
  static void SetFightBoardNormal(const Ui&) {}

  Handle<Node> mGameLayer;

 protected:
  ~Overlays() = default;
  virtual void onDisconnectConfirmed() = 0;

 private:
  Handle<Node> addAtCentre(int tag);
  void showUpgradeLine(int line, std::string_view text);
  void callRemoveNotice();
  void exitCallback();
  void cancelCallback();
  void PressAlertOk(Ui button);

  const GameTables& mTables;
  Handle<Node> mLoadingLayer;
  Handle<Node> mQuitLayer;
  Handle<Node> mDisconnectAlert;
};

}  // namespace velk
