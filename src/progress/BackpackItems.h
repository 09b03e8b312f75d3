#pragma once

#include <cstdint>
#include <vector>

namespace sl {

class DbKeyStore;
class UserManager;

// What the backpack lists: the boosters owned (booster numbers 1 … 5, 9 … 11), the one-life (12) and
// five-lives (13) items, then every time-limited booster with more than a minute left, as item
// 100 + booster number with its expiry.
struct BackpackItem {
    int id = 0;
    int count = 0;
    std::int64_t expiry = 0; // time-limited boosters only
    bool timed() const { return id > 100; }
    bool usable() const { return id == 12 || id == 13; }
};

struct BackpackItems {
    static std::vector<BackpackItem> List(const UserManager& user, const DbKeyStore& db, std::int64_t now);
    // Uses one life item (12 or 13): the item goes and its lives come, in one write. False, and
    // nothing changes, for another id or when none is held.
    static bool Use(UserManager& user, DbKeyStore& db, int id);
};

} // namespace sl
