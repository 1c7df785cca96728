// Everything that a feature can reach, and the transaction that makes its changes all or nothing.
#pragma once

#include <set>

#include "localserver/Dice.h"
#include "localserver/ServerOptions.h"
#include "localserver/model/Account.h"
#include "localserver/save/Store.h"

namespace velk::server {

class Game;
using Task = std::function<void(Game&)>;

struct Push {
  int accountId;
  std::string command;
  NetObjectPtr params;
};

// Accounts and states are read from the save when first asked for and written back when the transaction ends, so a
// pointer to one is good only until then. Tasks remember ids.
class Game {
 public:
  Game(ServerOptions options, std::unique_ptr<Store> store);

  const ServerOptions& options() const { return mOptions; }
  Dice& dice() { return mDice; }

  using Circle = Store::Circle;
  using Ranking = Store::Ranking;

  // Null when there is none.
  Account* account(int id);
  Account* accountOf(const std::string& login);
  // An account that owns nothing yet.
  Account& addAccount(const std::string& login);

  // These read only what they return, through the keys of the save, so that they cost the same however many accounts
  // there are. They see the changes of the open transaction.
  // The circle's accounts, the nearest in level first and the oldest of equals first, until `visit` returns false.
  void visitByLevel(Circle circle, int level, const std::function<bool(Account&)>& visit);
  // The first of the ranking.
  std::vector<Ranked> best(Ranking ranking, int count);
  // How many others the ranking puts before the account.
  int countAhead(Ranking ranking, const Account& account);
  // Whether anyone past the naming has it, or one that looks like it.
  bool isNameTaken(const std::string& name);

  // A feature's state that belongs to no one account. It is forgotten when the server stops.
  template <State T>
  T& transient() {
    return transientStates().get<T>();
  }

  bool isOnline(int accountId) const { return mOnline.contains(accountId); }
  const std::set<int>& online() const { return mOnline; }

  // The next three take effect only if the transaction commits. Each task gets a transaction of its own.
  // A push follows the reply, gets "code" 0 unless it has one, and is dropped when the account is not online.
  void push(int accountId, std::string command, NetObjectPtr params);
  void after(std::int64_t ms, Task task);
  void whenOffline(int accountId, Task task);

  // The rest is for the server itself. The work says whether to commit; the result is whether that happened.
  bool transact(const std::function<bool()>& work);
  // The accounts of an older save get their keys. False when that cannot be saved.
  bool addMissingKeys();
  void goOnline(int accountId) { mOnline.insert(accountId); }
  std::vector<Task> goOffline(int accountId);
  std::vector<Task> takeDueTimers();
  std::vector<Push> takePushes() { return std::exchange(mAgenda.pushes, {}); }

 private:
  // What is to happen outside the transaction that asked for it.
  struct Agenda {
    std::vector<Push> pushes;
    std::multimap<std::int64_t, Task> timers;
    std::multimap<std::int64_t, Task> farewells;  // by account id
  };

  States& transientStates();
  void writeAccounts();
  bool save();
  bool visitLevels(Circle circle, const std::vector<int>& levels, const std::function<bool(Account&)>& visit);

  ServerOptions mOptions;
  std::unique_ptr<Store> mStore;
  Dice mDice;
  std::set<int> mOnline;
  Agenda mAgenda;

  // Of the open transaction.
  std::map<int, Account> mAccounts;
  std::optional<States> mTransient;
  Agenda mProposed;
};

}  // namespace velk::server
