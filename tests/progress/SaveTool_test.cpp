/*
 * Checks the tool that dumps, reads and changes a save from outside the game, first by direct
 * calls and then, where the build names a command-line binary, through a shell. The tests prepare
 * a path with the game's own store, with raw SQLite or with plain bytes, run commands on it and
 * compare exit codes, both output texts and the bytes of the file. The save's folder does not
 * exist at first, so a test can tell which command creates it.
 */
#include "CommandRun.h"
#include "ProgressFixture.h"
#include "platform/SettingsStore.h"
#include "progress/SaveTool.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sqlite3.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace sl::test {
namespace {

// Binary mode keeps the bytes as they are, so two reads can be compared to show that a file did
// not change. A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveToolTest : public ::testing::Test {
  protected:
    int dump() {
        return run([&] { return SaveTool::dump(save, out, err); });
    }
    int get(std::string_view key) {
        return run([&] { return SaveTool::get(save, key, out, err); });
    }
    // Without a kind the choice is left to the tool, which stores a new key such as db_gold as an
    // int.
    int set(std::string_view key, std::string_view value, std::optional<SettingsStore::Kind> kind = {}) {
        return run([&] { return SaveTool::set(save, key, value, kind, out, err); });
    }
    // Both streams are emptied before the command, so out and err hold the text of the latest
    // command alone.
    template <typename F>
    int run(F command) {
        out.str("");
        err.str("");
        return command();
    }

    TempDir dir;
    // The player folder is not created here, so its presence later shows that something wrote a
    // save.
    std::filesystem::path save = dir.path() / "player" / "save.db";
    std::ostringstream out, err;
};

TEST_F(SaveToolTest, DumpListsEveryValueSortedWithItsKindAndEscapedText) {
    {
        // The block ends the store's life before the dump, so the tool finds a save that is no
        // longer in use.
        auto store = SettingsStore::open(save);
        store->setInt("db_gold", -30);
        store->setString("DB_language", "German");
        store->setString("note", "a\tb\nc\\d");
        // 0.1f is not exactly 0.1, yet the tool has to print the short text and no trailing digits
        // of the float.
        store->setFloat("volume", 0.1f);
        store->setString("tab\tkey", "");
    }
    EXPECT_EQ(dump(), SaveTool::kOk);
    // Keys sort by character code, so the capital D comes before the small d. Tabs, line breaks
    // and backslashes are escaped in keys and values, which keeps one entry per line with three
    // tab-separated fields, the last one empty for an empty string.
    EXPECT_EQ(out.str(), "DB_language\tstring\tGerman\n"
                         "db_gold\tint\t-30\n"
                         "note\tstring\ta\\tb\\nc\\\\d\n"
                         "tab\\tkey\tstring\t\n"
                         "volume\tfloat\t0.1\n");
    // Unlike dump, get prints the value raw, with its real tab and line break.
    EXPECT_EQ(get("note"), SaveTool::kOk);
    EXPECT_EQ(out.str(), "a\tb\nc\\d\n");
    EXPECT_EQ(get("volume"), SaveTool::kOk);
    EXPECT_EQ(out.str(), "0.1\n");
    // An absent key has an exit code of its own and prints not even a line break, so a script can
    // tell it from an empty value.
    EXPECT_EQ(get("missing"), SaveTool::kAbsent);
    EXPECT_EQ(out.str(), "");
}

