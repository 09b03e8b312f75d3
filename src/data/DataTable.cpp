/*
 * Turns the comma-separated text of a configuration table into rows and answers lookups by row key
 * and column name. parse splits the text into lines and the lines into fields, fills rows_ in file
 * order and records each key's position in index_. A lookup goes through index_ to the row and
 * then through the row's cells to the value, which stays text throughout.
 */
#include "data/DataTable.h"

#include "platform/DataError.h"

namespace sl {

namespace {

// Splits at every separator; n separators give n + 1 fields, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        // After a trailing separator start equals the text's size, and substr there gives an empty
        // field: "a,b," splits into "a", "b" and "".
        start = at + 1;
    }
}

std::string linePlace(std::size_t lineIndex) {
    return "line " + std::to_string(lineIndex + 1);
}

} // namespace

const std::string* DataRow::find(std::string_view column) const {
    for (const auto& [name, value] : cells_) {
        if (name == column)
            return &value;
    }
    return nullptr;
}

std::string DataRow::get(std::string_view column) const {
    const std::string* value = find(column);
    return value ? *value : std::string();
}

bool DataRow::isYes(std::string_view column) const {
    const std::string* value = find(column);
    return value && *value == "Y";
}

// Appends without looking for the name. find returns the first match, so a second cell of the same
// name would stay hidden behind the first.
void DataRow::set(std::string column, std::string value) {
    cells_.emplace_back(std::move(column), std::move(value));
}

DataTable DataTable::parse(std::string_view text, const std::string& fileName) {
    // A carriage return before a line feed stays in the line's last field, which nobody reads.
    std::vector<std::string_view> lines = split(text, '\n');
    if (lines.size() < 2)
        throw DataError(fileName, "line 2", "the header line is missing");

    DataTable table;
    std::vector<std::string_view> header = split(lines[1], ',');
    for (std::size_t i = 0; i + 1 < header.size(); ++i) {
        for (std::size_t j = 1; j < i; ++j) {
            if (header[j] == header[i])
                throw DataError(fileName, linePlace(1),
                                "column \"" + std::string(header[i]) + "\" is named twice in the header");
        }
        table.columns_.emplace_back(header[i]);
    }

    for (std::size_t lineIndex = 2; lineIndex < lines.size(); ++lineIndex) {
        std::vector<std::string_view> fields = split(lines[lineIndex], ',');
        if (fields.size() > header.size())
            throw DataError(fileName, linePlace(lineIndex),
                            "the row has " + std::to_string(fields.size()) + " fields but the header only " +
                                std::to_string(header.size()));
        // A line feed at the end of the file leaves one more, empty line, which becomes a row with
        // the key "" and no values; a second such line is refused as a repeated key.
        std::string key(fields[0]);
        if (auto earlier = table.index_.find(key); earlier != table.index_.end())
            throw DataError(fileName, linePlace(lineIndex),
                            "row key \"" + key + "\" repeats the row of line " +
                                std::to_string(earlier->second + 3));
        DataRow row(key);
        // Fields 1 .. M-2 carry values; the last field of every line is not read.
        for (std::size_t i = 1; i + 1 < fields.size(); ++i)
            row.set(std::string(header[i]), std::string(fields[i]));
        table.index_.emplace(std::move(key), table.rows_.size());
        table.rows_.push_back(std::move(row));
    }
    return table;
}

const DataRow* DataTable::find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &rows_[it->second];
}

std::string DataTable::get(std::string_view key, std::string_view column) const {
    const DataRow* row = find(key);
    return row ? row->get(column) : std::string();
}

} // namespace sl
