/*
 * Turns SQLite result codes and system error numbers into a phrase for the player, with the
 * technical detail in brackets after it. The overload for a connection collects its last error and
 * passes it to the three-argument one. There the order of the tests matters: a full disk or a
 * refused write is named before the plain open or I/O failure that it came with.
 */
#include "platform/StoreFailure.h"

#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace sl::StoreFailure {

namespace {

bool cannotWrite(int systemError) {
    return systemError == EACCES || systemError == EPERM || systemError == EROFS;
}

bool diskFull(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT;
}

} // namespace

std::string describeSystemError(int systemError) {
    const std::string detail = " (" + std::string(std::strerror(systemError)) + ")";
    if (diskFull(systemError))
        return "the disk is full" + detail;
    if (cannotWrite(systemError))
        return "the save or its folder cannot be written" + detail;
    return "the save cannot be used" + detail;
}

std::string describe(int sqliteCode, int systemError, std::string_view sqliteMessage) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff = 10, which is SQLITE_IOERR.
    const int primary = sqliteCode & 0xff;
    // SQLite keeps the system's error number for failed opens and I/O only; elsewhere it is stale.
    if (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR)
        systemError = 0;
    std::string detail = " (" + std::string(sqliteMessage);
    if (systemError != 0)
        detail += ": " + std::string(std::strerror(systemError));
    detail += ")";

    if (primary == SQLITE_FULL || diskFull(systemError))
        return "the disk is full" + detail;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH ||
        cannotWrite(systemError))
        return "the save or its folder cannot be written" + detail;
    if (primary == SQLITE_CORRUPT)
        return "the save is damaged" + detail;
    if (primary == SQLITE_NOTADB)
        return "not a Sugarlane save" + detail;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return "the save is in use by another program" + detail;
    if (primary == SQLITE_CANTOPEN)
        return "the save or a file beside it cannot be opened" + detail;
    if (primary == SQLITE_IOERR)
        return "the save cannot be read or written" + detail;
    return "the save cannot be used" + detail;
}

std::string describe(sqlite3* db) {
    // SQLite hands out no connection when it cannot allocate one, so null is reported as a lack of
    // memory.
    if (db == nullptr)
        return describe(SQLITE_NOMEM, 0, "out of memory");
    return describe(sqlite3_extended_errcode(db), sqlite3_system_errno(db), sqlite3_errmsg(db));
}

} // namespace sl::StoreFailure
