// What the network client needs of each screen, and the pointers that it holds to the current ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/link/NetObject.h"

namespace velk {

class Node;

class LoginScreen {
 public:
  virtual void RecvSvr(const NetObjectPtr& reply) = 0;
  virtual void ShowLogin() = 0;
  virtual void HideLogin() = 0;
  virtual void ShowVersion() = 0;
  virtual void ShowSdkLoginError() = 0;
  // Offers a new login, telling why the last one went no further.
  virtual void ShowRefusal(std::string_view why) = 0;

 protected:
  ~LoginScreen() = default;
};

enum CreateRoleStat {
  CREATEROLE_STAT_SHOWN = 8,
  CREATEROLE_STAT_WAIT_ROLES = 9,
  CREATEROLE_STAT_ROLES_OK = 10,
};

class RoleScreen {
 public:
  virtual void SetStat(CreateRoleStat stat) = 0;
  virtual void RecvUser(const NetObjectPtr& reply) = 0;

 protected:
  ~RoleScreen() = default;
};

enum WorldStat {
  WORLD_STAT_CREATED = 0,
  WORLD_STAT_IDLE = 1,
  WORLD_STAT_SZ_EDIT = 4,
  WORLD_STAT_WAIT_FRIEND_LIST = 5,
  WORLD_STAT_WAIT_HERO_LIST = 6,
  WORLD_STAT_WAIT_HERO_SWAP = 7,
  WORLD_STAT_WAIT_POS_SWAP = 8,
  WORLD_STAT_WAIT_FRIEND_CONFIRM = 9,
  WORLD_STAT_TOWER_FIGHT_START = 11,
  WORLD_STAT_TOWER_FIGHT = 12,
  WORLD_STAT_ENTER_SZ = 13,
  WORLD_STAT_ENTER_FB = 16,
  WORLD_STAT_ENTER_TEAM_FB = 17,
};

// The hub's reply handlers. Which command reaches which, and when, is the table in ReplyDispatcher.cpp.
enum class HubReply {
  RecvJoinRoom,
  RecvQiandao,
  RecvShop,
  RecvWdd,
  RecvTeam,
  RecvChongzhi,  // marks the request answered itself
  RecvNotTeamHeroes,
  RecvHeroes,
  RecvXiuxian,
  RecvMission,
  RecvJu,
  RecvDefense,
  RecvScore,
  RecvGongGao,
  RecvMail,
  RecvDui,
  RecvQuJing,
  RecvItems,
  RecvEnterFb,
  RecvFbDrop,
  RecvShanzhaiBuyItem,
  RecvQing1,
  RecvRemoveTeam,
  RefreshFbArray,
  RecvJitan,
  RecvTaoshu,
  RecvYaoqianshu,
  RecvHarvest,
};

class HubScreen {
 public:
  virtual WorldStat GetStat() const = 0;
  virtual void SetStat(WorldStat stat) = 0;
  virtual void NewMsg(int count) = 0;
  virtual void onReply(HubReply kind, const NetObjectPtr& params) = 0;
  // Follows every reply and push once it has been handled, also a refusal that reached no handler.
  virtual void onAnswered(const std::string& command, const NetObjectPtr& params) = 0;

 protected:
  ~HubScreen() = default;
};

class BoardScreen {
 public:
  virtual void RecvShop(const NetObjectPtr& reply) = 0;
  // Marks the request answered itself.
  virtual void RecvChongzhi(const NetObjectPtr& reply) = 0;
  virtual void RecvItems(const NetObjectPtr& reply) = 0;
  virtual void NetShowFightRank(const NetObjectPtr& reply) = 0;
  virtual void NetShowFightScore() = 0;
  virtual void ShowDelHp(const NetObjectPtr& reply) = 0;
  virtual void SetShaizi(int dice) = 0;
  virtual void SetHp(int hp) = 0;
  virtual void SetYuanbao(int ingots) = 0;

 protected:
  ~BoardScreen() = default;
};

enum StoryPage { STORY_PAGE_OPENING, STORY_PAGE_NAMING, STORY_PAGE_NAMED };

class StoryScreen {
 public:
  virtual void SetStory(int page) = 0;
  virtual void SetName(int number) = 0;
  virtual void ShowAlert(int code) = 0;

 protected:
  ~StoryScreen() = default;
};

class ChatScreen {
 public:
  virtual void AddMsg(const std::string& name, const std::string& text) = 0;
  virtual int GetNewMsgCount() const = 0;
  virtual bool isOnScreen() const = 0;

 protected:
  ~ChatScreen() = default;
};

// Weak, so that no reply can reach a screen that is gone.
struct Screens {
  std::weak_ptr<LoginScreen> mRegister;
  std::weak_ptr<RoleScreen> mCreateRole;
  std::weak_ptr<HubScreen> mWorld;
  std::weak_ptr<BoardScreen> mFbMap;
  std::weak_ptr<StoryScreen> mStory;
  std::weak_ptr<ChatScreen> mChat;
  // The two fights need no interface: their data reaches them through the player state.
  std::weak_ptr<Node> mTeachFight;
  std::weak_ptr<Node> mFight;

  // The chat panel alone outlives a change of screen.
  void clearCurrent() { *this = {.mChat = mChat}; }
};

}  // namespace velk
