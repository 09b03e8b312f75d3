#pragma once

#include "platform/SettingsStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace sl::test {

// A save that refuses the writes of one key, as a failing disk or a kill in the middle of a group of
// writes would leave it: a trigger put in by a second connection to the save file.
class RefusedWrites final {
  public:
    explicit RefusedWrites(std::filesystem::path save) : save_(std::move(save)) {}

    void refuse(std::string_view key) const {
        const std::string k(key);
        exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON settings WHEN NEW.key = '" + k +
             "' BEGIN SELECT RAISE(ABORT, 'the disk gave up'); END;"
             "CREATE TRIGGER refuse_update BEFORE UPDATE ON settings WHEN NEW.key = '" +
             k + "' BEGIN SELECT RAISE(ABORT, 'the disk gave up'); END;");
    }
    void acceptAgain() const { exec("DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;"); }

    // Every stored value, one "key=value" line each, to compare a save before and after.
    static std::string everything(const SettingsStore& store) {
        std::string text;
        for (const auto& entry : store.entries())
            text += entry.key + "=" + entry.value + "\n";
        return text;
    }

  private:
    void exec(const std::string& sql) const {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(save_.c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other);
        sqlite3_close(other);
    }

    std::filesystem::path save_;
};

} // namespace sl::test
