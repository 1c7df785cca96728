/*
 * Holds accounts and transient states in memory for one transaction and passes them to the store
 * at its end. `transact` frames it all: it begins, runs the work, saves or rolls back, and then
 * empties the caches. Pushes, timers and farewells gather in `mProposed` and move to `mAgenda`
 * only after a commit, where the server collects them. Queries over many accounts are answered by
 * the store, so they first write out the accounts already loaded.
 */
#include "localserver/Game.h"

#include <deque>
#include <limits>
#include <span>

#include "localserver/Codes.h"
#include "localserver/model/Names.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

// The one record of the transient table.
constexpr int kStatesRecord = 1;
// Walks by level read this many ids of a level at a time.
constexpr int kIdsPerRead = 8;
// Limits how many accounts are in memory at once: 1200 ids take three transactions, of 500, 500
// and 200.
constexpr std::size_t kAccountsPerKeying = 500;

// The keys by which the store finds and ranks accounts. `named` relies on the order of the
// `TeachStep` values: a name counts only once the step is past the naming.
AccountKeys keysOf(const Account& account) {
  const TeachStep step = account.tutorial.step;
  return {.level = account.level,
          .peer = step == TeachStep::Done,
          .computerRun = account.computerRun,
          .raidScore = account.raidScore,
          .bestFightExp = account.bestFightExp,
          .name = account.name,
          .named = step > TeachStep::Naming,
          .nameKey = keyOfName(account.name)};
}

// Removes and returns the tasks whose keys lie between the two, both included.
std::vector<Task> takeTasks(std::multimap<std::int64_t, Task>& tasks, std::int64_t first, std::int64_t last) {
  std::vector<Task> taken;
  for (auto entry = tasks.lower_bound(first); entry != tasks.end() && entry->first <= last;) {
    taken.push_back(std::move(entry->second));
    entry = tasks.erase(entry);
  }
  return taken;
}

}  // namespace

// The dice read the seed from `mOptions`, not from the parameter, which has been moved from by
// then.
Game::Game(ServerOptions options, std::unique_ptr<Store> store)
    : mOptions(std::move(options)),
      mStore(std::move(store)),
      mDice(mOptions.seed.value_or(static_cast<std::uint32_t>(Clock::seed()))) {}

// The cache comes first, so that every call in a transaction gets the same object with its
// changes. Loading others does not move it, as a map keeps its elements in place. `catchUp` runs
// once for each load.
Account* Game::account(int id) {
  if (const auto entry = mAccounts.find(id); entry != mAccounts.end()) return &entry->second;
  const NetObjectPtr record = mStore->read(Store::Table::Accounts, id);
  if (!record) return nullptr;
  Account& account = mAccounts[id] = readFields<Account>(record);
  account.catchUp();
  return &account;
}

Account* Game::accountOf(const std::string& login) { return account(mStore->findAccount(login)); }

// Walks outwards from `level` on both sides. For level 10 with accounts at 8, 10 and 12, `up`
// starts at 10 and `down` at 8; level 10 is visited alone, then 8 and 12 together, both being 2
// away.
void Game::visitByLevel(Circle circle, int level, const std::function<bool(Account&)>& visit) {
  writeAccounts();
  constexpr int kNone = std::numeric_limits<int>::max();
  std::optional<int> up = mStore->nextLevel(circle, level, true);
  std::optional<int> down = mStore->nextLevel(circle, level - 1, false);
  while (up || down) {
    // A side that has run out counts as farthest, so the other one wins. Both flags are set only
    // on a tie.
    const int upDistance = up ? *up - level : kNone;
    const int downDistance = down ? level - *down : kNone;
    const bool goUp = upDistance <= downDistance;
    const bool goDown = downDistance <= upDistance;
    std::vector<int> levels;
    if (goUp) levels.push_back(*up);
    if (goDown) levels.push_back(*down);
    if (!visitLevels(circle, levels, visit)) return;
    if (goUp) up = mStore->nextLevel(circle, *up + 1, true);
    if (goDown) down = mStore->nextLevel(circle, *down - 1, false);
  }
}

