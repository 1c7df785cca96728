#include "localserver/Game.h"

#include "localserver/Codes.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

// The one record of the transient table.
constexpr int kStatesRecord = 1;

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

Game::Game(ServerOptions options, std::unique_ptr<Store> store)
    : mOptions(std::move(options)),
      mStore(std::move(store)),
      mDice(mOptions.seed.value_or(static_cast<std::uint32_t>(Clock::seed()))) {}

Account* Game::account(int id) {
  if (const auto entry = mAccounts.find(id); entry != mAccounts.end()) return &entry->second;
  const NetObjectPtr record = mStore->read(Store::Table::Accounts, id);
  if (!record) return nullptr;
  Account& account = mAccounts[id] = readFields<Account>(record);
  account.catchUp();
  return &account;
}

Account* Game::accountOf(const std::string& login) { return account(mStore->findAccount(login)); }

std::vector<Account*> Game::accounts() {
  std::vector<Account*> all;
  for (int id : mStore->accountIds()) {
    if (Account* found = account(id)) all.push_back(found);
  }
  return all;
}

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
  if (!mTransient) Codec<States>::read(mStore->read(Store::Table::Transient, kStatesRecord), mTransient.emplace());
  return *mTransient;
}

void Game::push(int accountId, std::string command, NetObjectPtr params) {
  if (!params->contains("code")) params->put("code", RET_OK);
  mProposed.pushes.push_back({accountId, std::move(command), std::move(params)});
}

void Game::after(std::int64_t ms, Task task) { mProposed.timers.emplace(Clock::nowMs() + ms, std::move(task)); }

void Game::whenOffline(int accountId, Task task) { mProposed.farewells.emplace(accountId, std::move(task)); }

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

bool Game::save() {
  for (const auto& [id, account] : mAccounts) mStore->write(Store::Table::Accounts, id, *writeFields(account));
  if (mTransient) mStore->write(Store::Table::Transient, kStatesRecord, *mTransient->write());
  return mStore->commit();
}

std::vector<Task> Game::goOffline(int accountId) {
  mOnline.erase(accountId);
  return takeTasks(mAgenda.farewells, accountId, accountId);
}

std::vector<Task> Game::takeDueTimers() { return takeTasks(mAgenda.timers, 0, Clock::nowMs()); }

}  // namespace velk::server
