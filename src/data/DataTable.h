#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sl {

// One row of a configuration table: its key and the values it reaches, column name -> text, in the
// order of the header. Values stay text; readers convert what they need.
class DataRow final {
  public:
    using Cell = std::pair<std::string, std::string>;

    DataRow() = default;
    explicit DataRow(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }

    // The value of a column, or nothing when the row does not reach that column.
    const std::string* find(std::string_view column) const;
    bool has(std::string_view column) const { return find(column) != nullptr; }
    // The value of a column; empty when the row does not reach it.
    std::string get(std::string_view column) const;
    // "Y" and nothing else means yes ("Y " does not).
    bool isYes(std::string_view column) const;

    std::size_t size() const { return cells_.size(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    void set(std::string column, std::string value);

  private:
    std::string key_;
    std::vector<Cell> cells_;
};

// A configuration table: rows keyed by text, kept in the order they stand in the file, because some
// readers walk them in that order (the key index, the sound list).
class DataTable final {
  public:
    // Reads a table's text: line 1 describes the table and is skipped, line 2 is the header (its
    // last field unused), every further line is a row whose first field is its key and whose last
    // field is never read. No quoting, escaping or trimming. A row longer than the header, a
    // repeated key, a repeated column name or a missing header is a DataError naming the file and line.
    static DataTable parse(std::string_view text, const std::string& fileName);

    const DataRow* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The value at (row key, column); empty when either is absent.
    std::string get(std::string_view key, std::string_view column) const;

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    // The column names of the header, without its unused last field.
    const std::vector<std::string>& columns() const { return columns_; }

  private:
    std::vector<std::string> columns_;
    std::vector<DataRow> rows_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

} // namespace sl
