#include "engine/prefs/prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The index is the `type` column. A float is stored as its bit pattern, so every value comes back exactly.
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Messages name the file in full, as the player would look for it.
[[noreturn]] void Refuse(const std::string& file, const std::string& reason) {
  throw std::runtime_error("Cannot use the save file " + file + ": " + reason);
}

bool IsWritable(const fs::path& path) { return access(path.c_str(), W_OK) == 0; }

// Makes the folder where it is missing, or names what stands in the way: the library's error would name
// the folder alone.
void MakeFolder(const std::string& file, const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return;
  // The nearest of the folder and its parents that exists.
  fs::path existing = folder;
  std::error_code ignored;
  while (!fs::exists(existing, ignored) && existing.has_relative_path()) existing = existing.parent_path();
  std::string problem;
  if (fs::is_directory(existing, ignored)) {
    problem = IsWritable(existing) ? error.message() : existing.string() + " cannot be written";
  } else {
    problem =
        existing.string() + (fs::is_regular_file(existing, ignored) ? " is a file" : " is not a folder");
  }
  Refuse(file, existing == folder ? "its folder " + problem
                                  : "its folder " + folder.string() + " cannot be made: " + problem);
}

class Database {
 public:
  // A file is opened to Read until Verify has accepted it: nothing is written to a file that is refused.
  enum class Access { Read, Write };

  Database(const std::string& file, Access access) : file_(std::filesystem::absolute(file)) {
    sqlite3* connection = nullptr;
    const int result =
        access == Access::Read
            ? sqlite3_open_v2(ReadOnlyUri(file).c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                              nullptr)
            : sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection_.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, 2000);
    if (access == Access::Read) return;
    // The game saves mid-race; with a write-ahead log a commit is atomic without waiting for the disk.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT "
        "NULL)");
  }

  // Throws unless the file is sound and its table of preferences is one this class could have made. False for
  // a database without any table, which is as good as new.
  bool Verify() {
    std::string faults;
    const Statement check = Prepare("PRAGMA quick_check(5)");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(check.get())) == SQLITE_ROW) {
      std::string line = Text(check, 0);
      // The first fault comes after a line that names the schema.
      if (line.starts_with("*** "))
        line.erase(0, line.find('\n') == line.npos ? line.size() : line.find('\n') + 1);
      if (line != "ok" && !line.empty()) faults += (faults.empty() ? "" : "; ") + line;
    }
    if (!faults.empty()) Fail("it is damaged: " + faults);
    Check(step);
    const Statement object = Prepare(
        "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE AND type IN ('table', 'view')");
    if (Check(sqlite3_step(object.get())) == SQLITE_DONE) {
      const Statement count = Prepare("SELECT count(*) FROM sqlite_master");
      Check(sqlite3_step(count.get()));
      if (sqlite3_column_int(count.get(), 0) == 0) return false;
      Fail("it has no table named prefs");
    }
    if (Text(object, 0) != "table") Fail("its prefs is a " + Text(object, 0) + ", not a table");

    std::vector<std::string> columns;
    bool keyIsTheKey = false;
    const Statement info =
        Prepare("SELECT lower(name), pk FROM pragma_table_info('prefs') ORDER BY lower(name)");
    while (Check(sqlite3_step(info.get())) == SQLITE_ROW) {
      columns.push_back(Text(info, 0));
      const int primary = sqlite3_column_int(info.get(), 1);
      if (columns.back() == "key") keyIsTheKey = primary == 1;
      if (columns.back() != "key" && primary != 0) keyIsTheKey = false;
    }
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
      std::string names;
      for (const std::string& column : columns) names += (names.empty() ? "" : ", ") + column;
      Fail("its table prefs has the columns " + names + " instead of key, type, value");
    }
    if (!keyIsTheKey) Fail("the column key of its table prefs is not the primary key");
    return true;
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

  // Folds the write-ahead log back into the file, which then holds everything by itself.
  void Close() {
    {
      const Statement checkpoint = Prepare("PRAGMA wal_checkpoint(TRUNCATE)");
      if (Check(sqlite3_step(checkpoint.get())) == SQLITE_ROW &&
          sqlite3_column_int(checkpoint.get(), 0) != 0) {
        Fail("another program holds it open, so its write-ahead log stays");
      }
    }
    connection_.reset();
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  // Even to read a file in WAL mode the library makes its -wal and -shm files. Where there is no log, and so
  // the file holds everything, it is read as immutable, which makes none.
  static std::string ReadOnlyUri(const std::string& file) {
    std::string uri = "file:";
    for (const unsigned char c : file) {
      if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
        uri += static_cast<char>(c);
      } else {
        constexpr const char* kDigits = "0123456789ABCDEF";
        uri += {'%', kDigits[c >> 4], kDigits[c & 15]};
      }
    }
    const bool logged = std::filesystem::exists(file + "-wal") || std::filesystem::exists(file + "-journal");
    return uri + (logged ? "?mode=ro" : "?mode=ro&immutable=1");
  }

  [[noreturn]] void Fail(const std::string& reason) const { Refuse(file_, reason); }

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
  const fs::path path = fs::absolute(file);
  MakeFolder(path.string(), path.parent_path());
  Values values;
  std::error_code missing;
  if (std::filesystem::file_size(file, missing) > 0 && !missing) {
    Database existing(file, Database::Access::Read);
    if (existing.Verify()) values = existing.Read();
  }
  // The library would open such a file read-only, or not at all, and say no more than that.
  if (!IsWritable(path.parent_path()))
    Refuse(path.string(), "its folder " + path.parent_path().string() + " cannot be written");
  if (!missing && !IsWritable(path)) Refuse(path.string(), "it cannot be written");
  auto database = std::make_unique<Database>(file, Database::Access::Write);
  Immortal<Store>() = {values, values, std::move(database)};
}

void Prefs::Close() {
  Guarded([] {
    if (const auto database = std::move(Immortal<Store>().database)) database->Close();
  });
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
