// The save file: an SQLite database of records, each one object in the wire encoding.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/link/NetObject.h"

struct sqlite3;

namespace velk::server {

constexpr char kSaveFileName[] = "save.sqlite";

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

  // Null when there is no such record.
  NetObjectPtr read(Table table, int id);
  void write(Table table, int id, const NetObject& record);

  int addAccount(const std::string& login);
  // 0 when there is none.
  int findAccount(const std::string& login);
  std::vector<int> accountIds();

 private:
  Store() = default;

  void prepare();
  // The first column of every row. A failure is remembered in mError.
  std::vector<std::string> run(const std::string& sql, const std::vector<std::string>& blobs = {});
  int number(const std::string& sql, const std::vector<std::string>& blobs = {});
  void fail(const std::string& reason);

  sqlite3* mDatabase = nullptr;
  std::string mError;
};

}  // namespace velk::server
