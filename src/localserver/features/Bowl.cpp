// The treasure bowl: a few deposits, each bigger than the last, in an account's first day.
#include "localserver/Commands.h"
#include "localserver/model/Offers.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

// Trades ingots for more ingots, one table row after another, with depositsMade as the index of
// the next row. Looking changes nothing; a deposit needs a row left, time left and the price.
constexpr int RET_JU_ERR = 610000;

enum BowlOperation : int { kLook, kDeposit };

}  // namespace

Reply useBowl(Request& request) {
  Account& me = request.me();
  Bowl& bowl = me.state<Bowl>();
  const BowlDeposit* next = elementAt(table<BowlTable>().deposits, bowl.depositsMade);
  // Whole seconds, never below 0: with 999 ms left this is already 0 and a deposit is refused.
  const std::int64_t seconds = std::max<std::int64_t>(me.createdAt + kDayMs - Clock::nowMs(), 0) / 1000;

  switch (request.number("p")) {
    case kLook: return withRole(me, {{"Sec", seconds}, {"Need", next ? next->need : 0}, {"Get", next ? next->get : 0}});
    case kDeposit:
      if (!next || seconds == 0) return refuse(RET_JU_ERR);
      // The price must be in hand before the gain is given, so the gain cannot pay for it.
      if (!me.take(kIngots, next->need)) return refuse(RET_NO_INGOTS);
      me.give(kIngots, next->get);
      ++bowl.depositsMade;
      return withRole(me, {{"Reward", idCountList({{kIngots, next->get}})}});
    default: return refuse();
  }
}

}  // namespace velk::server
