#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace sl::SaveFileCheck {

// Why the database open on db cannot be used as a save, in full ("not a Sugarlane save (...)", "the
// save is damaged (...)", "the disk is full (...)"), or nothing. It only reads, so it runs before
// anything is written: a file that is not a save, or a damaged one, stays exactly as it was. A
// database without tables is a new save (as one is before its first write); one with tables is ours
// only when it holds the settings table of our shape and nothing else.
std::optional<std::string> problem(sqlite3* db);

// How every problem of a damaged save begins, here and in StoreFailure's words for a broken page.
inline constexpr std::string_view kDamaged = "the save is damaged";

} // namespace sl::SaveFileCheck