TEST_F(SaveToolTest, OnlySetCreatesASave) {
    // A save that does not exist counts as an empty one: dump succeeds without a line, and get
    // reports the key as absent.
    EXPECT_EQ(dump(), SaveTool::kOk);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(get("db_gold"), SaveTool::kAbsent);
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_FALSE(std::filesystem::exists(save.parent_path()));

    // A value that does not parse creates nothing either.
    EXPECT_EQ(set("db_gold", "lots"), SaveTool::kBadValue);
    EXPECT_FALSE(std::filesystem::exists(save));

    EXPECT_EQ(set("db_gold", "120"), SaveTool::kOk);
    EXPECT_EQ(get("db_gold"), SaveTool::kOk);
    EXPECT_EQ(out.str(), "120\n");
    // The new file has mode 0600: its owner may read and write it, group and others have no
    // rights.
    EXPECT_EQ(std::filesystem::status(save).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SaveToolTest, SetKeepsTheKindAKeyHasAndRefusesValuesOfAnotherKind) {
    EXPECT_EQ(set("DB_language", "English", SettingsStore::Kind::String), SaveTool::kOk);
    EXPECT_EQ(set("volume", "0.5", SettingsStore::Kind::Float), SaveTool::kOk);
    EXPECT_EQ(set("db_gold", "7"), SaveTool::kOk);

    // An existing key keeps its kind, whatever --kind says.
    EXPECT_EQ(set("DB_language", "42", SettingsStore::Kind::Int), SaveTool::kOk);
    // The command succeeds, but a note on the error stream tells the user that the requested kind
    // was not used.
    EXPECT_NE(err.str().find("keeps"), std::string::npos);
    // 8 is asked for as a string but also parses as an int, so it is written under the kind the
    // key already has.
    EXPECT_EQ(set("db_gold", "8", SettingsStore::Kind::String), SaveTool::kOk);

    struct Bad {
        const char* key;
        const char* value;
    };
    // The whole text must fit the kind of the key. 2147483648 is one more than the largest 32-bit
    // int, a leading space or plus sign is refused, and 1e99 is far beyond the largest float,
    // about 3.4e38. nan and inf are refused although a float could hold them.
    for (const Bad& bad : {Bad{"db_gold", "1.5"}, Bad{"db_gold", "2147483648"}, Bad{"db_gold", " 3"},
                           Bad{"db_gold", ""}, Bad{"db_gold", "+3"}, Bad{"volume", "fast"},
                           Bad{"volume", "nan"}, Bad{"volume", "inf"}, Bad{"volume", "1e99"}}) {
        EXPECT_EQ(set(bad.key, bad.value), SaveTool::kBadValue) << bad.key << "=" << bad.value;
        EXPECT_NE(err.str().find("nothing was written"), std::string::npos);
    }
    // The dump still shows the 8 and the 0.5 set before the loop, so none of the refused values
    // got through.
    EXPECT_EQ(dump(), SaveTool::kOk);
    EXPECT_EQ(out.str(), "DB_language\tstring\t42\n"
                         "db_gold\tint\t8\n"
                         "volume\tfloat\t0.5\n");
    // The smallest 32-bit int is still accepted, so the limit lies at the edge of the type and not
    // before it.
    EXPECT_EQ(set("db_gold", "-2147483648"), SaveTool::kOk);
    EXPECT_EQ(set("new", "-0.25", SettingsStore::Kind::Float), SaveTool::kOk);
    EXPECT_EQ(get("new"), SaveTool::kOk);
    EXPECT_EQ(out.str(), "-0.25\n");
}

TEST_F(SaveToolTest, AFileThatIsNotASaveIsReportedAndLeftUntouched) {
    std::filesystem::create_directories(save.parent_path());
    const std::string text = "this is my shopping list\nmilk\n";
    { std::ofstream(save, std::ios::binary) << text; }
    // A file with other contents is an error, where a file that does not exist was merely empty.
    EXPECT_EQ(dump(), SaveTool::kNoSave);
    EXPECT_NE(err.str().find(save.string()), std::string::npos) << err.str();
    EXPECT_EQ(get("db_gold"), SaveTool::kNoSave);
    EXPECT_EQ(set("db_gold", "5"), SaveTool::kNoSave);
    EXPECT_NE(err.str().find("untouched"), std::string::npos) << err.str();
    EXPECT_EQ(readFile(save), text);
    // The folder holds the one file, so the failed commands left no journal or temporary file
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.parent_path()), {}), 1);

    // A folder in the save's place.
    std::filesystem::remove(save);
    std::filesystem::create_directories(save);
    EXPECT_EQ(dump(), SaveTool::kNoSave);
    EXPECT_EQ(set("db_gold", "5"), SaveTool::kNoSave);
}

