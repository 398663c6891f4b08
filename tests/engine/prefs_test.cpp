/*
 * Checks how preferences behave against real SQLite files: which files are refused, what starts a
 * new save, and what closing or a failed write leaves behind. Prefs is one store for the whole
 * process: Open replaces the values in memory with the file's, setters change memory, Save writes
 * to the open file, and Close lets go of the file but keeps the values. To prove that something
 * reached the disk, a test therefore opens the file again. The refusal tests compare the folder
 * before and after, so new side files count as changes too.
 */
#include "engine/prefs/prefs.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "tests/support/support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

std::string Contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Another program's database, made without the code under test.
void MakeDatabase(const std::string& file, const std::string& sql) {
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_free(error);
  // Closing the last connection moves a WAL database's pages into the main file, so the row in WAL
  // mode starts with prefs.db alone, and a -wal or -shm file left by Prefs::Open would show.
  sqlite3_close(connection);
}

// The names and contents of what the folder holds, -wal and -shm files included; a folder holds "".
std::map<std::string, std::string> Folder(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files[entry.path().lexically_relative(folder)] = entry.is_directory() ? "" : Contents(entry.path());
  }
  return files;
}

std::string FileNames(const std::map<std::string, std::string>& folder) {
  std::string names;
  for (const auto& [name, contents] : folder)
    names += name + " (" + std::to_string(contents.size()) + " bytes) ";
  return names;
}

// value has no declared type, so SQLite keeps numbers and text as they were given instead of
// converting them to one type.
constexpr const char* kSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL);";

TEST(Prefs, AFileThatIsNoSaveIsRefusedByNameAndLeftAsItWas) {
  // A table for the pages of the damaged file to hold, then the head of one of its pages overwritten.
  const std::string damagedSql = std::string(kSchema) +
                                 "CREATE TABLE filler (text); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                 "SELECT i + 1 FROM n WHERE i < 400) INSERT INTO filler SELECT "
                                 "printf('%0200d', i) FROM n;";
  struct Case {
    const char* name;
    std::string sql;    // run on a new database, unless it is empty
    std::string bytes;  // else the file's whole contents
    const char* fault;
  };
  // Faults that list columns give them in alphabetical order, not as declared: key, type, value,
  // note is reported as key, note, type, value. The header row passes the length 16 because the
  // string would otherwise stop before its zero byte; 84 more bytes fill up the 100 of a SQLite
  // header.
  const Case cases[] = {
      {"another program's", "CREATE TABLE scores (name TEXT, points INTEGER)", "", "no table named prefs"},
      {"in WAL mode", "PRAGMA journal_mode = WAL; CREATE TABLE scores (name TEXT)", "",
       "no table named prefs"},
      {"a view",
       "CREATE TABLE other (key TEXT PRIMARY KEY, type INTEGER, value); CREATE VIEW prefs AS SELECT * FROM "
       "other",
       "", "its prefs is a view, not a table"},
      {"fewer columns", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)", "",
       "has the columns key, value instead of key, type, value"},
      {"more columns", "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER, value, note)", "",
       "has the columns key, note, type, value"},
      {"other columns", "CREATE TABLE prefs (name TEXT PRIMARY KEY, type INTEGER, value)", "",
       "has the columns name, type, value"},
      {"no primary key", "CREATE TABLE prefs (key TEXT, type INTEGER, value)", "", "is not the primary key"},
      {"a shared primary key", "CREATE TABLE prefs (key TEXT, type INTEGER, value, PRIMARY KEY (key, type))",
       "", "is not the primary key"},
      {"an unknown type", std::string(kSchema) + "INSERT INTO prefs VALUES ('coins', 9, 1)", "",
       "the value of 'coins' has an unknown type"},
      {"damaged", damagedSql, "", "it is damaged: Page 5: "},
      {"text", "", std::string(2000, 'x'), "not a database"},
      {"short text", "", "coins: 7\n", "not a database"},
      {"a header and no more", "", std::string("SQLite format 3\0", 16) + std::string(84, '\x01'),
       "not a database"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string folder = test::TempPath(row.name);
    const std::string file = folder + "/prefs.db";
    fs::create_directories(folder);
    if (row.sql.empty()) {
      std::ofstream(file, std::ios::binary) << row.bytes;
    } else {
      MakeDatabase(file, row.sql);
    }
    if (row.sql == damagedSql) {
      std::fstream page(file, std::ios::in | std::ios::out | std::ios::binary);
      // SQLite counts pages from 1 and makes them 4096 bytes by default, so this is the start of
      // page 5, which the expected message names. prefs has no rows here, so reading it would not
      // show the damage.
      page.seekp(4 * 4096);
      page << std::string(64, '\xff');
    }
    const auto before = Folder(folder);
    // An empty file would start a new save instead of being refused, and the row would test
    // something else.
    ASSERT_GT(before.at("prefs.db").size(), 0u);

    EXPECT_THAT([&] { Prefs::Open(file); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("Cannot use the save file " + file + ": "), HasSubstr(row.fault))));
    const auto after = Folder(folder);
    EXPECT_TRUE(after == before) << FileNames(after);
  }
}

