#pragma once

#include <string>

namespace sl {

class DbKeyStore;
class DeviceClock;

// The rest of the map's lottery button after a spin ("DB_Lottey_NextTime"): 120 s after the day's
// first spin, 300 s after the second, none after the others. The button takes no taps while it rests
// and shows the time left as "mm:ss".
class LotteryRest final {
  public:
    static constexpr int kAfterFirstSpin = 120;
    static constexpr int kAfterSecondSpin = 300;

    LotteryRest(DbKeyStore& db, const DeviceClock& clock);

    // Stop was pressed on the day's spin that follows `spinsBefore` spins.
    void Start(int spinsBefore);
    // Seconds the button still rests; 0 when it takes taps. A clock turned back leaves more time than
    // any rest is long: the rest is then taken to run from now, so it is never shorter than it was
    // and does not last for as long as the clock was turned back.
    int SecondsLeft();
    // The button's countdown, "mm:ss"; empty when it does not rest.
    std::string Countdown();

  private:
    DbKeyStore& db_;
    const DeviceClock& clock_;
};

} // namespace sl
