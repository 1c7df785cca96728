// The dungeon panel: its two tabs, and the way from a stage over an ally or a team to the party array.
#pragma once

#include <optional>

#include "hub/dungeons/AllyList.h"
#include "hub/dungeons/PartyArray.h"
#include "hub/dungeons/ReserveList.h"
#include "hub/dungeons/StageDetail.h"
#include "hub/dungeons/StageList.h"
#include "hub/frame/Panel.h"

namespace velk {

enum class FbMode { Story, Team };

// What the server is told of why a player leaves his team.
enum class LeavingFor { TeamList, StoryTab, Hub };

// The pages draw and take the touches; the panel asks the server and decides which page the answer is for.
class DungeonPanel : public Panel {
 public:
  explicit DungeonPanel(VantoGUIWorld& world) : Panel(world, "ui/uiWorldFb/uiWorldFb.json") {}

  void menuFuBenCallback();
  void callSendGetFbRequest();
  void RecvEnterFb();
  void RecvFbDrop(const NetObjectPtr& reply) { mDetail.RecvFbDrop(reply); }
  void RecvNotTeamHeroes(const NetObjectPtr& reply);
  void RecvRemoveTeam(const NetObjectPtr& push);
  void RefreshFbArray(const NetObjectPtr& reply) { mArray.RefreshFbArray(reply); }

  // The rest is for the pages.
  using Panel::request;
  using Panel::server;
  VantoGUIWorld& world() const { return mWorld; }
  Timers& timers() { return mTimers; }
  StageDetail& detail() { return mDetail; }
  bool isTeamMode() const { return mFbMode == FbMode::Team; }

  // Turns to another page once the last has slid away. Only one turn is pending: a later one replaces it.
  void turnAfter(float seconds, Callback turn);
  // Sends a request whose reply is told from the others by the hub's status.
  void ask(WorldStat stat, std::string command, bool sent, Callback undo = {});

  void SendGetFriendHeroList();
  void SendGetFbTeamList(int dungeon);
  void SendGetNpcList(int slot);
  void callFbArrayIn() { mArray.callFbArrayIn(); }

  // The server may seat the player from here on, so leaving has to tell it even before it has answered.
  void joiningTeam(int leader) { mTeamLeader = leader; }
  void joinedTeam(int dungeon, int leader);
  void leaveTeam(LeavingFor reason);

 private:
  void EnterFbMenu();
  void menuFuBenBtnCallback(FbMode mode);
  void showTabs() const;
  void dropAwaitedList() const;
  void onClose() override;

  FbMode mFbMode = FbMode::Story;
  bool mWantsStages = false;
  int mTeamDungeon = 0;
  // Set while the player is in a team, or has asked to be.
  std::optional<int> mTeamLeader;

  StageList mStages{*this};
  StageDetail mDetail{*this};
  AllyList mAllies{*this};
  ReserveList mPicker{*this};
  PartyArray mArray{*this};
};

}  // namespace velk
