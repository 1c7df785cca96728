// The fixed numbers that client, server and tables agree on. Plain enums: they arrive and leave as ints.
#pragma once

namespace velk {

// Indexes of a unit's attributes. Chances are per mille.
enum NpcAtt : int {
  NPC_ATT_HERO_ID = 0,
  NPC_ATT_NPC_ID = 2,
  NPC_ATT_LEVEL = 3,
  NPC_ATT_EXP = 4,
  NPC_ATT_STAR = 5,
  NPC_ATT_SP_GAIN = 6,  // 0 means the template's
  NPC_ATT_ATTACK = 7,
  NPC_ATT_DEFENCE = 8,
  NPC_ATT_STAT9 = 9,  // shown only
  NPC_ATT_CRIT = 10,
  NPC_ATT_HP = 11,
  NPC_ATT_HIT = 12,
  NPC_ATT_DODGE = 13,
  NPC_ATT_CRIT_RESIST = 14,
  NPC_ATT_POS = 15,
  NPC_ATT_ACTIVE = 16,
  NPC_ATT_DOT0 = 19,  // the seven book slots: an item id, -1 when empty, lower when locked
  NPC_ATT_DOT1,
  NPC_ATT_DOT2,
  NPC_ATT_DOT3,
  NPC_ATT_DOT4,
  NPC_ATT_DOT5,
  NPC_ATT_DOT6,
  NPC_ATT_OPEN_SKILL = 28,  // the talent works when this is above 0
  NPC_ATT_SKILL1_LV = 31,
  NPC_ATT_OPEN_SKILL_LV = 32,
  NPC_ATT_SKILL2_LV = 33,
  NPC_ATT_LI = 34,
  NPC_ATT_TI = 35,
  NPC_ATT_YU = 36,
  NPC_ATT_FREE_POINTS = 37,
  NPC_ATT_SP = 38,
  NPC_ATT_COUNT = 39,
};

inline constexpr int kDotCount = 7;
inline constexpr int kEmptyDot = -1;

// Star grades count from 0, and a hero wears one mark more than its grade.
inline constexpr int kLastStar = 4;
inline constexpr int kStarCount = kLastStar + 1;

inline constexpr int kPartySize = 6;

// A dungeon's index is its chapter times this, plus its stage.
inline constexpr int kIndexesPerChapter = 100;

// Indexes of a unit template's attributes.
enum TmplAtt : int {
  TMPL_ATT_ID = 0,
  TMPL_ATT_ROLE = 1,
  TMPL_ATT_ELEMENT = 2,
  TMPL_ATT_GROWTH_BASE = 4,
  TMPL_ATT_GROWTH_STAR = 5,
  TMPL_ATT_LI_GROWTH = 6,
  TMPL_ATT_TI_GROWTH = 7,
  TMPL_ATT_YU_GROWTH = 8,
  TMPL_ATT_SP_GAIN = 9,
  TMPL_ATT_NORMAL_SKILL = 10,
  TMPL_ATT_SKILL1 = 11,
  TMPL_ATT_OPEN_SKILL = 12,
  TMPL_ATT_SKILL2 = 13,
  TMPL_ATT_COUNT = 18,
};

enum Element : int { ELEM_ELECTRIC, ELEM_WOOD, ELEM_EARTH, ELEM_WATER, ELEM_FIRE, ELEM_COUNT };

enum BuffKind : int {
  BUFF_NONE = 0,
  BUFF_SKIP_TURN = 1,
  BUFF_SKILL_SEAL = 2,
  BUFF_MOGU = 3,    // poison
  BUFF_LEIPI = 4,   // lightning
  BUFF_LUOSHI = 5,  // falling rock
  BUFF_DEF_DOWN = 6,
  BUFF_SKIP_ACTION = 7,
  BUFF_SHIDUN = 8,  // stone shield
  BUFF_MUDUN = 9,   // wood shield
  BUFF_FUHUO = 10,  // revival
  BUFF_PROC_DOWN = 11,
  BUFF_ATK_DOWN = 12,
  BUFF_BINGDONG = 13,  // frozen
  BUFF_WEAK = 14,
  BUFF_DRAIN = 15,
  BUFF_TIANLEI = 16,  // heaven's thunder
  BUFF_FIRE_WEAK = 17,
  BUFF_WUDI = 18,   // invincible
  BUFF_REXUE = 19,  // hot blood: doubles the chances of the unit's books
  BUFF_STORED_20 = 20,
  BUFF_STORED_21 = 21,
  BUFF_KUANGBAO = 22,  // frenzy
  BUFF_STORED_23 = 23,
};

enum ItemId : int {
  ITEM_TONGQIAN = 10000,  // coins
  ITEM_YUANBAO = 10001,   // ingots
  ITEM_TAOZI = 21000,     // the first of the four experience peaches
  ITEM_LAST_TAOZI = 21003,
  ITEM_DOT_MATERIAL = 22000,
  ITEM_SHAIZI = 23000,  // dice
  ITEM_LUCKY_POUCH = 25000,
  ITEM_TALISMAN_SCRAP = 25001,
  ITEM_STAR_BASE = 27000,  // + element x 100 + star
};

// An item's id / 1000.
enum ItemClass : int {
  ITEM_CLASS_CURRENCY = 10,
  ITEM_CLASS_PIECE = 12,
  ITEM_CLASS_BOOK = 18,
  ITEM_CLASS_SOUL = 20,
  ITEM_CLASS_EXP = 21,
  ITEM_CLASS_DOT_MATERIAL = 22,
  ITEM_CLASS_HEAL = 24,
  ITEM_CLASS_LUCKY = 25,
};

// The refusals that both the hub and a board explain.
enum SharedError : int {
  RET_BUY_HP_REFUSED = 300000,
  RET_BUY_HP_NO_INGOTS = 300001,
  RET_HP_LOW = 500000,
  RET_NO_INGOTS = 600000,
};

// Steps 0 to 19 are the stages of the tutorial fight.
enum TeachStep : int {
  TEACH_STEP_FIGHT_DONE = 20,
  TEACH_STEP_NAMED = 21,
  TEACH_STEP_HUB_HARVEST = 22,
  TEACH_STEP_HUB_XIUXIAN = 23,
  TEACH_STEP_HUB_DOT = 24,
  TEACH_STEP_HUB_JITAN = 25,
  TEACH_STEP_HUB_QING = 26,
  TEACH_STEP_HUB_QING_ONE = 28,
  TEACH_STEP_HUB_QING_RESULT = 29,
  TEACH_STEP_HUB_RAID = 31,
  TEACH_STEP_END = 50,
  TEACH_STEP_SZ = 99,
};

// What a screen asks the hub to do when the player comes back to it.
enum AfterCmd : int {
  AFTER_CMD_NONE = -1,
  AFTER_CMD_BUY_HP = 1,
  AFTER_CMD_XIUXIAN_LEVEL = 2,
  AFTER_CMD_XIUXIAN_SKILL = 3,
  AFTER_CMD_XIUXIAN_DOT = 4,
  AFTER_CMD_XIUXIAN_STAR = 5,
  AFTER_CMD_QINGSHEN = 6,
  AFTER_CMD_SHOP = 7,
};

enum GameStat : int {
  GAME_STAT_START = 10000,
  GAME_STAT_LOGIN_SCREEN = 11000,
  GAME_STAT_SDK_LOGIN = 12000,
  GAME_STAT_SDK_VERIFY = 12100,
  GAME_STAT_SDK_VERIFY_WAIT = 12200,
  GAME_STAT_SDK_VERIFY_OK = 12300,
  GAME_STAT_SDK_VERIFY_FAIL = 12400,
  GAME_STAT_SERVER_SELECT = 12500,
  GAME_STAT_ROLES = 13000,
  GAME_STAT_GATE_LOGIN = 14000,
  GAME_STAT_ROLES_WAIT = 15000,
  GAME_STAT_CHAT_JOIN = 16000,
  GAME_STAT_ENTER_GAME = 17000,
  GAME_STAT_WORLD = 18000,
  GAME_STAT_WORLD_CREATE = 19000,
  GAME_STAT_FB_CREATE = 30000,
  GAME_STAT_FB = 31000,
  GAME_STAT_STORY0 = 40000,
  GAME_STAT_STORY0_RUN = 41000,
  GAME_STAT_TEACH_FIGHT = 42000,
  GAME_STAT_STORY1 = 43000,
  GAME_STAT_STORY1_RUN = 44000,
  GAME_STAT_FIRST_FB = 45000,
  GAME_STAT_TEAM_FIGHT_CREATE = 50000,
  GAME_STAT_TEAM_FIGHT = 51000,
};

}  // namespace velk