TEST_F(SaveToolTest, AnotherProgramsDatabaseIsNotASaveEither) {
    std::filesystem::create_directories(save.parent_path());
    // A database with a "settings" table of its own shape.
    sqlite3* foreign = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &foreign), SQLITE_OK);
    // This is a valid SQLite file with a table of the expected name, so neither the file format
    // nor the table name may be enough to pass as a save.
    ASSERT_EQ(sqlite3_exec(foreign, "CREATE TABLE settings(name, v); INSERT INTO settings VALUES('a', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(foreign);
    // Read after the close, when SQLite has finished with the file, so a later difference would
    // come from the tool.
    const std::string before = readFile(save);
    EXPECT_EQ(dump(), SaveTool::kNoSave);
    EXPECT_EQ(set("db_gold", "5"), SaveTool::kNoSave);
    EXPECT_NE(err.str().find("not a Sugarlane save"), std::string::npos) << err.str();
    EXPECT_EQ(readFile(save), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.parent_path()), {}), 1);
}

// A child that writes through the game's store and is killed before it closes it, so the values
// live in the write-ahead log only; with table = false it is killed before the first table exists.
void killWhileWriting(const std::filesystem::path& save, bool table) {
    // The writing runs in a child process, because SIGKILL ends a process at once and would take
    // the tests with it.
    pid_t child = ::fork();
    // A failed fork gives -1. The assertion leaves this helper but not the test that called it.
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (table) {
            auto store = SettingsStore::open(save);
            store->setInt("db_gold", 75);
        } else {
            // SQLite creates a missing database file but not the folder it lies in.
            std::filesystem::create_directories(save.parent_path());
            sqlite3* db = nullptr;
            sqlite3_open(save.c_str(), &db);
            // The connection is not closed, so the kill finds a database that is open and has no
            // table.
            sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        }
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    // Waiting makes sure the child is gone before the caller opens the save, and clears its
    // process entry.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

TEST_F(SaveToolTest, ASaveLeftByAKilledGameIsReadAsItWas) {
    // Killed while the new save was first written: a database with no table yet is a new save.
    killWhileWriting(save, false);
    EXPECT_EQ(dump(), SaveTool::kOk) << err.str();
    EXPECT_EQ(out.str(), "");
    // The first set completes the unfinished database, and the value can be read back from it.
    EXPECT_EQ(set("db_gold", "5"), SaveTool::kOk) << err.str();
    EXPECT_EQ(get("db_gold"), SaveTool::kOk);
    EXPECT_EQ(out.str(), "5\n");

    // Killed with its last values still in the write-ahead log beside the file.
    std::filesystem::remove_all(save.parent_path());
    // The folder was removed together with anything the first child left, so the 75 below can come
    // from this run alone.
    killWhileWriting(save, true);
    EXPECT_EQ(dump(), SaveTool::kOk) << err.str();
    EXPECT_EQ(out.str(), "db_gold\tint\t75\n");
}

#ifdef SUGARLANE_CLI_BINARY
// The installed command: exit codes, output and the untouched file, through the real command line.
class SaveCommandTest : public SaveToolTest {
  protected:
    // Runs the binary through a shell with logging off, so that log lines do not mix with the
    // texts compared here. The error stream goes to a file directly in dir, outside the save's
    // folder, and is read once the command has ended.
    int cli(const std::string& args) {
        const std::string command = std::string("'") + SUGARLANE_CLI_BINARY + "' --log-level off " + args +
                                    " 2>'" + (dir.path() / "stderr").string() + "'";
        CommandRun run = runCommand(command);
        stdoutText = std::move(run.out);
        stderrText = readFile(dir.path() / "stderr");
        return run.status;
    }
    // The quotes keep a path with spaces as one argument in the shell.
    std::string savePath() const { return "'" + save.string() + "'"; }

    std::string stdoutText, stderrText;
};

TEST_F(SaveCommandTest, DumpGetAndSetThroughTheCommandLine) {
    // The codes are written as numbers since scripts see them that way: 0 is done, 1 an absent
    // key, 2 a bad value or bad arguments, 3 a file that is no save.
    EXPECT_EQ(cli("save --save " + savePath() + " get db_gold"), 1);
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_EQ(cli("save --save " + savePath() + " set db_gold 12x"), 2);
    EXPECT_FALSE(std::filesystem::exists(save));

    EXPECT_EQ(cli("save --save " + savePath() + " set db_gold 250"), 0);
    EXPECT_EQ(cli("save --save " + savePath() + " set DB_language 'Simplified Chinese' --kind string"), 0);
    // The save flag also works after the command, and a negative value after "--".
    EXPECT_EQ(cli("save set FB_LevelLose3 --save " + savePath() + " -- -4"), 0) << stderrText;
    EXPECT_EQ(cli("save --save " + savePath() + " dump"), 0);
    EXPECT_EQ(stdoutText, "DB_language\tstring\tSimplified Chinese\n"
                          "FB_LevelLose3\tint\t-4\n"
                          "db_gold\tint\t250\n");
    EXPECT_EQ(cli("save --save " + savePath() + " get db_gold"), 0);
    EXPECT_EQ(stdoutText, "250\n");
    // An unknown kind and a save command without an action both count as bad arguments.
    EXPECT_EQ(cli("save --save " + savePath() + " set db_gold 1 --kind bogus"), 2);
    EXPECT_EQ(cli("save --save " + savePath()), 2);
}

TEST_F(SaveCommandTest, ADamagedSaveEndsEveryCommandWithItsNameAndIsKept) {
    {
        auto store = SettingsStore::open(save);
        // 40 values of 400 characters make 16,000 bytes, more than fit in one database page of the
        // usual 4,096 bytes.
        for (int i = 0; i < 40; ++i)
            store->setString("Leaderboard_" + std::to_string(i), std::string(400, 'x'));
    }
    const std::string whole = readFile(save);
    // Cutting 1,000 bytes off the end leaves the SQLite header at the start intact, so the file
    // still looks like a database until its contents are read.
    const std::string damaged = whole.substr(0, whole.size() - 1000);
    { std::ofstream(save, std::ios::binary | std::ios::trunc) << damaged; }

    struct Case {
        std::string args;
        int code;
    };
    // The game's load and play commands open the same save. They end with 1 where the save command
    // has its own code, but must also name the file and leave it as it is.
    for (const Case& c :
         {Case{"save --save " + savePath() + " dump", SaveTool::kNoSave},
          Case{"save --save " + savePath() + " get db_gold", SaveTool::kNoSave},
          Case{"save --save " + savePath() + " set db_gold 5", SaveTool::kNoSave},
          Case{"load --level 1 --save " + savePath(), 1}, Case{"play --level 1 --save " + savePath(), 1}}) {
        EXPECT_EQ(cli(c.args), c.code) << c.args << "\n" << stderrText;
        EXPECT_NE(stderrText.find(save.string()), std::string::npos) << c.args << "\n" << stderrText;
        EXPECT_EQ(stdoutText, "") << c.args;
        // Comparing with the damaged bytes shows that no command repaired, replaced or emptied the
        // save.
        EXPECT_EQ(readFile(save), damaged) << c.args;
    }
}

TEST_F(SaveCommandTest, ANonSaveFileIsReportedWithItsNameAndKept) {
    std::filesystem::create_directories(save.parent_path());
    { std::ofstream(save, std::ios::binary) << "not a save"; }
    // Even set, which may create a save, does not overwrite a file that is something else.
    EXPECT_EQ(cli("save --save " + savePath() + " set db_gold 5"), 3);
    EXPECT_NE(stderrText.find(save.string()), std::string::npos) << stderrText;
    EXPECT_EQ(cli("save --save " + savePath() + " dump"), 3);
    EXPECT_EQ(readFile(save), "not a save");
}
#endif

} // namespace
} // namespace sl::test
