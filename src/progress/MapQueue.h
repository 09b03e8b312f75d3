#pragma once

#include "ui/UIPanelType.h"

#include <optional>
#include <string>
#include <vector>

namespace sl {

class DbKeyStore;
class DeviceClock;

// The panels the map opens by itself once it stands (openGoogleUI): after the unlock of a new level
// its level panel, the notice of a pre-level booster that level unlocked and the rate prompt; the
// level panel of a replay asked for by a result panel; and once a day the sign-in. Planning changes
// nothing, so the headless map can tell what would open; Apply makes the plan's changes.
class MapQueue final {
  public:
    struct Situation {
        bool newLevel = false;
        int passed = 0;
        bool bReplay = false;
        int iReplay = 0;
        bool IsSignTan = false;
    };

    struct Plan {
        // In the order they were added: the last opens first, the others after it in this order.
        std::vector<UIPanelType> list;
        // The replay's level panel opens at once for this level, and nothing else.
        std::optional<int> replayLevel;
        // The booster unlock flag to clear and the booster number the notice shows.
        std::optional<int> unlockFlag;
        int FreeDropsID = 0;
        bool signOffered = false;

        // The panels in the order the player meets them.
        std::vector<UIPanelType> OpeningOrder() const;
    };

    MapQueue(DbKeyStore& db, const DeviceClock& clock);

    Plan Make(const Situation& now) const;
    // Clears the announced booster's unlock flag.
    void Apply(const Plan& plan) const;

  private:
    DbKeyStore& db_;
    const DeviceClock& clock_;
};

} // namespace sl