// The library would say only that it cannot make a folder, naming the folder, or that it cannot open or
// write the database.
TEST(Prefs, ASaveWhoseFolderIsAFileOrCannotBeWrittenIsRefusedByNameAndLeftAsItWas) {
  // A save from an earlier run, in its folder.
  const auto savedIn = [](const std::string& folder) {
    Prefs::Open(folder + "/prefs.db");
    Prefs::SetInt("coins", 7);
    Prefs::Save();
    // Closing brings the save from the write-ahead log into prefs.db, and lets go of the file
    // before the row makes it or its folder unwritable.
    Prefs::Close();
  };
  const auto fileAt = [](const std::string& path) { std::ofstream(path) << "notes"; };
  struct Case {
    const char* name;
    std::function<void(const std::string& root)> stage;
    std::string folder;  // of the save, under the row's root
    std::string locked;  // what is then made unwritable, if anything
    std::string fault;   // with `root` for the row's root
  };
  const Case cases[] = {
      {"the folder is a file", [&](const std::string& root) { fileAt(root + "/game"); }, "game", "",
       "its folder root/game is a file"},
      {"a parent is a file", [&](const std::string& root) { fileAt(root + "/data"); }, "data/game", "",
       "its folder root/data/game cannot be made: root/data is a file"},
      // Only these need the immutable flag where the tests run as root.
      {"a save in a folder that cannot be written", [&](const std::string& root) { savedIn(root + "/game"); },
       "game", "game", "its folder root/game cannot be written"},
      {"no save in a folder that cannot be written",
       [](const std::string& root) { fs::create_directory(root + "/game"); }, "game", "game",
       "its folder root/game cannot be written"},
      {"a folder that cannot be made", [](const std::string&) {}, "game", ".",
       "its folder root/game cannot be made: root cannot be written"},
      {"a save that cannot be written", [&](const std::string& root) { savedIn(root + "/game"); }, "game",
       "game/prefs.db", "it cannot be written"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string root = test::TempPath(row.name);
    fs::create_directories(root);
    row.stage(root);
    std::optional<test::Unwritable> locked;
    if (!row.locked.empty()) {
      // The lock comes after the stage, which still has to write. If it cannot be had, GTEST_SKIP
      // leaves the whole test, not just this row, so the rows that need no lock stand first.
      locked.emplace(fs::path(root) / row.locked);
      if (!locked->held()) GTEST_SKIP() << "A folder cannot be made unwritable here: " << locked->why();
    }
    const auto before = Folder(root);
    const std::string file = root + "/" + row.folder + "/prefs.db";
    std::string fault = row.fault;
    // The search goes on after the inserted path, which may itself contain "root". With /t as the
    // root, "root/data/game cannot be made: root/data is a file" becomes "/t/data/game cannot be
    // made: /t/data is a file".
    for (size_t at = fault.find("root"); at != std::string::npos; at = fault.find("root", at + root.size()))
      fault.replace(at, 4, root);

    EXPECT_THAT([&] { Prefs::Open(file); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                "Cannot use the save file " + file + ": " + fault)));
    const auto after = Folder(root);
    EXPECT_TRUE(after == before) << FileNames(after);
  }
}

