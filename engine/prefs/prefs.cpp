#include "engine/prefs/prefs.h"

#include <sqlite3.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <variant>

#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The index is the `type` column. A float is stored as its bit pattern, so every value comes back exactly.
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

class Database {
 public:
  explicit Database(const std::string& file) : file_(file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, 2000);
    // The game saves mid-race; with a write-ahead log a commit is atomic without waiting for the disk.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT "
        "NULL)");
  }

  Values Read() {
    Values values;
    const Statement select = Prepare("SELECT key, type, value FROM prefs");
    while (Check(sqlite3_step(select.get())) == SQLITE_ROW) {
      const std::string key = Text(select, 0);
      const int number = sqlite3_column_int(select.get(), 2);
      switch (sqlite3_column_int(select.get(), 1)) {
        case 0: values[key] = number; break;
        case 1: values[key] = std::bit_cast<float>(number); break;
        case 2: values[key] = Text(select, 2); break;
        default: Fail("the value of '" + key + "' has an unknown type");
      }
    }
    return values;
  }

  // Turns a file that holds `saved` into one that holds `values`.
  void Write(const Values& saved, const Values& values) {
    Execute("BEGIN IMMEDIATE");
    try {
      const Statement remove = Prepare("DELETE FROM prefs WHERE key = ?");
      for (const auto& [key, value] : saved) {
        if (!values.contains(key)) Run(remove, key);
      }
      const Statement put = Prepare("REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)");
      for (const auto& [key, value] : values) {
        if (const auto old = saved.find(key); old != saved.end() && old->second == value) continue;
        Check(sqlite3_bind_int(put.get(), 2, static_cast<int>(value.index())));
        std::visit([&](const auto& typed) { Bind(put, 3, typed); }, value);
        Run(put, key);
      }
      Execute("COMMIT");
    } catch (...) {
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  [[noreturn]] void Fail(const std::string& reason) const {
    throw std::runtime_error("Cannot use the save file " + file_ + ": " + reason);
  }

  int Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
      Fail(sqlite3_errmsg(connection_.get()));
    return result;
  }

  void Execute(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  void Bind(const Statement& statement, int index, int value) {
    Check(sqlite3_bind_int(statement.get(), index, value));
  }
  void Bind(const Statement& statement, int index, float value) {
    Bind(statement, index, std::bit_cast<int>(value));
  }
  void Bind(const Statement& statement, int index, const std::string& value) {
    Check(sqlite3_bind_text(statement.get(), index, value.data(), static_cast<int>(value.size()),
                            SQLITE_STATIC));
  }

  void Run(const Statement& statement, const std::string& key) {
    Bind(statement, 1, key);
    Check(sqlite3_step(statement.get()));
    sqlite3_reset(statement.get());
  }

  static std::string Text(const Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
  }

  std::string file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, sqlite3_close};
};

struct Store {
  Values values;
  Values saved;
  std::unique_ptr<Database> database;
};

template <class T>
T Get(std::string_view key, T fallback) {
  const Values& values = Immortal<Store>().values;
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  Values& values = Immortal<Store>().values;
  if (const auto found = values.find(key); found != values.end()) {
    found->second = std::move(value);
  } else {
    values.emplace(key, std::move(value));
  }
}

}  // namespace

std::string Prefs::UserDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::string(data) + "/velora-race";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/velora-race";
  throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set, so there is no folder to save to");
}

void Prefs::Open(const std::string& file) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  auto database = std::make_unique<Database>(file);
  const Values values = database->Read();
  Immortal<Store>() = {values, values, std::move(database)};
}

void Prefs::DiscardUnsaved() { Immortal<Store>().values = Immortal<Store>().saved; }

bool Prefs::HasKey(std::string_view key) { return Immortal<Store>().values.contains(key); }

int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::DeleteKey(std::string_view key) { Immortal<Store>().values.erase(std::string(key)); }

void Prefs::DeleteAll() { Immortal<Store>().values.clear(); }

void Prefs::Save() {
  auto& store = Immortal<Store>();
  if (store.values == store.saved) return;
  Guarded([&store] {
    if (store.database) store.database->Write(store.saved, store.values);
    store.saved = store.values;
  });
}

}  // namespace engine
