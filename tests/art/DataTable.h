#pragma once

#include <map>
#include <string>
#include <vector>

namespace sl::art::test {

// A shipped data table read the simple way: line 2 is the header, rows follow, the first field is
// the key. Enough for the art tests to check that every key has its picture or sound.
class DataTable {
  public:
    // Reads assets/Data/<name>.csv; fails the calling test when the file cannot be read.
    static DataTable load(const std::string& name);

    const std::vector<std::string>& keys() const { return keys_; }
    // The value of a column in a row, "" when absent.
    std::string value(const std::string& key, const std::string& column) const;
    bool loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
    std::vector<std::string> keys_;
    std::map<std::string, std::map<std::string, std::string>> rows_;
};

// Splits "a|b|c" into its parts.
std::vector<std::string> splitList(const std::string& text, char mark = '|');

} // namespace sl::art::test
