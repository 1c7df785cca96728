// The layer plan: the tags and z-orders that screens share. A tag is also the z-order unless it says otherwise.
#pragma once

namespace velk {

enum Tag : int {
  TAG_GAME_LAYER = 1,
  TAG_ROOT = 229,
  TAG_MAP_OBJECT = 1100,  // z-order: map height + 900 - y
  TAG_SCREEN = 10001,     // z-order: 1, and 2 for the login screen
  Z_DIALOG = 14000,
  TAG_PRINT_LINE = 14100,
  TAG_FIGHT = 20000,
  TAG_TOUCH_MARK = 29999,
  TAG_UI_GROUP = 60000,
  TAG_NOTICE = 61000,
  TAG_FLOAT = 61001,
  TAG_UPGRADE_IMG = 61101,
  TAG_UPGRADE_LINE1 = 61102,
  TAG_UPGRADE_LINE2 = 61103,
  TAG_UPGRADE_LINE3 = 61104,
  TAG_ITEMS_POPUP = 61201,
  TAG_HAND = 65510,
  Z_ALERT_MASK = 65511,
  TAG_LOADING = 65520,
  TAG_CLOUD = 65521,
  TAG_DISCONNECT = 65522,
  TAG_QUIT = 65523,
};

}  // namespace velk
