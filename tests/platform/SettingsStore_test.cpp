/*
 * Exercises a key-value store kept in an SQLite file, along with the error texts that go with it.
 * Value and transaction tests run on an in-memory store, while tests about files, kills and damage
 * use a fixture that gives each one its own folder. Crash tests fork a child that opens the store,
 * writes and kills itself, and the parent then reopens the same file to see what lasted. Refusal
 * tests put a foreign or broken file at the save's path, expect a DataError from opening it, and
 * compare the file's bytes before and after.
 */
#include "platform/DataError.h"
#include "platform/SettingsStore.h"
#include "platform/StoreFailure.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sl {
namespace {

// Gives each test a save path in a folder of its own. Neither the file nor its folder exists when
// a test body starts, so a test that writes a file there itself must create the parent folder
// first, while the others leave that to SettingsStore::open.
class SettingsStoreFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps parallel runs of the tests apart, and the test's name keeps the
        // tests of one process apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("sugarlane-store-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left a folder under the same name, and an old
        // save in it would change what the test reads.
        std::filesystem::remove_all(dir_);
        path_ = dir_ / "nested" / "save.db";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::filesystem::path path_;
};

TEST(SettingsStore, ReadsReturnTheDefaultForAbsentKeysAndForOtherKinds) {
    auto store = SettingsStore::openInMemory();
    EXPECT_EQ(store->getInt("Gold", 7), 7);
    store->setInt("Gold", 120);
    store->setString("DB_language", "German");
    store->setFloat("Volume", 0.25f);

    EXPECT_EQ(store->getInt("Gold", 0), 120);
    EXPECT_EQ(store->getString("DB_language", ""), "German");
    EXPECT_FLOAT_EQ(store->getFloat("Volume", 1.0f), 0.25f);
    // A key read as another kind than it holds gives the default, never a converted value.
    EXPECT_EQ(store->getString("Gold", "none"), "none");
    // The default -1 differs from anything stored, so a result of -1 can only be the default.
    EXPECT_EQ(store->getInt("DB_language", -1), -1);
    EXPECT_FLOAT_EQ(store->getFloat("Gold", 2.5f), 2.5f);

    // Writing another kind replaces the value and its kind.
    store->setString("Gold", "lots");
    // The integer 120 stored earlier must be gone: the key now holds text, so an integer read
    // falls back to -3.
    EXPECT_EQ(store->getInt("Gold", -3), -3);
    EXPECT_EQ(store->getString("Gold", ""), "lots");
}

TEST(SettingsStore, KeepsExtremeValuesAndAwkwardText) {
    auto store = SettingsStore::openInMemory();
    store->setInt("min", INT32_MIN);
    store->setInt("max", INT32_MAX);
    // The nul is appended as a single character because a string literal with a nul inside would
    // end there when converted. The text checks that the store keeps lengths and does not stop at
    // the first nul.
    const std::string awkward = std::string("tab\tline\nquote' nul") + '\0' + "end";
    store->setString("awkward", awkward);
    EXPECT_EQ(store->getInt("min", 0), INT32_MIN);
    EXPECT_EQ(store->getInt("max", 0), INT32_MAX);
    EXPECT_EQ(store->getString("awkward", ""), awkward);
    EXPECT_TRUE(store->hasKey("min"));
    store->deleteKey("min");
    EXPECT_FALSE(store->hasKey("min"));
}

