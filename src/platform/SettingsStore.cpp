/*
 * Stores typed values under text keys in one SQLite table, on disk or in memory. open() checks an
 * existing file before writing to it, then creates the table, switches to WAL and prepares the
 * statements that later reads, writes and deletes share. A value is stored with its kind, and a
 * read that asks for another kind gets the fallback. Because the const getters step a shared
 * statement too, each call resets it before it returns. Failed writes throw, and writes in a group
 * are refused once its transaction is gone.
 */
#include "platform/SettingsStore.h"

#include "platform/DataError.h"
#include "platform/Log.h"
#include "platform/SaveFileCheck.h"
#include "platform/StoreFailure.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sl {

namespace {

void bindKey(sqlite3_stmt* stmt, std::string_view key) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call. The
    // length is passed because a view need not end in a zero.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Runs one statement that returns no rows.
int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Closes a file refused as a save without writing to it: a write-ahead log that was already beside
// it is left as it is, not copied into the file.
[[noreturn]] void refuse(sqlite3* db, bool logWasBeside, const std::string& name,
                         const std::string& problem) {
    if (logWasBeside)
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    // The wording decides the type: a problem that starts with kDamaged is thrown as Damaged, any
    // other as a plain DataError.
    if (problem.starts_with(SaveFileCheck::kDamaged))
        throw SettingsStore::Damaged(name, "", problem + "; it was left untouched");
    throw DataError(name, "", problem + "; it was left untouched");
}

} // namespace

std::filesystem::path SettingsStore::setAside(const std::filesystem::path& file, std::int64_t unixTime) {
    const std::time_t time = static_cast<std::time_t>(unixTime);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char stamp[32];
    // In UTC: for save.db and unixTime 0 the new name is save.db.damaged-1970-01-01-000000.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &utc);
    const std::string base = file.string() + ".damaged-" + stamp;
    std::string aside = base;
    std::error_code ec;
    // A taken name gets -2, then -3 and so on. A lone log under that name counts as taken too,
    // because rename() would silently replace it.
    for (int n = 2; std::filesystem::exists(aside, ec) || std::filesystem::exists(aside + "-wal", ec); ++n)
        aside = base + "-" + std::to_string(n);
    // The log first: a save without its log is still a save (older), a log without its save is not.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::string from = file.string() + suffix;
        if (!std::filesystem::exists(from, ec))
            continue;
        // The save itself is renamed last, so a failure at any step leaves it under its old name.
        if (std::rename(from.c_str(), (aside + suffix).c_str()) != 0)
            throw DataError(file.string(), "",
                            "cannot be set aside: " + StoreFailure::describeSystemError(errno));
    }
    return aside;
}

std::filesystem::path SettingsStore::defaultPath() {
    std::filesystem::path base;
    // A variable that is set but empty counts as unset. With only HOME=/home/p the result is
    // /home/p/.local/share/sugarlane/save.db.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = ".";
    return base / "sugarlane" / "save.db";
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw DataError(name, "", "is a folder, not a save");
    // create_directories() also returns false when the folder already exists, so only ec tells a
    // failure apart.
    if (file.has_parent_path() && !std::filesystem::create_directories(file.parent_path(), ec) && ec)
        throw DataError(name, "",
                        "cannot create its folder: " + StoreFailure::describeSystemError(ec.value()));
    // Create the file private to the player before SQLite touches it; its journal files take the
    // same mode.
    const int fd =
        ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    // The descriptor only served to create the file; SQLite opens it by name. For an existing save
    // O_EXCL makes the call fail with EEXIST, which is no error here.
    if (fd >= 0)
        ::close(fd);
    else if (errno != EEXIST)
        throw DataError(name, "", "cannot create the save: " + StoreFailure::describeSystemError(errno));

    // Asked before SQLite opens the file, because SQLite may create this log itself once it reads
    // a database in WAL mode.
    const bool logWasBeside = std::filesystem::exists(name + "-wal", ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open can still return a handle. It carries the error text, so that is read
        // before the handle is closed.
        const std::string why = StoreFailure::describe(db);
        sqlite3_close(db);
        throw DataError(name, "", "cannot be opened: " + why);
    }
    if (auto why = SaveFileCheck::problem(db))
        refuse(db, logWasBeside, name, *why);
    // The store owns db from here on: when a later step throws, its destructor closes the
    // connection.
    std::unique_ptr<SettingsStore> store(new SettingsStore(db, name));
    // This setting lasts only as long as the connection and is made at each open, while WAL mode
    // is recorded in the file.
    if (exec(db, "PRAGMA synchronous=FULL") != SQLITE_OK)
        store->fail("cannot set up durable writes");
    // A new save gets its table before the switch to WAL, in one journalled transaction: a kill at
    // any point leaves either a database without tables (taken as a new save again) or a save.
    store->createTable();
    if (exec(db, "PRAGMA journal_mode=WAL") != SQLITE_OK)
        store->fail("cannot set up durable writes");
    // Must follow createTable(), since SQLite cannot compile a statement for a table that does not
    // exist.
    store->prepare();
    return store;
}

// Uses the same table and statements as a file, without the check or the log. The contents are
// gone when the store is destroyed.
std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw DataError(":memory:", "", "cannot create an in-memory store");
    }
    std::unique_ptr<SettingsStore> store(new SettingsStore(db, ":memory:"));
    store->createTable();
    store->prepare();
    return store;
}

SettingsStore::SettingsStore(sqlite3* db, std::string location) : db_(db), location_(std::move(location)) {}

SettingsStore::~SettingsStore() {
    // The statements go first, because sqlite3_close() refuses to close a connection that still
    // has one.
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
}

