// The save file: an SQLite database of records, each one object in the wire encoding.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/link/NetObject.h"

struct sqlite3;

namespace velk::server {

constexpr char kSaveFileName[] = "save.sqlite";

// What accounts are found and ordered by, kept in columns beside each record.
struct AccountKeys {
  int level = 0;
  bool peer = false;  // past the tutorial
  bool computerRun = false;
  int raidScore = 0;
  int bestFightExp = 0;
  std::string name;
  bool named = false;   // the name is the player's choice
  std::string nameKey;  // the same for names that look alike
};

// A line of a ranking.
struct Ranked {
  int id = 0;
  std::string name;
  int level = 0;
  int score = 0;
};

class Store {
 public:
  // Transient records take part in transactions like accounts, and are gone when the server stops.
  enum class Table { Accounts, Transient };

  // An empty folder gives a store in memory. A file that is not a sound save is left as it is, and the result is null.
  static std::unique_ptr<Store> open(const std::string& folder, std::string& error);
  ~Store();

  void begin();
  // False, with everything rolled back, when any step since `begin` has failed.
  bool commit();
  void rollBack();

  // Who the account lists walk through: players past the tutorial, or the computer's.
  enum class Circle { Peers, ComputerRun };
  // Peers by raid score, or every account by its best fight; the best first, and the oldest of equals.
  enum class Ranking { RaidScore, FightExp };

  // Null when there is no such record.
  NetObjectPtr read(Table table, int id);
  void write(Table table, int id, const NetObject& record);
  void writeAccount(int id, const NetObject& record, const AccountKeys& keys);

  int addAccount(const std::string& login);
  // 0 when there is none.
  int findAccount(const std::string& login);
  // Those of an older save, which have no keys yet.
  std::vector<int> accountsWithoutKeys();

  // The level nearest to `from` that someone of the circle has, going up from it (`from` included) or down.
  std::optional<int> nextLevel(Circle circle, int from, bool upwards);
  // Ids of the circle at one level, in order, after `afterId`.
  std::vector<int> accountsAtLevel(Circle circle, int level, int afterId, int count);
  // The first of a ranking; the fight ranking leaves out those without a fight.
  std::vector<Ranked> best(Ranking ranking, int count);
  // How many others come before an account of that score in the ranking.
  int countAhead(Ranking ranking, int id, int score);
  // Whether a named account has a name of that key.
  bool isNameKeyTaken(const std::string& key);

 private:
  Store() = default;

  void prepare();
  // The first `columns` columns of every row, one row after the other. A failure is remembered in mError.
  std::vector<std::string> run(const std::string& sql, const std::vector<std::string>& blobs = {}, int columns = 1);
  int number(const std::string& sql, const std::vector<std::string>& blobs = {});
  void fail(const std::string& reason);

  sqlite3* mDatabase = nullptr;
  std::string mError;
};

}  // namespace velk::server
