/*
 * Collects the backpack's rows from the saved state in a fixed order and spends life items. List
 * only reads and returns copies, so rows fetched before a successful Use keep their old counts.
 */
#include "progress/BackpackItems.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "progress/Boosters.h"
#include "progress/TimedBoosters.h"
#include "progress/UserManager.h"

namespace sl {

namespace {

constexpr int kLastTimedList = 12;
// A time-limited booster about to run out is no longer listed.
constexpr std::int64_t kShortestLeft = 60;

} // namespace

std::vector<BackpackItem> BackpackItems::List(const UserManager& user, const DbKeyStore& db,
                                              std::int64_t now) {
    std::vector<BackpackItem> items;
    for (int number : {1, 2, 3, 4, 5, 9, 10, 11}) {
        // The result of boosterByNumber is used unchecked: each number in this list must exist in
        // kBoosters, or a null pointer is dereferenced.
        const int count = user.getSkill(boosterByNumber(number)->type);
        if (count > 0)
            items.push_back({number, count});
    }
    for (const auto& [id, key] : {std::pair{12, DbKeys::Love1}, {13, DbKeys::Love5}}) {
        const int count = db.GetDBKey(key, 0);
        if (count > 0)
            items.push_back({id, count});
    }
    // Each expiry gets its own row with count 1, so an id can repeat. With now at 1000, expiry
    // 1060 is dropped and 1061 is listed.
    for (int k = 1; k <= kLastTimedList; ++k)
        for (int expiry : TimedBoosters::expiries(db.GetDBKey(DbKeys::DB_Skill_Count_Time_(k), "")))
            if (expiry - now > kShortestLeft)
                items.push_back({100 + k, 1, expiry});
    return items;
}

bool BackpackItems::Use(UserManager& user, DbKeyStore& db, int id) {
    if (id != 12 && id != 13)
        return false;
    bool used = false;
    // Lives are added only once the removal has succeeded.
    db.store().transaction([&] {
        used = id == 12 ? user.DelLove1() : user.DelLove5();
        if (used)
            user.addPower(id == 12 ? 1 : 5);
    });
    return used;
}

} // namespace sl