// Takes the reason from the connection's latest error, so call it before another SQLite call
// replaces that.
void SettingsStore::fail(const std::string& what) const {
    throw DataError(location_, "", what + ": " + StoreFailure::describe(db_));
}

// Does nothing to a save that already has the table. The value column has no declared type, so
// SQLite keeps integers, floats and text as they were bound.
void SettingsStore::createTable() {
    if (exec(db_,
             "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
             "value NOT NULL) WITHOUT ROWID") != SQLITE_OK)
        fail("cannot create the settings table");
}

void SettingsStore::prepare() {
    auto prep = [this](const char* sql, sqlite3_stmt** out) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK)
            fail(std::string("cannot prepare ") + sql);
    };
    prep("SELECT kind, value FROM settings WHERE key = ?1", &select_);
    // A conflict replaces the kind along with the value, so a key may change its type; it then
    // reads as the fallback through the old type's getter.
    prep("INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
         &upsert_);
    prep("DELETE FROM settings WHERE key = ?1", &remove_);
}

// Leaves select_ on the row when the key holds a value of the asked kind; nullptr otherwise.
sqlite3_stmt* SettingsStore::readValue(std::string_view key, Kind kind) const {
    // SQLite refuses to bind to a statement that is still on a row, so the reset comes first. The
    // caller resets again once it has copied the value out.
    sqlite3_reset(select_);
    bindKey(select_, key);
    if (sqlite3_step(select_) != SQLITE_ROW)
        return nullptr;
    if (sqlite3_column_int(select_, 0) != static_cast<int>(kind))
        return nullptr;
    return select_;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    auto* row = readValue(key, Kind::Int);
    int value = row ? sqlite3_column_int(row, 1) : fallback;
    sqlite3_reset(select_);
    return value;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    auto* row = readValue(key, Kind::String);
    std::string value(fallback);
    if (row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        // Copied before the reset below, which invalidates the text pointer. Taking the length
        // from SQLite keeps zero bytes inside the string.
        value.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    }
    sqlite3_reset(select_);
    return value;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    auto* row = readValue(key, Kind::Float);
    float value = row ? static_cast<float>(sqlite3_column_double(row, 1)) : fallback;
    sqlite3_reset(select_);
    return value;
}

// Ignores the kind, so it can return true for a key whose getter still gives the fallback.
bool SettingsStore::hasKey(std::string_view key) const {
    sqlite3_reset(select_);
    bindKey(select_, key);
    bool found = sqlite3_step(select_) == SQLITE_ROW;
    sqlite3_reset(select_);
    return found;
}

// Shared path of the setters: it fills the key and kind, and bind must fill parameter 3 before the
// step.
void SettingsStore::write(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bind) {
    requireLiveGroup(key);
    sqlite3_reset(upsert_);
    bindKey(upsert_, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(kind));
    bind(upsert_);
    int rc = sqlite3_step(upsert_);
    // Reset even after a failure, so that the statement can be bound again; rc keeps the result of
    // the step.
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) {
        // Progress that cannot be saved must not pass silently.
        Log::get().error("save {}: writing '{}' failed: {}", location_, key, sqlite3_errmsg(db_));
        fail("cannot write '" + std::string(key) + "'");
    }
}

void SettingsStore::setInt(std::string_view key, int value) {
    write(key, Kind::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    write(key, Kind::String, [value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void SettingsStore::setFloat(std::string_view key, float value) {
    // A finite float fits a double exactly, so getFloat() returns the same value. SQLite turns a
    // NaN into NULL, which the column refuses, so write() throws.
    write(key, Kind::Float,
          [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

// Autocommit is off inside a transaction. Finding it on while a group is open therefore means that
// the transaction has ended early; outside a group this check does nothing.
void SettingsStore::requireLiveGroup(std::string_view key) const {
    // SQLite ends a transaction by itself after some failures (a full disk); a write after that in
    // the same group would be saved on its own, outside the group.
    if (openGroups_ > 0 && sqlite3_get_autocommit(db_))
        throw DataError(location_, "",
                        "cannot change '" + std::string(key) + "': its group of writes was lost");
}

void SettingsStore::deleteKey(std::string_view key) {
    requireLiveGroup(key);
    sqlite3_reset(remove_);
    bindKey(remove_, key);
    int rc = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    // Deleting a key that is not there also ends in SQLITE_DONE and is no error.
    if (rc != SQLITE_DONE)
        fail("cannot delete '" + std::string(key) + "'");
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    // A statement of its own, so that the listing leaves select_ alone.
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings ORDER BY key", -1, &all, nullptr) !=
        SQLITE_OK)
        fail("cannot list the saved values");
    std::vector<Entry> out;
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        Entry entry;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        entry.key.assign(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
        entry.kind = static_cast<Kind>(sqlite3_column_int(all, 1));
        if (entry.kind == Kind::Int) {
            entry.value = std::to_string(sqlite3_column_int(all, 2));
        } else if (entry.kind == Kind::Float) {
            char text[32];
            // Writes the shortest text that reads back as the same float. The cast matters: 0.1f
            // gives 0.1, whereas the stored double would give 0.10000000149011612.
            auto end =
                std::to_chars(text, text + sizeof text, static_cast<float>(sqlite3_column_double(all, 2)));
            entry.value.assign(text, end.ptr);
        } else {
            // Any kind other than Int and Float is listed as text.
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
            entry.value.assign(value ? value : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 2)));
        }
        out.push_back(std::move(entry));
    }
    // Finalized before the check, so the statement is not left open when fail() throws. A walk
    // that broke off midway throws instead of returning a partial list.
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE)
        fail("cannot list the saved values");
    return out;
}

} // namespace sl
