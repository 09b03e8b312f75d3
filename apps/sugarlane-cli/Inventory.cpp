/*
 * Takes a snapshot of what the player holds and lists what grew between two snapshots. A caller
 * takes one before an action and one after it and hands both to Granted, which leaves out whatever
 * fell or stayed the same.
 */
#include "Inventory.h"

#include "MapSession.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "progress/Boosters.h"
#include "progress/UserManager.h"
#include "shell/Game.h"

#include <string>

namespace sl {

Inventory Inventory::Of(Game& game) {
    Inventory held;
    UserManager& user = game.user();
    DataManager& data = game.data();
    held.gold = user.getGold();
    // Slot i follows the order of kBoosters, which Granted relies on to name it; the table must
    // not outgrow the eight slots.
    for (std::size_t i = 0; i < kBoosters.size(); ++i)
        held.boosters[i] = user.getSkill(kBoosters[i].type);
    held.lives = user.getPower();
    held.infiniteSeconds = user.getLoveInfinite();
    held.love1 = data.GetDBKey(DbKeys::Love1, 0);
    held.love5 = data.GetDBKey(DbKeys::Love5, 0);
    held.secondCurrency = data.GetDBKey(DbKeys::DB_CNGBCount, 0);
    held.adsFree = data.GetDBKey(DbKeys::db_ADHGFree, 0);
    return held;
}

nlohmann::ordered_json Inventory::Granted(const Inventory& before, const Inventory& after) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const auto add = [&](const std::string& item, int was, int is) {
        if (is > was)
            list.push_back({{"name", item}, {"count", is - was}});
    };
    add("gold", before.gold, after.gold);
    for (std::size_t i = 0; i < kBoosters.size(); ++i)
        add(rewardName(kBoosters[i].boosterNumber), before.boosters[i], after.boosters[i]);
    add("lives", before.lives, after.lives);
    // Time passes while the game runs: a grant is whole minutes.
    const int infinite = after.infiniteSeconds - before.infiniteSeconds;
    // With 1800 seconds granted and 5 already run off, the gain is 1795, and (1795 + 30) / 60
    // gives 30 minutes. A gain under 60 seconds is not listed.
    if (infinite >= 60)
        list.push_back({{"name", "infinite lives (minutes)"}, {"count", (infinite + 30) / 60}});
    add("life item", before.love1, after.love1);
    add("five-lives item", before.love5, after.love5);
    add("second currency", before.secondCurrency, after.secondCurrency);
    add("ads free", before.adsFree, after.adsFree);
    return list;
}

} // namespace sl
