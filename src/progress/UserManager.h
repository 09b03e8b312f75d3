#pragma once

#include "progress/Boosters.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace sl {

class ChallengeStore;
class DataTable;
class DbKeyStore;
class DeviceClock;

// The one owner of the player's inventory: gold, boosters, lives, infinite lives, the backpack's life
// items and the star and score records. Holds no state of its own beyond the fields below: every
// operation reads and writes the settings store at once, so nothing is lost when the app is killed.
//
// Like the game it serves, no operation checks balances: delGold can take gold below 0 and addPower
// can lift lives above 5. Callers check first (hasGold, the lives panel, the shop, the lottery).
class UserManager final {
  public:
    // What the inventory tells the screens above it; any may be left empty.
    struct Hooks {
        // A sound key of the "Audio" table ("ui_shop_buy").
        std::function<void(std::string_view)> playSound;
        // Gold or lives changed: the map refreshes its gold and its buy-lives button when it is up.
        std::function<void()> refreshMap;
        // A level was passed for the first time and another one opens: the level manager marks it so
        // the map plays the unlock.
        std::function<void()> newLevelOpens;
    };

    static inline UserManager* instance = nullptr;
    // Level numbers handed between the map and the result panels.
    static inline int NowLevel = 0;
    static inline int NowOverLevel = 0;
    static inline bool NowOverLevelOpenUI = false;

    // The last level; passing it opens nothing new.
    static constexpr int iLevelMax = 920;

    UserManager(DbKeyStore& db, const DeviceClock& clock, ChallengeStore& challenges,
                const DataTable& awardCatalogue, Hooks hooks = {});
    ~UserManager();
    UserManager(const UserManager&) = delete;
    UserManager& operator=(const UserManager&) = delete;

    // Start-up: the highest passed level from the store and whether today is the first day.
    void LoadFromStore();

    // Highest level passed.
    int iNowPassLevelID = 0;
    // Lives needed to start a level.
    int iCutLove = 1;
    // True while today is the day of the first start.
    bool bFirstDay = false;
    // Set when a level is won whose stored score was 0; the map consumes it with the unlock.
    bool OpenNewLevel = false;

    // --- Gold ---
    int getGold() const;
    bool hasGold(int n) const { return getGold() >= n; }
    void addGold(int n);
    // Takes n gold without a floor; counts one "usegb" for the daily tasks when gold was spent.
    void delGold(int n);

    // --- Lives ---
    // Lives as last computed (the lives clock keeps them current).
    int getPower() const;
    // Adds n lives (nothing when n < 1), moving the full time earlier while below the maximum.
    void addPower(int n);
    // Seconds of infinite lives left; clears the end time once it has passed.
    int getLoveInfinite();
    // Infinite lives for whole hours (half an hour below one hour), extending a running grant.
    void AddLoveInfinite(float hours);
    void buyPower(int price, int n);
    void buyMove(int price);

    // --- Boosters ---
    void buySkill(int price, int n, Put_SkillType type);
    // n >= 0 adds to the count owned; -1 grants a booster for 24 hours, -2 for 2 hours.
    void AddSkill(int n, Put_SkillType type);
    void BuySkill(std::string_view key, int n);
    // Spends one booster; refused (false, nothing changes) when none is owned.
    bool DelSkillConut(Put_SkillType type);
    int getSkill(Put_SkillType type) const;
    int getSkill_spoon(bool flag = false) const;
    int getSkill_dropper(bool flag = false) const;
    int getSkill_brush(bool flag = false) const;
    int getSkill_xipai(bool flag = false) const;
    int getSkill_cream(bool flag = false) const;
    int getSkill_play(int k, bool flag = false) const;
    // Drops expired time-limited boosters from their lists.
    void ClearBackSkill();

    // --- Backpack life items ---
    void AddLove1(int n);
    void AddLove5(int n);
    // Takes one item away; refused (false) when none is held, so the backpack grants no free lives.
    bool DelLove1();
    bool DelLove5();

    // --- Second currency ("DB_CNGBCount"; nothing in the shop grants it) ---
    int GetcnGb() const;
    // Spends n; refused (false, nothing changes) with fewer held.
    bool UsecnGb(int n);

    // --- Free-video cool-down ---
    void SetAdCoolingTime();
    int GetAdNeedTime() const;

    // --- Levels ---
    void SetLevelStarAndScore(int level, int stars, int score);
    bool UpdateScore(int level) const;

  private:
    // The writes of SetLevelStarAndScore; true when the level is past the highest one passed.
    bool saveLevelResult(int level, int stars, int score);
    int now() const;
    void addTo(std::string_view key, int n);
    bool takeOne(std::string_view key);
    void sound(std::string_view key) const;
    void refreshMap() const;

    DbKeyStore& db_;
    const DeviceClock& clock_;
    ChallengeStore& challenges_;
    const DataTable& awardCatalogue_;
    Hooks hooks_;
};

} // namespace sl
