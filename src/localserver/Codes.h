// The reply codes and item ids that more than one feature uses. A code of one feature stands in that feature's file.
#pragma once

namespace velk::server {

enum ReplyCode : int {
  RET_OK = 0,
  // The client has no text for these three.
  RET_BAD_REQUEST = 900000,
  RET_NOT_LOGGED_IN = 900001,
  RET_SAVE_FAILED = 900002,

  RET_NO_COINS = 100102,
  RET_NO_HEALTH = 500000,
  RET_NO_INGOTS = 600000,

  LOGIN_ERR_FORM_A = 100004,  // a malformed login
  LOGIN_ERR_SDK = 100009,
  LOGIN_ERR_VERSION = 200000,
  LOGIN_ERR_FORM_B = 200002,  // a wrong password
};

constexpr int kCoins = 10000;
constexpr int kIngots = 10001;
constexpr int kPeach = 21000;
constexpr int kSlotKey = 22000;
constexpr int kCloudDie = 23000;

// An item's id / 1000.
enum class ItemClass { Currency = 10, Piece = 12, Book = 18, Trap = 19, Soul = 20, Peach = 21, Medicine = 24 };

constexpr ItemClass classOf(int item) { return static_cast<ItemClass>(item / 1000); }

// The one game server of the server list.
constexpr int kServerId = 1;
constexpr char kServerName[] = "Flower Fruit";

}  // namespace velk::server
