/*
 * Groups writes with nested SQLite savepoints. Opening a group sets a savepoint and raises the
 * store's count of open groups; the group then ends through commit(), which releases the
 * savepoint, or through takeBack(), which the destructor runs while the group is still open.
 * Groups must end in the reverse order of their start, as nested scopes do, because they share one
 * savepoint name.
 */
#include "platform/DataError.h"
#include "platform/SettingsStore.h"
#include "platform/StoreFailure.h"

#include <sqlite3.h>

namespace sl {

namespace {

// One savepoint name for every level: SQLite pairs each release or rollback with the latest one.
constexpr const char* kBegin = "SAVEPOINT sugarlane_group";
constexpr const char* kRelease = "RELEASE sugarlane_group";
constexpr const char* kRollBack = "ROLLBACK TO sugarlane_group";

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

} // namespace

SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) {
    if (exec(store_.db_, kBegin) != SQLITE_OK)
        store_.fail("cannot begin a group of writes");
    ++store_.openGroups_;
}

SettingsStore::Transaction::~Transaction() {
    if (open_)
        takeBack();
}

void SettingsStore::Transaction::takeBack() {
    open_ = false;
    const bool outermost = --store_.openGroups_ == 0;
    // Nothing to take back when SQLite already rolled the whole transaction back itself.
    if (sqlite3_get_autocommit(store_.db_))
        return;
    if (outermost) {
        exec(store_.db_, "ROLLBACK");
    } else {
        // ROLLBACK TO undoes the writes but leaves the savepoint standing; the RELEASE after it
        // removes it, so that the outer group's savepoint is the latest again.
        exec(store_.db_, kRollBack);
        exec(store_.db_, kRelease);
    }
}

void SettingsStore::Transaction::commit() {
    if (!open_)
        return;
    if (sqlite3_get_autocommit(store_.db_)) {
        takeBack();
        throw DataError(store_.location_, "", "a group of writes was lost before it could be saved");
    }
    if (exec(store_.db_, kRelease) != SQLITE_OK) {
        // Read before takeBack(), whose own statements replace the connection's last error.
        const std::string why = StoreFailure::describe(store_.db_);
        takeBack();
        throw DataError(store_.location_, "", "cannot save a group of writes: " + why);
    }
    open_ = false;
    --store_.openGroups_;
}

void SettingsStore::transaction(const std::function<void()>& body) {
    Transaction group(*this);
    body();
    group.commit();
}

} // namespace sl
