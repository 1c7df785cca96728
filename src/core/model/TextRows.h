// The rows of the text table, "excel/velk.str_str.json". The gaps are rows that nothing shows.
#pragma once

namespace velk {

enum TextRow : int {
  // The board's notices
  TEXT_COMPANION_FREED = 0,
  TEXT_NOTHING_TO_DIG = 1,

  // Refused names, in the order of their reply codes
  TEXT_NAME_EMPTY = 2,
  TEXT_NAME_TOO_LONG = 3,
  TEXT_NAME_TAKEN = 4,
  TEXT_NAME_NOT_ALLOWED = 5,

  // The first of the six ingot packs of the edit panel
  TEXT_INGOT_PACK_FIRST = 7,

  // The buildings' name plates
  TEXT_PEACH_TREE = 21,
  TEXT_MONEY_TREE = 22,
  TEXT_ALTAR = 23,
  TEXT_MINE = 24,
  TEXT_TOWER = 25,

  // Alerts
  TEXT_OK = 26,
  TEXT_CANCEL = 27,
  TEXT_AT_HIGHEST_LEVEL = 28,
  TEXT_NO_PEACHES = 29,
  TEXT_NO_COINS = 30,
  TEXT_NO_INGOTS = 31,
  TEXT_LEVEL_TOO_LOW = 32,
  TEXT_BUILDING_CLOSED = 36,
  TEXT_TOWER_LOCKED = 37,
  TEXT_RECHARGE_DONE = 38,
  TEXT_SPEND = 41,
  TEXT_ALL_DOTS_OPEN = 42,
  TEXT_OPEN_DOT3 = 43,
  TEXT_OPEN_DOT4 = 44,
  TEXT_OPEN_DOT5 = 45,
  TEXT_OPEN_DOT6 = 46,
  TEXT_NO_DOT_MATERIAL = 47,
  TEXT_PURCHASE_DONE = 48,
  TEXT_BUY_HP_TITLE = 52,
  TEXT_DISCONNECT_OK = 53,
  TEXT_BUY_HP_REFUSED = 54,
  TEXT_NEED_MORE_INGOTS = 55,
  TEXT_HERO_AT_LIMIT = 57,
  TEXT_NO_MATERIALS = 58,
  TEXT_HERO_NOT_READY = 59,
  TEXT_SKILL_LEARNED = 62,

  // Raids on the player's stronghold: the date, then the raider
  TEXT_RAID_REPELLED = 63,
  TEXT_RAID_SUFFERED = 64,

  // Health
  TEXT_HP_LOW_NOTICE = 66,
  TEXT_HP_LOW = 68,

  // Lists
  TEXT_REWARDS = 69,
  TEXT_EMPTY_LIST = 70,
  TEXT_LOST_ITEMS = 71,

  // These follow a number
  TEXT_YEARS_AGO = 72,
  TEXT_MONTHS_AGO = 73,
  TEXT_DAYS_AGO = 74,
  TEXT_HOURS_AGO = 75,
  TEXT_MINUTES_AGO = 76,
  TEXT_SECONDS_AGO = 77,
  TEXT_JUST_NOW = 78,

  // The disconnect alert
  TEXT_DISCONNECT_TITLE = 79,
  TEXT_DISCONNECT = 80,

  // The expedition's log. A fighter reads: name, TEXT_GRADE_FIRST + star, level, TEXT_LEVEL_SUFFIX
  TEXT_GRADE_FIRST = 81,
  TEXT_LEVEL_SUFFIX = 86,
  TEXT_TRAVEL_ON = 87,
  TEXT_ARRIVE = 88,
  TEXT_ENEMY_APPEARS = 90,
  TEXT_HERO_STEPS_UP = 91,
  TEXT_WIN_CHANCE = 92,
  TEXT_FIGHT_WON = 93,
  TEXT_FIGHT_LOST = 94,
  TEXT_RESCUED = 95,
  TEXT_MEMBER_DOWN = 97,
  TEXT_ITEM_GAINED = 98,
  TEXT_MEDICINE_USED = 99,
  TEXT_JOURNEY_OVER = 100,

  // The quit dialog
  TEXT_QUIT_TITLE = 102,
  TEXT_QUIT = 103,

  // Dice, teams and the rest
  TEXT_BUY_DICE_TITLE = 104,
  TEXT_OUT_OF_TEAM = 105,
  TEXT_KICKED = 107,
  TEXT_MEMBER_LEFT = 108,
  TEXT_MEMBER_JOINED = 109,
  TEXT_RESET_POINTS = 110,
  TEXT_CALL_MEMBERS_FIRST = 111,
  TEXT_NEEDS_LEVEL = 116,
  TEXT_CODE_REDEEMED = 117,
  TEXT_CODE_UNKNOWN = 118,
  TEXT_CODE_USED = 119,
  TEXT_TEAM_TOO_SMALL = 120,
  TEXT_CODE_EXPIRED = 121,
  TEXT_BOWL_EMPTY = 122,

  TEXT_ROW_COUNT = 123,
};

// The rows from TEXT_CALL_MEMBERS_FIRST on that say the same in other words.
inline constexpr int kCallMembersTexts = 5;

}  // namespace velk
