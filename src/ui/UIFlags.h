#pragma once

#include "ui/EnumSceneType.h"

namespace sl {

// The run flags the panel framework reads and sets, under the names the rest of the game uses.
// pending: move these into DataManager beside its other run flags, so that the rooms below the shell
// (the map, the level panels, the board's input check) can read them too; until then they live here.
struct UIFlags final {
    // Taps on buttons are accepted (cleared for 0.5 s by every button press).
    static inline bool bClick = true;
    // A screen of the screen manager is up.
    static inline bool bGameingOpenUI = false;
    // Cleared whenever a screen closes.
    static inline bool OpenUILive_Money = false;
    // The map is scrolling to a level; no screen may open.
    static inline bool bLevelMoveing = false;
    // The screen being entered.
    static inline EnumSceneType ChangeSceneType = EnumSceneType::None;

    // Back to the values a run starts with.
    static void reset() {
        bClick = true;
        bGameingOpenUI = false;
        OpenUILive_Money = false;
        bLevelMoveing = false;
        ChangeSceneType = EnumSceneType::None;
    }
};

} // namespace sl
