// The world hub: the stronghold under a bar of buttons, and the panels that open over both.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

class Armature;
class CUserData;
class HubAlert;
class HubBar;
class HubDialog;
class HubTutorial;
class StrongholdMap;
class Texture;
struct HubPanels;

inline constexpr std::string_view kHubMusic = "sound/home.mp3";

// Keeps the status, the refresh and the touches. What it shows is in the parts below, which exist once "GetWorld"
// has been answered.
class VantoGUIWorld : public Layer, public HubScreen {
 public:
  using Callback = std::function<void()>;

  explicit VantoGUIWorld(CUserData& userData);
  ~VantoGUIWorld() override;

  void DoLogic();

  WorldStat GetStat() const override { return mStat; }
  void SetStat(WorldStat stat) override { mStat = stat; }
  void NewMsg(int count) override;
  void onReply(HubReply kind, const NetObjectPtr& params) override;
  void onAnswered(const std::string& command, const NetObjectPtr& params) override;

  CUserData& user() const { return mUserData; }
  // The touch group of the bar, the panels and the alert box.
  Ui uiGroup() const { return mUiGroup; }
  HubBar& bar() const { return *mBar; }
  StrongholdMap& map() const { return *mMap; }
  HubAlert& alert() const { return *mAlert; }
  HubDialog& dialog() const { return *mDialog; }
  HubTutorial& tutorial() const { return *mTutorial; }
  HubPanels& panels() const { return *mPanels; }

  // The refresh: updates the bar and brings it in, then runs a pending after-command or lesson or frees the hub.
  void EnterWorldUi();
  void SetWorldTouchEnable(bool on);

  // Plays a layout's animation with all touches held off, so that nothing can open halfway through it.
  void transition(const Ui& layout, std::string_view animation, Callback then);

  // Every request that takes touches away goes through here, with what its builder returned. The touches come back
  // when `command` is answered, whatever the answer, or at once if the request never went out. Unless the answer was
  // a success `undo` runs too, to give back what else the sender took.
  void await(std::string command, bool sent, Callback undo = {});

  // The frame events that every armature of the hub answers in the same way.
  static void OnArmAniEnd(Armature& armature, const std::string& event);

  void menuOpenChatCallback();
  void menuXiangyaoCallback();

 private:
  struct Awaited {
    std::string command;
    Callback undo;
  };

  void RecvJoinRoom(const NetObjectPtr& reply);
  void prepareForPanels();
  bool runAfterCommand();
  // No touch reaches the bar, the panels or the map while any share of the result is held.
  std::shared_ptr<void> raiseShield();
  void giveTouchesBack();
  bool isCovered() const;
  void RemoveChat();

  CUserData& mUserData;
  WorldStat mStat = WORLD_STAT_CREATED;
  Ui mUiGroup;
  Ui mShield;
  std::vector<std::shared_ptr<Texture>> mPanelFrame;
  std::weak_ptr<void> mShieldShares;
  std::shared_ptr<void> mChatShare;
  std::vector<Awaited> mAwaited;
  std::unique_ptr<StrongholdMap> mMap;
  std::unique_ptr<HubBar> mBar;
  std::unique_ptr<HubAlert> mAlert;
  std::unique_ptr<HubDialog> mDialog;
  std::unique_ptr<HubTutorial> mTutorial;
  std::unique_ptr<HubPanels> mPanels;
};

}  // namespace velk