TEST(Prefs, AMissingOrEmptyFileOrATablelessDatabaseStartsANewSave) {
  const std::string missing = test::TempPath("new folder/prefs.db");
  const std::string empty = test::TempPath("empty.db");
  const std::string tableless = test::TempPath("tableless.db");
  // The braces make a temporary that creates the file with no bytes and closes it; in parentheses
  // this would declare a variable named empty.
  std::ofstream{empty};
  MakeDatabase(tableless, "PRAGMA user_version = 3");
  ASSERT_GT(fs::file_size(tableless), 0u);
  for (const std::string& file : {missing, empty, tableless}) {
    SCOPED_TRACE(file);
    Prefs::Open(file);
    EXPECT_FALSE(Prefs::HasKey("coins"));
    Prefs::SetInt("coins", 5);
    Prefs::Save();
    // Opening again drops the values in memory, so the 5 has to come from the file.
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    Prefs::DeleteAll();
  }
}

TEST(Prefs, ClosingLeavesTheSavedValuesInTheFileAlone) {
  const std::string file = test::TempPath("data/prefs.db");
  Prefs::Open(file);
  Prefs::SetString("name", "rider");
  Prefs::Save();
  Prefs::SetInt("unsaved", 1);
  ASSERT_GT(fs::file_size(file + "-wal"), 0u) << "the write-ahead log holds the save until closed";

  Prefs::Close();
  EXPECT_TRUE(!fs::exists(file + "-wal") || fs::file_size(file + "-wal") == 0);
  EXPECT_EQ(Prefs::GetInt("unsaved"), 1) << "closing keeps the values in memory";
  Prefs::Save();  // with no file, nothing to write to
  Prefs::Close();

  const std::string copy = test::TempPath("copy/prefs.db");
  fs::create_directories(fs::path(copy).parent_path());
  // The main file is copied without its log, so the name is in the copy only if closing moved it
  // there. `unsaved` must be missing, as it was set after the one Save that had a file.
  fs::copy_file(file, copy);
  Prefs::Open(copy);
  EXPECT_EQ(Prefs::GetString("name"), "rider");
  EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST(Prefs, EverySaveThatFailsIsLoggedWithTheFilesName) {
  const std::string file = test::TempPath("prefs.db");
  // The size limit and the ignored signal hold for a whole process, so a child takes them on and
  // the other tests are spared.
  test::InChildProcess([&] {
    Prefs::Open(file);
    Prefs::SetInt("coins", 1);
    Prefs::Save();
    Prefs::Close();
    Prefs::Open(file);

    // As on a full disk: no file may grow.
    std::signal(SIGXFSZ, SIG_IGN);
    // Left at its default, the signal would end the process; ignored, it lets the write fail with
    // an error that Save can log. Lowering the soft limit alone allows the old one to be restored
    // below.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("coins", 2);
    Prefs::Save();
    // Nothing new was set, but the failed change is still waiting, so this attempt fails and is
    // logged as well.
    Prefs::Save();
    const auto errors = test::TakeErrors();
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("Cannot use the save file " + file + ": "),
                                             HasSubstr("Cannot use the save file " + file + ": ")));

    setrlimit(RLIMIT_FSIZE, &limit);
    Prefs::Save();
    EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
    Prefs::Close();
    // The file is closed, so this clears memory alone. The 2 read next must come from the file,
    // where the Save after the limit was lifted put it without another SetInt.
    Prefs::DeleteAll();
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
  });
}

}  // namespace
}  // namespace engine
