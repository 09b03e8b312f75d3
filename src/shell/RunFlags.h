#pragma once

namespace sl {

// Flags of the run that start-up and the screens share under the data manager's names
// (DataManager.iPowerTime, lastLoginTime, IsSignTan, iLoveMaxAll, bReplay, iReplay) and the game
// controller's launchType. The shell that owns the run keeps them; the result panels below it set
// bReplay and iReplay through the references their context hands them.
struct RunFlags final {
    static inline RunFlags* instance = nullptr;

    RunFlags() {
        if (!instance)
            instance = this;
    }
    ~RunFlags() {
        if (instance == this)
            instance = nullptr;
    }
    RunFlags(const RunFlags&) = delete;
    RunFlags& operator=(const RunFlags&) = delete;

    // The stored "iPowerTimeDKey".
    int iPowerTime = 0;
    // Days since the app was last sent to the background.
    int lastLoginTime = 0;
    // The map may offer today's sign-in (set at every start).
    bool IsSignTan = false;
    // Most lives the refill brings back.
    int iLoveMaxAll = 5;
    // The map reopens the level panel of level iReplay (a replay asked for by a result panel).
    bool bReplay = false;
    int iReplay = 0;
    // 1 when the first screen after start-up is a level, 2 when it is the map.
    int launchType = 0;
};

} // namespace sl
