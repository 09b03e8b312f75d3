/*
 * Turns a reward id and an amount into the matching change of the player's holdings. Booster ids
 * are handled first, the rest by RewardItem, and the route decides how gold is added and whether
 * some items are given. False means nothing was granted.
 */
#include "progress/RewardItems.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "progress/Boosters.h"
#include "progress/UserManager.h"

namespace sl {

bool RewardItems::grant(UserManager& user, DbKeyStore& db, int id, int n, RewardRoute route) {
    const bool viaBooster = (id >= 1 && id <= 5) || (id >= 9 && id <= 11);
    if (viaBooster) {
        // Price 0: the booster is added through the purchase path without costing gold.
        user.buySkill(0, n, boosterByNumber(id)->type);
        return true;
    }
    switch (static_cast<RewardItem>(id)) {
    case RewardItem::Gold:
        if (route == RewardRoute::Map) {
            user.addGold(n);
        } else {
            // Summed as long long, so 2147483000 + 1000 is clamped to 2147483647 instead of
            // overflowing int.
            const long long held = db.GetDBKey(DbKeys::DB_CNGBCount, 0);
            db.SaveDBKey(DbKeys::DB_CNGBCount,
                         static_cast<int>(std::clamp<long long>(held + n, INT_MIN, INT_MAX)));
        }
        return true;
    case RewardItem::Lives:
        user.addPower(n);
        return true;
    case RewardItem::InfiniteLives:
        // Each unit counts as a half: n = 3 passes 1.5.
        user.AddLoveInfinite(static_cast<float>(n) * 0.5f);
        return true;
    case RewardItem::Love1:
        if (route != RewardRoute::Shop)
            return false;
        user.AddLove1(n);
        return true;
    case RewardItem::Love5:
        if (route != RewardRoute::Shop)
            return false;
        user.AddLove5(n);
        return true;
    default:
        return false;
    }
}

} // namespace sl
