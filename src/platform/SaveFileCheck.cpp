#include "platform/SaveFileCheck.h"

#include "platform/StoreFailure.h"

#include <sqlite3.h>
#include <vector>

namespace sl::SaveFileCheck {

namespace {

// The text of column 0 of every row a query returns, or what went wrong.
struct Column {
    std::vector<std::string> rows;
    std::optional<std::string> failure;
};

Column readColumn(sqlite3* db, const char* sql) {
    Column column;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        column.failure = StoreFailure::describe(db);
        return column;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        column.rows.emplace_back(text ? text : "");
    }
    if (rc != SQLITE_DONE)
        column.failure = StoreFailure::describe(db);
    sqlite3_finalize(stmt);
    return column;
}

std::optional<std::string> foreign(sqlite3* db) {
    const Column tables = readColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (tables.failure)
        return tables.failure;
    for (const std::string& table : tables.rows)
        if (table != "settings")
            return "not a Sugarlane save (it holds a table '" + table + "')";
    if (tables.rows.empty())
        return std::nullopt;
    const Column columns = readColumn(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid");
    if (columns.failure)
        return columns.failure;
    if (columns.rows != std::vector<std::string>{"key", "kind", "value"})
        return std::string("not a Sugarlane save (its table 'settings' is not a table of saved values)");
    return std::nullopt;
}

// A save cut short or with a broken page would otherwise be read as rows with empty keys and then
// written over. The full check, not the quick one: rows out of their key order pass the quick check,
// and then a value that the list of values shows cannot be found by its key. A save is small, so the
// full check costs next to nothing.
std::optional<std::string> damage(sqlite3* db) {
    const Column problems = readColumn(db, "PRAGMA integrity_check(1)");
    if (problems.failure)
        return problems.failure;
    if (problems.rows.empty())
        return std::string("the save is damaged (its check gave no answer)");
    if (problems.rows.front() != "ok")
        return "the save is damaged (" + problems.rows.front() + ")";
    return std::nullopt;
}

} // namespace

std::optional<std::string> problem(sqlite3* db) {
    if (auto why = foreign(db))
        return why;
    if (auto why = damage(db))
        return why;
    if (sqlite3_db_readonly(db, "main") == 1)
        return std::string("the save cannot be written (the file is read-only)");
    return std::nullopt;
}

} // namespace sl::SaveFileCheck
