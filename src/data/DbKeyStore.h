#pragma once

#include "platform/SettingsStore.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

namespace sl {

// The game's reads and writes of the player's settings store, one overload per value kind. A read
// passes the value returned when the key is absent (or holds another kind); every write is saved at
// once. Keys come from data/DbKeys.h.
class DbKeyStore final {
  public:
    explicit DbKeyStore(SettingsStore& store) : store_(store) {}
    DbKeyStore(const DbKeyStore&) = delete;
    DbKeyStore& operator=(const DbKeyStore&) = delete;

    int GetDBKey(std::string_view key, int fallback = 0) const { return store_.getInt(key, fallback); }
    std::string GetDBKey(std::string_view key, std::string_view fallback) const {
        return store_.getString(key, fallback);
    }
    std::string GetDBKey(std::string_view key, const char* fallback) const {
        return store_.getString(key, fallback);
    }
    float GetDBKey(std::string_view key, float fallback) const { return store_.getFloat(key, fallback); }

    void SaveDBKey(std::string_view key, int value) { store_.setInt(key, value); }
    void SaveDBKey(std::string_view key, std::string_view value) { store_.setString(key, value); }
    void SaveDBKey(std::string_view key, const char* value) { store_.setString(key, value); }
    void SaveDBKey(std::string_view key, float value) { store_.setFloat(key, value); }

    // Adds n to an integer key and returns the new value. Counts have no upper bound in the rules,
    // but stop at the ends of the integer range instead of wrapping around.
    int AddDBKey(std::string_view key, int n) {
        const long long sum = static_cast<long long>(GetDBKey(key, 0)) + n;
        const int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
        SaveDBKey(key, value);
        return value;
    }

    SettingsStore& store() const { return store_; }

  private:
    SettingsStore& store_;
};

} // namespace sl
