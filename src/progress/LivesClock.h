#pragma once

namespace sl {

class DbKeyStore;
class DeviceClock;
class UserManager;

// The refill rule of lives: one life back per ResTime seconds of device time, recomputed from the
// time at which lives are full again ("DB_FullLoveTime"), so lives refill while the game is closed.
class LivesClock final {
  public:
    LivesClock(DbKeyStore& db, const DeviceClock& clock, UserManager& user);
    LivesClock(const LivesClock&) = delete;
    LivesClock& operator=(const LivesClock&) = delete;

    // Brings "DB_LoveCount" up to date and sets iRtime.
    void CalcTime();
    // Seconds until the next life; 0 when full (or when the last life is due this very second).
    int iRtime = 0;

    // A level may start with at least iCutLove lives or while infinite lives run.
    bool canStartLevel();

  private:
    DbKeyStore& db_;
    const DeviceClock& clock_;
    UserManager& user_;
};

} // namespace sl
