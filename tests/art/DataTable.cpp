/*
 * Reads a comma-separated test table into rows looked up by key and column name, and splits list
 * texts. Lookups that find nothing give an empty text rather than an error.
 */
#include "DataTable.h"

#include <fstream>
#include <sstream>

namespace sl::art::test {

namespace {

// An empty line gives no fields, "a,,b" gives three with an empty middle one, and the end of
// "a,b," adds none. The carriage return of a Windows line ending is cut off so that the last
// column's name and values match.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) {
        if (!field.empty() && field.back() == '\r') {
            field.pop_back();
        }
        out.push_back(field);
    }
    return out;
}

} // namespace

DataTable DataTable::load(const std::string& name) {
    DataTable table;
    std::ifstream file(std::string(SUGARLANE_TEST_DATA_DIR) + "/Data/" + name + ".csv");
    // A file that can't be opened gives an empty table with loaded_ not set by this function.
    if (!file) {
        return table;
    }
    std::string line;
    std::getline(file, line); // description
    std::getline(file, line);
    std::vector<std::string> header = fields(line);
    while (std::getline(file, line)) {
        std::vector<std::string> row = fields(line);
        // A blank line has no fields, or one empty field if it ended in a carriage return, so both
        // tests are needed.
        if (row.empty() || row[0].empty()) {
            continue;
        }
        table.keys_.push_back(row[0]);
        auto& columns = table.rows_[row[0]];
        // Column 0 is the key and is not stored as a cell. With the header "id,name,hp", the row
        // "7,Bob" stores just name, and value("7", "hp") is then empty; cells beyond the header
        // are dropped.
        for (std::size_t i = 1; i < row.size() && i < header.size(); ++i) {
            columns[header[i]] = row[i];
        }
    }
    // A file with headers but no keyed row counts as not loaded.
    table.loaded_ = !table.keys_.empty();
    return table;
}

std::string DataTable::value(const std::string& key, const std::string& column) const {
    auto row = rows_.find(key);
    if (row == rows_.end()) {
        return {};
    }
    auto cell = row->second.find(column);
    return cell == row->second.end() ? std::string() : cell->second;
}

std::vector<std::string> splitList(const std::string& text, char mark) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    // Empty parts are dropped, so "a||b|" split at '|' gives "a" and "b".
    while (std::getline(in, part, mark)) {
        if (!part.empty()) {
            out.push_back(part);
        }
    }
    return out;
}

} // namespace sl::art::test