// The accounts of one level, or of two as far apart, merged by age.
bool Game::visitLevels(Circle circle, const std::vector<int>& levels, const std::function<bool(Account&)>& visit) {
  struct Cursor {
    int level = 0;
    std::deque<int> ids;
    int lastId = 0;
    bool exhausted = false;
  };
  std::vector<Cursor> cursors;
  for (const int level : levels) cursors.push_back({.level = level});
  for (;;) {
    Cursor* oldest = nullptr;
    for (Cursor& cursor : cursors) {
      if (cursor.ids.empty() && !cursor.exhausted) {
        const std::vector<int> ids = mStore->accountsAtLevel(circle, cursor.level, cursor.lastId, kIdsPerRead);
        cursor.ids.assign(ids.begin(), ids.end());
        // A short read means that the level has no more ids. A level with exactly 8 costs one more
        // read, which comes back empty.
        cursor.exhausted = ids.size() < kIdsPerRead;
        if (!ids.empty()) cursor.lastId = ids.back();
      }
      // The lower id is the older account, and each list is ascending, so comparing the fronts is
      // enough to merge them.
      if (!cursor.ids.empty() && (!oldest || cursor.ids.front() < oldest->ids.front())) oldest = &cursor;
    }
    if (!oldest) return true;
    Account* next = account(oldest->ids.front());
    oldest->ids.pop_front();
    if (next && !visit(*next)) return false;
  }
}

std::vector<Ranked> Game::best(Ranking ranking, int count) {
  writeAccounts();
  return mStore->best(ranking, count);
}

int Game::countAhead(Ranking ranking, const Account& account) {
  writeAccounts();
  return mStore->countAhead(ranking, account.id,
                            ranking == Ranking::RaidScore ? account.raidScore : account.bestFightExp);
}

bool Game::isNameTaken(const std::string& name) {
  writeAccounts();
  return mStore->isNameKeyTaken(keyOfName(name));
}

// Only the login is stored at once; the fields set here reach the store with the next
// `writeAccounts`.
Account& Game::addAccount(const std::string& login) {
  const int id = mStore->addAccount(login);
  Account& account = mAccounts[id];
  account.id = id;
  account.createdAt = Clock::nowMs();
  account.health = account.maxHealth();
  account.catchUp();
  return account;
}

States& Game::transientStates() {
  // Loaded at first use, and `save` writes the states only if that has happened.
  if (!mTransient) Codec<States>::read(mStore->read(Store::Table::Transient, kStatesRecord), mTransient.emplace());
  return *mTransient;
}

void Game::push(int accountId, std::string command, NetObjectPtr params) {
  if (!params->contains("code")) params->put("code", RET_OK);
  mProposed.pushes.push_back({accountId, std::move(command), std::move(params)});
}

// The time runs from this call, not from the commit.
void Game::after(std::int64_t ms, Task task) { mProposed.timers.emplace(Clock::nowMs() + ms, std::move(task)); }

void Game::whenOffline(int accountId, Task task) { mProposed.farewells.emplace(accountId, std::move(task)); }

// Must not be called from within `work`: the inner call would clear the accounts that the outer
// one still points to. The caches are emptied after a rollback too, so no undone change survives
// in memory. The dice are not set back.
bool Game::transact(const std::function<bool()>& work) {
  mStore->begin();
  const bool committed = work() && save();
  if (committed) {
    mAgenda.pushes.insert(mAgenda.pushes.end(), mProposed.pushes.begin(), mProposed.pushes.end());
    mAgenda.timers.merge(mProposed.timers);
    mAgenda.farewells.merge(mProposed.farewells);
  } else {
    mStore->rollBack();
  }
  mAccounts.clear();
  mTransient.reset();
  mProposed = {};
  return committed;
}

bool Game::addMissingKeys() {
  const std::vector<int> ids = mStore->accountsWithoutKeys();
  for (std::size_t first = 0; first < ids.size(); first += kAccountsPerKeying) {
    const auto some = std::span(ids).subspan(first, std::min(kAccountsPerKeying, ids.size() - first));
    const bool saved = transact([&] {
      // Loading is all it takes, because `save` writes each loaded account together with its keys.
      // If a later batch fails, the earlier ones stay saved.
      for (const int id : some) account(id);
      return true;
    });
    if (!saved) return false;
  }
  return true;
}

// Also in the middle of a transaction, so that the keys that lists go by are those of its changes.
void Game::writeAccounts() {
  for (const auto& [id, account] : mAccounts) mStore->writeAccount(id, *writeFields(account), keysOf(account));
}

bool Game::save() {
  writeAccounts();
  if (mTransient) mStore->write(Store::Table::Transient, kStatesRecord, *mTransient->write());
  return mStore->commit();
}

std::vector<Task> Game::goOffline(int accountId) {
  mOnline.erase(accountId);
  // Farewells are keyed by account id, so a range from the id to itself takes all of this
  // account's tasks and no others.
  return takeTasks(mAgenda.farewells, accountId, accountId);
}

// Timers are keyed by due time, so the tasks come out with the earliest first.
std::vector<Task> Game::takeDueTimers() { return takeTasks(mAgenda.timers, 0, Clock::nowMs()); }

}  // namespace velk::server