// The group overwrites one key, adds another and deletes a third before it throws, so undoing it
// has to cover each of these three kinds of change. The exception must also reach the caller of
// transaction with its type intact.
TEST(SettingsStore, AGroupOfWritesThatThrowsMidwayChangesNothing) {
    auto store = SettingsStore::openInMemory();
    store->setInt("db_gold", 100);
    store->setString("note", "kept");
    EXPECT_THROW(store->transaction([&] {
        store->setInt("db_gold", 40);
        store->setInt("skill_spoon", 3);
        store->deleteKey("note");
        throw std::runtime_error("the booster cannot be added");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->getInt("db_gold", 0), 100);
    EXPECT_FALSE(store->hasKey("skill_spoon"));
    EXPECT_EQ(store->getString("note", ""), "kept");

    // Writes after a failed group are saved as usual.
    store->setInt("db_gold", 90);
    EXPECT_EQ(store->getInt("db_gold", 0), 90);
}

TEST(SettingsStore, NestedGroupsTakeBackOnlyWhatFailed) {
    auto store = SettingsStore::openInMemory();
    // The inner exception is caught inside the outer group, so the outer one goes on and commits.
    // Only the key written by the inner group may be missing afterwards, which needs a rollback
    // point per level and not one for the whole group.
    store->transaction([&] {
        store->setInt("outer_before", 1);
        try {
            store->transaction([&] {
                store->setInt("inner", 2);
                throw std::runtime_error("inner fails");
            });
        } catch (const std::runtime_error&) {
        }
        store->setInt("outer_after", 3);
    });
    EXPECT_EQ(store->getInt("outer_before", 0), 1);
    EXPECT_FALSE(store->hasKey("inner"));
    EXPECT_EQ(store->getInt("outer_after", 0), 3);

    // An inner group that was committed still goes when the outer one fails.
    EXPECT_THROW(store->transaction([&] {
        // The inner group returns normally here, so its write is undone only because the enclosing
        // group throws after it.
        store->transaction([&] { store->setInt("inner", 5); });
        throw std::runtime_error("outer fails");
    }),
                 std::runtime_error);
    EXPECT_FALSE(store->hasKey("inner"));
}

TEST_F(SettingsStoreFile, SurvivesReopeningAndIsPrivateToThePlayer) {
    {
        // The inner scope closes the store before the file is examined, so the second open reads
        // what was saved and not what a live connection still holds.
        auto store = SettingsStore::open(path_);
        store->setInt("LevelMax", 12);
    }
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions: 0600 lets the owner read and
    // write and gives group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    auto again = SettingsStore::open(path_);
    EXPECT_EQ(again->getInt("LevelMax", 0), 12);
}

// SIGKILL cannot be caught, so the child runs no destructor and never closes its store. Whatever
// the parent reads back must have been handed to the system by the time each setter returned.
TEST_F(SettingsStoreFile, AWriteSurvivesAKillRightAfterItReturns) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SettingsStore::open(path_);
        store->setInt("Gold", 4242);
        store->setString("DB_language", "Korean");
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Shows that the child ended by a signal and not by reaching an exit call, so the reads below
    // really follow a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    auto store = SettingsStore::open(path_);
    EXPECT_EQ(store->getInt("Gold", 0), 4242);
    EXPECT_EQ(store->getString("DB_language", ""), "Korean");
}

TEST_F(SettingsStoreFile, AKillInsideAGroupOfWritesLeavesNoneOfThem) {
    // The temporary store is destroyed at the end of this statement, before the fork. An SQLite
    // connection must not be carried over into a child process.
    SettingsStore::open(path_)->setInt("db_gold", 100);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SettingsStore::open(path_);
        // This group commits before the next one starts, so it has to survive the kill. It
        // separates losing the open group from losing everything the child wrote.
        store->transaction([&] { store->setInt("skill_brush", 2); });
        // The kill comes from inside the callback, so the group never reaches its commit. The
        // parent must find db_gold back at 100, not 10, and no skill_spoon at all.
        store->transaction([&] {
            store->setInt("db_gold", 10);
            store->setInt("skill_spoon", 5);
            ::kill(::getpid(), SIGKILL);
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto store = SettingsStore::open(path_);
    EXPECT_EQ(store->getInt("skill_brush", 0), 2);
    EXPECT_EQ(store->getInt("db_gold", 0), 100);
    EXPECT_FALSE(store->hasKey("skill_spoon"));
}

// What a kill leaves when it lands while a new save is first written: the file created, possibly
// switched to WAL, but no table yet.
void leaveAnUnfinishedSave(const std::filesystem::path& file, bool switchedToWal) {
    // SQLite creates a missing file but not a missing folder, and this helper bypasses
    // SettingsStore, so the folder has to be made here.
    std::filesystem::create_directories(file.parent_path());
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        if (switchedToWal)
            sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

TEST_F(SettingsStoreFile, ASaveWhoseFirstWriteWasCutShortIsTakenAsANewSave) {
    for (bool switchedToWal : {false, true}) {
        // Each round needs a fresh folder, since the first one leaves a finished save with db_gold
        // in it.
        std::filesystem::remove_all(dir_);
        leaveAnUnfinishedSave(path_, switchedToWal);
        {
            auto store = SettingsStore::open(path_);
            // Opening must succeed with no entries, and the write and second open after it show
            // that the save then works like one created normally.
            EXPECT_TRUE(store->entries().empty());
            store->setInt("db_gold", 30);
        }
        EXPECT_EQ(SettingsStore::open(path_)->getInt("db_gold", 0), 30) << "WAL: " << switchedToWal;
    }
}

TEST_F(SettingsStoreFile, AFileThatIsNotASaveIsReportedAndLeftUntouched) {
    std::filesystem::create_directories(path_.parent_path());
    const std::string content = "these are my notes, not a save\n";
    std::ofstream(path_) << content;

    try {
        SettingsStore::open(path_);
        FAIL() << "opening a text file as a save must fail";
    } catch (const DataError& e) {
        // The message has to name the file, so that whoever reads it knows which one was refused.
        EXPECT_NE(std::string(e.what()).find(path_.string()), std::string::npos);
    }
    std::ifstream in(path_);
    std::string after((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(after, content);
    // A log file next to the text file would mean that opening had begun to treat it as a database
    // before refusing it.
    EXPECT_FALSE(std::filesystem::exists(path_.string() + "-wal"));
}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Damages a healthy save in two ways and expects the same treatment for both: a DataError of the
// type Damaged, a message with the path and the word "damaged", and a file left byte for byte as
// it was.
TEST_F(SettingsStoreFile, ADamagedSaveIsRefusedAndLeftUntouched) {
    {
        auto store = SettingsStore::open(path_);
        // Forty values of 400 characters make 16,000 bytes of text, enough to spread the save over
        // several 4096-byte blocks. The scope closes the store before the file is copied.
        for (int i = 0; i < 40; ++i)
            store->setString("Leaderboard_" + std::to_string(i), std::string(400, 'x'));
    }
    const std::string whole = fileBytes(path_);
    // The overwrite below starts in the third block, so the file must be longer than 3 × 4096 =
    // 12,288 bytes for it to land inside.
    ASSERT_GT(whole.size(), 3u * 4096);
    // Cut short inside its last page, and a page in the middle overwritten.
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string scribbled = whole;
    // Overwrites bytes 8292 to 8591, which stay within the third 4096-byte block. The file keeps
    // its length, so a check of the size alone would not notice the change.
    std::fill_n(scribbled.begin() + 2 * 4096 + 100, 300, '\x7f');
    for (const Damage& damage :
         {Damage{"cut short", whole.substr(0, whole.size() - 1000)}, Damage{"scribbled page", scribbled}}) {
        { std::ofstream(path_, std::ios::binary | std::ios::trunc) << damage.bytes; }
        try {
            SettingsStore::open(path_);
            ADD_FAILURE() << damage.what << ": a damaged save must be refused";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(path_.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
            // The catch takes the base type, so the cast is what shows that the thrown object is a
            // Damaged one and not some other DataError.
            EXPECT_NE(dynamic_cast<const SettingsStore::Damaged*>(&e), nullptr)
                << damage.what << ": the window offers a fresh start for a damaged save only";
        }
        EXPECT_EQ(fileBytes(path_), damage.bytes) << damage.what;
        EXPECT_FALSE(std::filesystem::exists(path_.string() + "-wal")) << damage.what;
    }
}

// The time is passed in, so the expected name is fixed. The save and its log must move together
// under matching names, because a log left at the old path would sit beside the next save created
// there.
TEST_F(SettingsStoreFile, ASaveSetAsideKeepsEveryByteUnderADatedNameAndNeverOverwritesOne) {
    std::filesystem::create_directories(path_.parent_path());
    { std::ofstream(path_, std::ios::binary) << "first"; }
    { std::ofstream(path_.string() + "-wal", std::ios::binary) << "its log"; }
    const std::int64_t noon = 1'798'891'200; // 2027-01-02 12:00:00 UTC
    const std::filesystem::path first = SettingsStore::setAside(path_, noon);
    EXPECT_EQ(first.string(), path_.string() + ".damaged-2027-01-02-120000");
    EXPECT_EQ(fileBytes(first), "first");
    EXPECT_EQ(fileBytes(first.string() + "-wal"), "its log");
    EXPECT_FALSE(std::filesystem::exists(path_));
    EXPECT_FALSE(std::filesystem::exists(path_.string() + "-wal"));

    { std::ofstream(path_, std::ios::binary) << "second"; }
    // The same second gives the same dated name, which is already taken, so the new file gets "-2"
    // at the end and the earlier one keeps its bytes.
    const std::filesystem::path second = SettingsStore::setAside(path_, noon);
    EXPECT_EQ(second.string(), first.string() + "-2");
    EXPECT_EQ(fileBytes(second), "second");
    EXPECT_EQ(fileBytes(first), "first") << "a save set aside before stays as it was";
}

// What SettingsStore::open says in a child that cannot write in the save's folder (a child that
// runs as "nobody" when the tests run as root, since root writes anywhere); "" when it opened.
std::string openWithoutWriting(const std::filesystem::path& save) {
    // Opens the save in a forked child and brings the error text back through a pipe. A child is
    // needed because giving up root cannot be undone in the test process itself.
    const auto folder = save.parent_path();
    const bool root = ::geteuid() == 0;
    if (root && std::filesystem::exists(save)) {
        // The save is handed to the child's user, so that the folder is what refuses the write and
        // not the ownership of the file.
        EXPECT_EQ(::chown(save.c_str(), 65534, 65534), 0);
    }
    // Read and execute still let the child look up and open files in the folder, but without write
    // permission it can create none there, such as a log beside the save.
    if (!root)
        std::filesystem::permissions(folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The group must change first: after setuid the process is no longer root and may not
        // switch its group. Exit code 3 marks a failure here, which the parent's status check
        // reports.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        std::string message;
        try {
            SettingsStore::open(save);
        } catch (const DataError& e) {
            message = e.what();
        }
        // A short or failed write ends the child with code 4, so a truncated message is not
        // mistaken for the real one.
        const bool sent =
            ::write(pipeEnds[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(pipeEnds[1]);
    std::string message;
    char chunk[256];
    // The loop ends when read returns 0, which needs every write end closed. The parent has just
    // closed its own copy, and the child's goes when it exits.
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        message.append(chunk, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Gives the folder its permissions back, or the next round could not write a save there and
    // TearDown could not remove the files.
    if (!root)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return message;
}

TEST_F(SettingsStoreFile, AFolderThatCannotBeWrittenIsReportedAsSuchNotAsAForeignFile) {
    std::filesystem::create_directories(path_.parent_path());
    // No save yet, then a save made before the folder became read-only.
    for (bool saveThere : {false, true}) {
        if (saveThere)
            SettingsStore::open(path_)->setInt("db_gold", 40);
        // In the first round there is no file, so this is an empty string, and the comparison
        // after the attempt still holds if nothing was written.
        const std::string before = fileBytes(path_);
        const std::string message = openWithoutWriting(path_);
        EXPECT_NE(message.find(path_.string()), std::string::npos) << message;
        EXPECT_NE(message.find("cannot be written"), std::string::npos) << message;
        EXPECT_EQ(message.find("not a Sugarlane save"), std::string::npos) << message;
        EXPECT_EQ(fileBytes(path_), before);
    }
    // The folder is writable again by now, so the save made in the second round must open and
    // still hold its value.
    EXPECT_EQ(SettingsStore::open(path_)->getInt("db_gold", 0), 40);
}

TEST(StoreFailure, NamesWhatReallyWentWrong) {
    struct Case {
        int code;
        int systemError;
        const char* start;
    };
    // The table pairs an SQLite result code with a system error number, since the code alone may
    // not name the cause: SQLITE_IOERR_WRITE with ENOSPC counts as a full disk, while
    // SQLITE_IOERR_READ with EIO is a plain read or write failure.
    for (const Case& c :
         {Case{SQLITE_FULL, 0, "the disk is full"}, Case{SQLITE_IOERR_WRITE, ENOSPC, "the disk is full"},
          Case{SQLITE_CANTOPEN, EACCES, "the save or its folder cannot be written"},
          Case{SQLITE_CANTOPEN, EROFS, "the save or its folder cannot be written"},
          Case{SQLITE_READONLY, 0, "the save or its folder cannot be written"},
          Case{SQLITE_IOERR_READ, EIO, "the save cannot be read or written"},
          Case{SQLITE_CORRUPT, 0, "the save is damaged"}, Case{SQLITE_NOTADB, 0, "not a Sugarlane save"},
          Case{SQLITE_BUSY, 0, "the save is in use"},
          // A system error left over from an earlier failure says nothing here.
          Case{SQLITE_NOTADB, ENOSPC, "not a Sugarlane save"}}) {
        const std::string text = StoreFailure::describe(c.code, c.systemError, "sqlite says");
        // A search from the end limited to position 0 matches only at the start, so this tests for
        // a prefix. SQLite's own text must follow somewhere after it.
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << c.code << "/" << c.systemError << ": " << text;
        EXPECT_NE(text.find("sqlite says"), std::string::npos) << text;
    }
    EXPECT_EQ(StoreFailure::describeSystemError(ENOSPC).rfind("the disk is full", 0), 0u);
    EXPECT_EQ(StoreFailure::describeSystemError(EACCES).rfind("the save or its folder cannot be written", 0),
              0u);
}

// The schemas come ever closer to a real save: an unrelated table, a settings table with other
// columns, and one with key, kind and value next to a second table. A table's name alone must not
// be enough to accept the file.
TEST_F(SettingsStoreFile, AnotherProgramsDatabaseIsNotTakenOver) {
    // Other programs' databases, some with a table of the name a save uses.
    for (const char* schema : {"CREATE TABLE contacts (name TEXT)",
                               "CREATE TABLE settings (name TEXT, v); INSERT INTO settings VALUES ('a', 1)",
                               "CREATE TABLE settings (key, kind, value); CREATE TABLE notes (text)"}) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(path_.parent_path());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // Read after the other connection is closed, so the copy holds the finished database and
        // can be compared byte for byte.
        const std::string before = fileBytes(path_);

        try {
            SettingsStore::open(path_);
            ADD_FAILURE() << schema << ": taken as a save";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("not a Sugarlane save"), std::string::npos) << e.what();
        }
        // Not even switched to WAL: the file is exactly as the other program left it.
        EXPECT_EQ(fileBytes(path_), before) << schema;
        EXPECT_FALSE(std::filesystem::exists(path_.string() + "-wal")) << schema;
    }
}

} // namespace
} // namespace sl
