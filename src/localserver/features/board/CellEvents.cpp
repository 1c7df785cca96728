// What the cells without a fight do.
#include "localserver/features/board/Board.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

constexpr int kEventDig = 10;

// All by event code.
struct EventTable {
  static constexpr char kFile[] = "server/events.json";
  std::map<int, Items> finds;                 // in the first chapter; twice as many in the second, and so on
  std::map<int, std::array<int, 3>> effects;  // per cent of one hero's attack, health and defence
  IntArray charges;
  VELK_FIELDS(finds, effects, charges)
};

}  // namespace

void applyCellEvent(Game& game, Account& account) {
  const auto& events = table<EventTable>();
  Run& run = account.state<Run>();
  const int event = run.event();
  const int chapter = run.stage / kStagesPerIndex + 1;
  const int stage = run.stage % kStagesPerIndex;

  // The client works out these two amounts for itself and shows them.
  if (event == EVENT_PEACH) account.give(kPeach, stage * 5 + chapter * 20);
  if (event == EVENT_COINS) account.give(kCoins, stage * 10 + chapter * 100);

  if (const Items* find = lookUp(events.finds, event)) {
    Items found;
    addItems(found, *find, chapter);
    account.give(found);
    // The server never hears of the digging, so a dig spot pays on arrival, and without a word.
    if (event != kEventDig) game.push(account.id, "SysAddItem", makeObject({{"AddItem", idNumArray(found)}}));
  }
  if (const auto* effect = lookUp(events.effects, event)) {
    auto& percents = run.conditions[run.target].percents;
    for (std::size_t i = 0; i < percents.size(); ++i) percents[i] = percents[i] * (*effect)[i] / 100;
  }
  if (std::ranges::count(events.charges, event) > 0) run.charged = true;
}

}  // namespace velk::server
