#include "localserver/save/Store.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/link/Wire.h"

namespace velk::server {
namespace {

constexpr int kApplicationId = 0x56656c6b;  // "Velk"
constexpr int kBusyTimeoutMs = 2000;

// Saves of the first version hold the accounts' records alone. The second adds the keys, and the third the key of the
// name. The fourth has the same columns, but its keys of names count the Hangul fillers as blanks, where the third left
// them out. The records of an older save get what they lack when the game first opens it. A newer save is left alone,
// since this game would drop from every record that it writes what the newer one added.
constexpr int kKeyedVersion = 1;
constexpr int kNameKeyedVersion = 2;
constexpr int kBlanksKeyedVersion = 3;
constexpr int kVersion = kBlanksKeyedVersion;
// Accounts without the keys of the newest version: those of an older save, and new ones until they are first written.
constexpr char kUnkeyed[] = "nameKey IS NULL";
constexpr const char* kKeyColumns[] = {"level INTEGER",    "peer INTEGER", "computer INTEGER", "raidScore INTEGER",
                                       "fightExp INTEGER", "name BLOB",    "named INTEGER"};
constexpr const char* kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS peers_by_level ON accounts (peer, level, id)",
    "CREATE INDEX IF NOT EXISTS computer_by_level ON accounts (computer, level, id)",
    "CREATE INDEX IF NOT EXISTS peers_by_raids ON accounts (peer, raidScore DESC, id)",
    "CREATE INDEX IF NOT EXISTS accounts_by_fights ON accounts (fightExp DESC, id)",
    "CREATE INDEX IF NOT EXISTS accounts_by_name_key ON accounts (named, nameKey)",
};

const char* nameOf(Store::Table table) {
  constexpr const char* kNames[] = {"accounts", "transient"};
  return kNames[static_cast<int>(table)];
}

const char* columnOf(Store::Circle circle) { return circle == Store::Circle::Peers ? "peer" : "computer"; }

std::vector<int> numbersOf(const std::vector<std::string>& rows) {
  std::vector<int> numbers;
  for (const std::string& row : rows) numbers.push_back(std::atoi(row.c_str()));
  return numbers;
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
    if (number("PRAGMA user_version") > kVersion) fail("it was written by a newer version of the game");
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
  const int version = number("PRAGMA user_version");
  if (version < kKeyedVersion) {
    for (const char* column : kKeyColumns) run(fmt::format("ALTER TABLE accounts ADD COLUMN {}", column));
  }
  if (version < kNameKeyedVersion) {
    run("ALTER TABLE accounts ADD COLUMN nameKey BLOB");
    // The taken check went by the name's own bytes.
    run("DROP INDEX IF EXISTS accounts_by_name");
  }
  // Unkeyed, so that each account is keyed anew.
  if (version < kBlanksKeyedVersion) run("UPDATE accounts SET nameKey = NULL");
  if (version < kVersion) run(fmt::format("PRAGMA user_version = {}", kVersion));
  for (const char* index : kIndexes) run(index);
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

// The keys follow from the record, so an unchanged record with keys has the right ones.
void Store::writeAccount(int id, const NetObject& record, const AccountKeys& keys) {
  run(fmt::format("UPDATE accounts SET data = ?1, level = {}, peer = {}, computer = {}, raidScore = {}, fightExp = {}, "
                  "name = ?2, named = {}, nameKey = ?3 WHERE id = {} AND (data IS NOT ?1 OR {})",
                  keys.level, int{keys.peer}, int{keys.computerRun}, keys.raidScore, keys.bestFightExp, int{keys.named},
                  id, kUnkeyed),
      {encodeObject(record), keys.name, keys.nameKey});
}

int Store::addAccount(const std::string& login) {
  return number("INSERT INTO accounts (login) VALUES (?) RETURNING id", {login});
}

int Store::findAccount(const std::string& login) { return number("SELECT id FROM accounts WHERE login = ?", {login}); }

std::vector<int> Store::accountsWithoutKeys() {
  return numbersOf(run(fmt::format("SELECT id FROM accounts WHERE {}", kUnkeyed)));
}

std::optional<int> Store::nextLevel(Circle circle, int from, bool upwards) {
  const auto rows = run(fmt::format("SELECT level FROM accounts WHERE {} = 1 AND level {} {} ORDER BY level {} LIMIT 1",
                                    columnOf(circle), upwards ? ">=" : "<=", from, upwards ? "ASC" : "DESC"));
  if (rows.empty()) return std::nullopt;
  return std::atoi(rows.front().c_str());
}

std::vector<int> Store::accountsAtLevel(Circle circle, int level, int afterId, int count) {
  return numbersOf(
      run(fmt::format("SELECT id FROM accounts WHERE {} = 1 AND level = {} AND id > {} ORDER BY id LIMIT {}",
                      columnOf(circle), level, afterId, count)));
}

// Straight from the keys, since a ranking shows no more of an account than they hold.
std::vector<Ranked> Store::best(Ranking ranking, int count) {
  constexpr int kColumns = 4;
  constexpr const char* kQueries[] = {
      "SELECT id, name, level, raidScore FROM accounts WHERE peer = 1 ORDER BY raidScore DESC, id LIMIT {}",
      "SELECT id, name, level, fightExp FROM accounts WHERE fightExp > 0 ORDER BY fightExp DESC, id LIMIT {}"};
  const auto cells = run(fmt::format(fmt::runtime(kQueries[static_cast<int>(ranking)]), count), {}, kColumns);
  std::vector<Ranked> ranked;
  for (std::size_t row = 0; row + kColumns <= cells.size(); row += kColumns) {
    ranked.push_back({std::atoi(cells[row].c_str()), cells[row + 1], std::atoi(cells[row + 2].c_str()),
                      std::atoi(cells[row + 3].c_str())});
  }
  return ranked;
}

// Two ranges of one index each: those with more, and the older ones with as much.
int Store::countAhead(Ranking ranking, int id, int score) {
  const std::string among = ranking == Ranking::RaidScore ? "peer = 1 AND raidScore" : "fightExp";
  return number(
      fmt::format("SELECT (SELECT count(*) FROM accounts WHERE {0} > {1} AND id != {2}) + "
                  "(SELECT count(*) FROM accounts WHERE {0} = {1} AND id < {2})",
                  among, score, id));
}

bool Store::isNameKeyTaken(const std::string& key) {
  return number("SELECT EXISTS (SELECT 1 FROM accounts WHERE named = 1 AND nameKey = ?)", {key}) != 0;
}

std::vector<std::string> Store::run(const std::string& sql, const std::vector<std::string>& blobs, int columns) {
  std::vector<std::string> rows;
  if (!mError.empty()) return rows;

  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(mDatabase, sql.c_str(), -1, &statement, nullptr);
  if (result == SQLITE_OK) {
    int slot = 0;
    for (const std::string& blob : blobs) sqlite3_bind_blob64(statement, ++slot, blob.data(), blob.size(), nullptr);
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
      for (int column = 0; column < columns; ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        rows.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
      }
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
