#pragma once

#include <functional>
#include <string>

namespace sl {

class DbKeyStore;
class UserManager;

// The map's grant of a reward by reward item id (MapController.SendReward), used by the sign-in, the
// daily tasks and the video rewards: 1 … 5 boosters, 6 gold, 7 lives, 8 infinite lives in half hours,
// 9 … 11 the pre-level boosters, each with the sound "reward".
struct MapRewards {
    using PlaySound = std::function<void(const std::string& key)>;

    // False, with nothing granted and no sound, for an id the map does not grant. The map's own
    // MapController.SendReward adds the gold flight.
    static bool SendReward(UserManager& user, DbKeyStore& db, int id, int n, const PlaySound& playSound);
};

} // namespace sl
