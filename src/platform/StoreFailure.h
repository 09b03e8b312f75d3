#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace sl {

// What went wrong with a save, in the player's words: the disk is full, the file or its folder cannot
// be written, the file is damaged, it is no database at all... Only a file that is really something
// else may be called "not a Sugarlane save"; a save on a read-only or full disk is still the
// player's save.
namespace StoreFailure {

// From an SQLite result code (extended codes welcome), the system's error number behind it (0 when
// none) and SQLite's own message.
std::string describe(int sqliteCode, int systemError, std::string_view sqliteMessage);
// The last failure of a connection.
std::string describe(sqlite3* db);
// A failure of a plain file operation (creating the save or its folder).
std::string describeSystemError(int systemError);

} // namespace StoreFailure

} // namespace sl
