/*
 * Reads and edits single values of a settings database from the command line, sending results to
 * out, complaints to err and an exit code back. A non-empty file must pass whyNotASave, which
 * inspects it through a read-only SQLite connection of its own, before SettingsStore opens it.
 * dump and get answer for a missing or empty file without opening a store. set settles the kind
 * first, then parses the text, and only then creates a store if needed and writes.
 */
#include "progress/SaveTool.h"

#include "platform/DataError.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>
#include <sqlite3.h>
#include <vector>

namespace sl {

namespace {

using Kind = SettingsStore::Kind;

// "file:" URI of a path, so the file can be opened immutable (no journal, no lock files beside it).
std::string fileUri(const std::filesystem::path& path) {
    static const char* hex = "0123456789ABCDEF";
    // Characters such as '?', '#' and '%' have a meaning in a URI, so a byte outside the plain set
    // becomes two hex digits: a space, 0x20, splits into 2 and 0 and gives "%20". The unsigned
    // char keeps bytes above 127 valid for isalnum and for the table index.
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

bool existsNonEmpty(const std::filesystem::path& save) {
    std::error_code ec;
    // On failure file_size returns the largest uintmax_t, which is above 0, so ec must be tested
    // after it.
    return std::filesystem::exists(save, ec) && std::filesystem::file_size(save, ec) > 0 && !ec;
}

// The store of a save that exists, or nothing (with the reason written to err) when it cannot be used.
std::unique_ptr<SettingsStore> openExisting(const std::filesystem::path& save, std::ostream& err) {
    if (auto why = SaveTool::whyNotASave(save)) {
        err << save.string() << ": " << *why << "; it was left untouched\n";
        return nullptr;
    }
    try {
        return SettingsStore::open(save);
    } catch (const DataError& e) {
        err << e.what() << "\n";
        return nullptr;
    }
}

// The result points into entries, so the caller must keep that vector alive while using it.
const SettingsStore::Entry* findEntry(const std::vector<SettingsStore::Entry>& entries,
                                      std::string_view key) {
    for (const auto& entry : entries)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

// from_chars stops at the first character it cannot use, so the end test refuses "12x"; a leading
// space or '+' and a number out of range are refused too.
template <typename Number>
bool parseAll(std::string_view text, Number& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::optional<Kind> SaveTool::kindNamed(std::string_view name) {
    if (name == "int")
        return Kind::Int;
    if (name == "string")
        return Kind::String;
    if (name == "float")
        return Kind::Float;
    return std::nullopt;
}

std::string_view SaveTool::kindName(Kind kind) {
    switch (kind) {
    case Kind::Int:
        return "int";
    case Kind::String:
        return "string";
    case Kind::Float:
        return "float";
    }
    return "?";
}

// The backslash is escaped as well so that a real tab (written \t) stays distinct from a stored
// backslash followed by t (written \\t).
std::string SaveTool::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> SaveTool::whyNotASave(const std::filesystem::path& save) {
    std::error_code ec;
    if (std::filesystem::is_directory(save, ec))
        return "is a folder, not a save";
    if (!existsNonEmpty(save))
        return std::nullopt;
    sqlite3* db = nullptr;
    const std::string uri = fileUri(save);
    std::optional<std::string> why;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle to close, and the message belongs to that handle,
        // so it is copied first.
        why = std::string("cannot be read (") + (db ? sqlite3_errmsg(db) : "out of memory") + ")";
        sqlite3_close(db);
        return why;
    }
    // A save holds its values in one table "settings" with the columns key, kind and value.
    sqlite3_stmt* columns = nullptr;
    // SQLite reads the file only when it has to, so a file of another format usually fails at this
    // statement rather than at the open. A database without the table yields no rows here and is
    // caught by the comparison of names below.
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", -1, &columns,
                           nullptr) != SQLITE_OK) {
        why = std::string("is not a Sugarlane save (") + sqlite3_errmsg(db) + ")";
    } else {
        std::string names;
        int rc;
        while ((rc = sqlite3_step(columns)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
            names += std::string(name ? name : "") + ",";
        }
        if (rc != SQLITE_DONE)
            why = std::string("is not a Sugarlane save (") + sqlite3_errmsg(db) + ")";
        else if (names != "key,kind,value,")
            why = "is a database, but not a Sugarlane save (it has no table of saved values)";
    }
    // The statement must go before the connection, or sqlite3_close would refuse with SQLITE_BUSY;
    // finalizing a null statement does nothing.
    sqlite3_finalize(columns);
    sqlite3_close(db);
    return why;
}

int SaveTool::dump(const std::filesystem::path& save, std::ostream& out, std::ostream& err) {
    if (!existsNonEmpty(save)) {
        // A missing or empty file gives no reason here; a folder does, so it is reported instead
        // of passing for a save not yet made.
        if (auto why = whyNotASave(save)) {
            err << save.string() << ": " << *why << "\n";
            return kNoSave;
        }
        return kOk; // no save yet: nothing to show, and nothing is created
    }
    auto store = openExisting(save, err);
    if (!store)
        return kNoSave;
    for (const auto& entry : store->entries())
        out << escape(entry.key) << '\t' << kindName(entry.kind) << '\t'
            << (entry.kind == Kind::String ? escape(entry.value) : entry.value) << '\n';
    return kOk;
}

int SaveTool::get(const std::filesystem::path& save, std::string_view key, std::ostream& out,
                  std::ostream& err) {
    if (!existsNonEmpty(save)) {
        if (auto why = whyNotASave(save)) {
            err << save.string() << ": " << *why << "\n";
            return kNoSave;
        }
        return kAbsent;
    }
    auto store = openExisting(save, err);
    if (!store)
        return kNoSave;
    const auto entries = store->entries();
    const auto* entry = findEntry(entries, key);
    if (!entry)
        return kAbsent;
    out << entry->value << '\n';
    return kOk;
}

int SaveTool::set(const std::filesystem::path& save, std::string_view key, std::string_view value,
                  std::optional<Kind> kind, std::ostream& out, std::ostream& err) {
    (void)out;
    if (auto why = whyNotASave(save)) {
        err << save.string() << ": " << *why << "; it was left untouched\n";
        return kNoSave;
    }
    // Check the value against the kind before the store is opened, so a bad value never creates a
    // save either.
    std::unique_ptr<SettingsStore> store;
    Kind target = kind.value_or(Kind::Int);
    if (existsNonEmpty(save)) {
        store = openExisting(save, err);
        if (!store)
            return kNoSave;
        const auto entries = store->entries();
        // The stored kind wins over the requested one: with kind int and a key that holds a float,
        // "1.5" is parsed and saved as a float, and the mismatch is only a notice, not a failure.
        if (const auto* existing = findEntry(entries, key)) {
            if (kind && *kind != existing->kind)
                err << "'" << key << "' holds a " << kindName(existing->kind) << "; it keeps that kind\n";
            target = existing->kind;
        }
    }

    int asInt = 0;
    float asFloat = 0;
    if (target == Kind::Int && !parseAll(value, asInt)) {
        err << "'" << value
            << "' is not a whole number from -2147483648 to 2147483647; nothing was written\n";
        return kBadValue;
    }
    // from_chars accepts "inf" and "nan" for floats, hence the extra test.
    if (target == Kind::Float && (!parseAll(value, asFloat) || !std::isfinite(asFloat))) {
        err << "'" << value << "' is not a finite 32-bit number; nothing was written\n";
        return kBadValue;
    }

    try {
        // store is still null when the save was missing or empty; the value has passed its checks
        // by now, so creating the save is justified.
        if (!store)
            store = SettingsStore::open(save);
        if (target == Kind::Int)
            store->setInt(key, asInt);
        else if (target == Kind::Float)
            store->setFloat(key, asFloat);
        else
            store->setString(key, value);
    } catch (const DataError& e) {
        err << e.what() << "\n";
        return kNoSave;
    }
    return kOk;
}

} // namespace sl
