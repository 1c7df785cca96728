// The operations that more than one screen asks for, or that the dispatcher has to tell apart.
#pragma once

namespace velk {

// The "p" of a "GetItems" request that asks for the regenerated health.
inline constexpr int kHealthForHub = 12;
inline constexpr int kHealthForBoard = 13;

// The "p" of a "GetShop" request. The last is no page: it buys health.
inline constexpr int kRechargePage = 100;
inline constexpr int kCoinPage = 105;
inline constexpr int kDotMaterialPage = 107;
inline constexpr int kHealthPage = 109;

// The "p" of a "Chong" request and of its reply.
enum Purchase : int { kPollOrder = -3, kPlaceOrder = -2, kCredited = 0, kBuyGoods = 1 };

// The "Type" of a move on a board.
enum MoveFlag : int { kPlainMove = 0, kMoveAfterFight = 1 };

}  // namespace velk
