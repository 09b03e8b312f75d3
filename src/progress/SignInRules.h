#pragma once

#include <string>

namespace sl {

class DbKeyStore;
class DeviceClock;

// The seven-day sign-in streak as the save holds it ("DB_GGQianDaoBooL" + day, "DB_GGQianDaoCount",
// "DB_Sgin_" + day), and what the map asks of it. The day is the device's local date, except that a
// clock turned back to before the latest claimed day still counts as that day: it shows as claimed,
// so no second reward is paid and the streak is not broken.
class SignInRules final {
  public:
    // Players past this level are offered the sign-in by the map once a day.
    static constexpr int kOfferedPastLevel = 9;

    SignInRules(DbKeyStore& db, const DeviceClock& clock);

    // The day the sign-in counts on, as "yyyyMMdd".
    std::string Today() const;

    struct Streak {
        std::string day; // the day counted on
        bool claimed = false;
        // Days claimed in the cycle as shown: 6 on the day the cycle was completed.
        int shown = 0;
        // Days claimed in the cycle as stored (0 … 6).
        int stored = 0;
    };
    // Reads the streak. When neither the day nor the day before it was claimed, the cycle restarts
    // at day 1 (stores 0). A count outside 0 … 6 (a save edited by hand) is taken as the nearest end.
    Streak InitData();
    // Stores day `iDay` of the cycle as claimed on `day`: the cycle moves on, to 0 after day 7.
    void Claim(const std::string& day, int iDay);
    // The day's reward was paid: the map stops offering the panel that day.
    void MarkPaid(const std::string& day);

    // The map's panel queue: at start-up's first visit of the map (isSignTan) for a player past
    // level 9, when today's reward has not been paid yet.
    bool ShouldOpenToday(bool isSignTan, int iNowPassLevelID) const;
    // The map's red dot on the sign-in button: shown until today is claimed.
    bool RedDotShown() const;

  private:
    bool claimedOn(const std::string& day) const;

    DbKeyStore& db_;
    const DeviceClock& clock_;
};

} // namespace sl
