#pragma once

#include "platform/DataError.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sl {

// The player's persistent key-value store: text keys, each holding a 32-bit integer, a text or a
// 32-bit float. A read passes a default, returned when the key is absent or holds another kind.
// Every write is its own durable transaction, so a kill right after a write loses nothing; writes
// that belong together (gold paid and the booster it bought) are grouped, so a kill or a failure in
// between leaves the save as it was before the first of them.
class SettingsStore final {
  public:
    // A group of writes that reach the save together or not at all: commit() saves them; leaving the
    // scope without it (an exception) takes every write since the group began back. Groups nest: an
    // inner group taken back undoes its own writes only, and an inner commit waits for the outer one.
    class Transaction final {
      public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void commit();

      private:
        void takeBack();

        SettingsStore& store_;
        bool open_ = true;
    };

    // Opens (or creates, mode 0600) the store file. A file that is not a store, a damaged store, or
    // one that cannot be written is reported with a DataError saying which, and left untouched; a
    // damaged one with a Damaged, which the window answers with the offer of a fresh start.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
    class Damaged;
    // Moves a save out of the way without deleting anything: the file (and its write-ahead log
    // beside it) is renamed to "<name>.damaged-YYYY-MM-DD-HHMMSS" for the UTC time given (with
    // "-2", "-3"... when that name is taken) and the new name returned. A rename that fails is a
    // DataError, and the file stays where it was.
    static std::filesystem::path setAside(const std::filesystem::path& file, std::int64_t unixTime);
    // A store that lives in memory only (tests, throwaway runs).
    static std::unique_ptr<SettingsStore> openInMemory();
    // $XDG_DATA_HOME/sugarlane/save.db, or ~/.local/share/sugarlane/save.db.
    static std::filesystem::path defaultPath();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(std::string_view key, int fallback) const;
    std::string getString(std::string_view key, std::string_view fallback) const;
    float getFloat(std::string_view key, float fallback) const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void setFloat(std::string_view key, float value);

    // Runs body as one group of writes (see Transaction); an exception from body takes its writes
    // back and goes on to the caller.
    void transaction(const std::function<void()>& body);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);

    enum class Kind { Int = 0, String = 1, Float = 2 };
    // One stored value as text: an integer in decimal, a float in its shortest exact form, a string
    // as it stands.
    struct Entry {
        std::string key;
        Kind kind;
        std::string value;
    };
    // Every stored value, sorted by key (byte order), for tools that show a whole save.
    std::vector<Entry> entries() const;

    const std::string& location() const { return location_; }

  private:
    SettingsStore(sqlite3* db, std::string location);
    void createTable();
    void prepare();
    sqlite3_stmt* readValue(std::string_view key, Kind kind) const;
    void write(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bind);
    void fail(const std::string& what) const;
    void requireLiveGroup(std::string_view key) const;

    sqlite3* db_;
    std::string location_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    int openGroups_ = 0;
};

// A save refused because it is damaged (its check failed, or a page is broken).
class SettingsStore::Damaged final : public DataError {
  public:
    using DataError::DataError;
};

} // namespace sl
