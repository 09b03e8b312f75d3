/*
 * Grants a reward by the map route and plays its sound only after success; an empty playSound just
 * keeps it silent.
 */
#include "progress/MapRewards.h"

#include "platform/Log.h"
#include "progress/RewardItems.h"

namespace sl {

bool MapRewards::SendReward(UserManager& user, DbKeyStore& db, int id, int n, const PlaySound& playSound) {
    if (!RewardItems::grant(user, db, id, n, RewardRoute::Map)) {
        Log::get().warn("the map grants no reward item {}", id);
        return false;
    }
    if (playSound)
        playSound("reward");
    return true;
}

} // namespace sl
