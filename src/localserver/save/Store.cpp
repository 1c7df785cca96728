#include "localserver/save/Store.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/link/Wire.h"

namespace velk::server {
namespace {

constexpr int kApplicationId = 0x56656c6b;  // "Velk"
constexpr int kBusyTimeoutMs = 2000;

const char* nameOf(Store::Table table) {
  constexpr const char* kNames[] = {"accounts", "transient"};
  return kNames[static_cast<int>(table)];
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::string& folder, std::string& error) {
  std::error_code ignored;  // a folder that cannot be made shows when the file is opened
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  const std::string file = folder.empty() ? ":memory:" : folder + "/" + kSaveFileName;

  std::unique_ptr<Store> store(new Store);
  if (sqlite3_open(file.c_str(), &store->mDatabase) != SQLITE_OK) store->fail(sqlite3_errmsg(store->mDatabase));
  store->prepare();
  if (store->mError.empty()) return store;
  error = fmt::format("cannot open the save file {}: {}. It has been left as it is.", file, store->mError);
  return nullptr;
}

Store::~Store() { sqlite3_close(mDatabase); }

// Every check comes before the first write, and after a failure no statement runs.
void Store::prepare() {
  sqlite3_busy_timeout(mDatabase, kBusyTimeoutMs);
  if (number("SELECT count(*) FROM sqlite_master") > 0) {
    if (number("PRAGMA application_id") != kApplicationId) fail("it is not a Velk save");
    if (run("PRAGMA quick_check") != std::vector<std::string>{"ok"}) fail("it is damaged");
    for (const std::string& bytes : run("SELECT data FROM accounts")) {
      if (!decodeObject(bytes)) fail("a record is damaged");
    }
  }
  // With a write-ahead log, a commit survives the death of the process without waiting for the disk.
  run("PRAGMA journal_mode = WAL");
  run("PRAGMA synchronous = NORMAL");
  run("PRAGMA temp_store = MEMORY");
  run("BEGIN IMMEDIATE");
  run(fmt::format("PRAGMA application_id = {}", kApplicationId));
  run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, login BLOB UNIQUE, data BLOB)");
  run("CREATE TEMP TABLE transient (id INTEGER PRIMARY KEY, data BLOB)");
  run("COMMIT");
}

void Store::begin() { run("BEGIN IMMEDIATE"); }

bool Store::commit() {
  run("COMMIT");
  if (mError.empty()) return true;
  Log::error("server: cannot save: {}", mError);
  rollBack();
  return false;
}

void Store::rollBack() {
  sqlite3_exec(mDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
  mError.clear();
}

NetObjectPtr Store::read(Table table, int id) {
  const auto rows = run(fmt::format("SELECT data FROM {} WHERE id = {}", nameOf(table), id));
  if (rows.empty()) return nullptr;
  NetObjectPtr record = decodeObject(rows.front());
  if (!record) fail("a record is damaged");
  return record;
}

void Store::write(Table table, int id, const NetObject& record) {
  run(fmt::format("INSERT INTO {} (id, data) VALUES ({}, ?1) ON CONFLICT (id) DO UPDATE SET data = ?1 "
                  "WHERE data IS NOT ?1",
                  nameOf(table), id),
      {encodeObject(record)});
}

int Store::addAccount(const std::string& login) {
  return number("INSERT INTO accounts (login) VALUES (?) RETURNING id", {login});
}

int Store::findAccount(const std::string& login) { return number("SELECT id FROM accounts WHERE login = ?", {login}); }

std::vector<int> Store::accountIds() {
  std::vector<int> ids;
  for (const std::string& id : run("SELECT id FROM accounts ORDER BY id")) ids.push_back(std::atoi(id.c_str()));
  return ids;
}

std::vector<std::string> Store::run(const std::string& sql, const std::vector<std::string>& blobs) {
  std::vector<std::string> rows;
  if (!mError.empty()) return rows;

  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(mDatabase, sql.c_str(), -1, &statement, nullptr);
  if (result == SQLITE_OK) {
    int slot = 0;
    for (const std::string& blob : blobs) sqlite3_bind_blob64(statement, ++slot, blob.data(), blob.size(), nullptr);
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
      rows.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, 0));
    }
  }
  if (result != SQLITE_DONE) fail(sqlite3_errmsg(mDatabase));
  sqlite3_finalize(statement);
  return rows;
}

int Store::number(const std::string& sql, const std::vector<std::string>& blobs) {
  const auto rows = run(sql, blobs);
  return rows.empty() ? 0 : std::atoi(rows.front().c_str());
}

void Store::fail(const std::string& reason) {
  if (mError.empty()) mError = reason;
}

}  // namespace velk::server
