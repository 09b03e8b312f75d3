#include "progress/SaveTool.h"

#include "platform/DataError.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

namespace sl {

namespace {

using Kind = SettingsStore::Kind;

// Nothing in the save's place yet: no file, or an empty one (a save just before its first value).
bool noSaveYet(const std::filesystem::path& save) {
    std::error_code ec;
    const auto status = std::filesystem::status(save, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    return status.type() == std::filesystem::file_type::regular &&
           std::filesystem::file_size(save, ec) == 0 && !ec;
}

// Runs one command; a save that cannot be read or written, found at its opening or at any read or
// write after it, ends the command with its message instead of taking the program down.
template <typename Command>
int reportingDataErrors(std::ostream& err, Command command) {
    try {
        return command();
    } catch (const DataError& e) {
        err << e.what() << "\n";
        return SaveTool::kNoSave;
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

int SaveTool::dump(const std::filesystem::path& save, std::ostream& out, std::ostream& err) {
    if (noSaveYet(save))
        return kOk; // nothing to show, and nothing is created
    return reportingDataErrors(err, [&] {
        // The store checks what the file is before it changes anything in it.
        auto store = SettingsStore::open(save);
        for (const auto& entry : store->entries())
            out << escape(entry.key) << '\t' << kindName(entry.kind) << '\t'
                << (entry.kind == Kind::String ? escape(entry.value) : entry.value) << '\n';
        return kOk;
    });
}

int SaveTool::get(const std::filesystem::path& save, std::string_view key, std::ostream& out,
                  std::ostream& err) {
    if (noSaveYet(save))
        return kAbsent;
    return reportingDataErrors(err, [&] {
        const auto entries = SettingsStore::open(save)->entries();
        const auto* entry = findEntry(entries, key);
        if (!entry)
            return kAbsent;
        out << entry->value << '\n';
        return kOk;
    });
}

int SaveTool::set(const std::filesystem::path& save, std::string_view key, std::string_view value,
                  std::optional<Kind> kind, std::ostream& out, std::ostream& err) {
    (void)out;
    return reportingDataErrors(err, [&] { return setValue(save, key, value, kind, err); });
}

int SaveTool::setValue(const std::filesystem::path& save, std::string_view key, std::string_view value,
                       std::optional<Kind> kind, std::ostream& err) {
    // Check the value against the kind before the store is opened, so a bad value never creates a
    // save either.
    std::unique_ptr<SettingsStore> store;
    Kind target = kind.value_or(Kind::Int);
    if (!noSaveYet(save)) {
        store = SettingsStore::open(save);
        const auto entries = store->entries();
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
    if (target == Kind::Float && (!parseAll(value, asFloat) || !std::isfinite(asFloat))) {
        err << "'" << value << "' is not a finite 32-bit number; nothing was written\n";
        return kBadValue;
    }

    if (!store)
        store = SettingsStore::open(save);
    if (target == Kind::Int)
        store->setInt(key, asInt);
    else if (target == Kind::Float)
        store->setFloat(key, asFloat);
    else
        store->setString(key, value);
    return kOk;
}

} // namespace sl
