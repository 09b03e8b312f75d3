#pragma once

#include "data/DataTable.h"
#include "data/DbKeyStore.h"
#include "data/EnumSceneType.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sl {

class Resources;
class SettingsStore;

class ChallengeStore;

// Owns the game's configuration tables for the whole run and the flags the rooms share through it.
// Reached through DataManager::instance, set while the object lives.
class DataManager final {
  public:
    // Which table defines a board key (the key index htDataCache).
    enum class dDataType { dDataGameObj = 0, dDataGameBarrier = 1, dDataIce = 2, dDataGameTop = 3 };

    static inline DataManager* instance = nullptr;
    // The run's data manager, for the rooms that reach it through the handle; a std::logic_error
    // when none exists (start-up makes it before any screen or panel).
    static DataManager& current();

    explicit DataManager(const Resources& resources);
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Loads all 32 tables into their holders, then the key index. Runs once: isLoad is cleared by the
    // first call that succeeds. A missing or malformed table throws DataError and leaves every holder
    // as it was, so the game never runs on half its data.
    void LocalStaticLoadData();
    // Reads and parses the table "Data/" + sName.
    DataTable LoadData(std::string_view sName) const;
    // Maps every key of GameObj, GameBarrier, Ice and GameTop (in that order, file order within each)
    // to its table; an empty or already indexed key keeps its first entry and is logged. Blank lines
    // (no key, no values) are passed over without a word.
    void initKeyCache();

    // The table a board key belongs to, or nothing when no indexed table defines it.
    const dDataType* keyType(std::string_view key) const;
    const DataTable& tableOf(dDataType type) const;

    const Resources& resources() const { return resources_; }

    // The player's store, when the run has one. Daily-task counters and every saved key are reached
    // through it.
    void setSettingsStore(SettingsStore* store);
    SettingsStore* settingsStore() const { return settings_; }
    bool hasDB() const { return db_ != nullptr; }
    // The saved keys; only valid once a store is set (start-up sets it before anything reads).
    DbKeyStore& DB() const;

    template <class T>
    auto GetDBKey(std::string_view key, T fallback) const {
        return DB().GetDBKey(key, fallback);
    }
    template <class T>
    void SaveDBKey(std::string_view key, T value) {
        DB().SaveDBKey(key, value);
    }

    // Counts amount toward the daily tasks of this kind (the Challenge table's "titlekey"). Without a
    // store or before the tables are loaded nothing is counted.
    void SetChallenge(std::string_view titlekey, int amount);
    void SetChallenge(std::string_view titlekey, int amount, bool reset, int id);
    int getChallenge(std::string_view titlekey, int id) const;

    // The scripted-drop list for board column i - 1 (i = 1 … 9); nothing outside that range.
    std::deque<std::string>* levelList(int i);

    // The 32 tables, in load order.
    DataTable dDataBuyGold;
    DataTable dDataLevel1;
    DataTable dDataLevel1_1;
    DataTable dDataLevel2;
    DataTable dDataLevel2_1;
    DataTable dDataBuyDaojuChina;
    DataTable dDataBuyDaojuGoogle;
    DataTable dDataLevelSelect;
    DataTable dDataGameSub;
    DataTable dDataLanguage;
    DataTable dDataGameObj;
    DataTable dDataAudio;
    DataTable dDataGameTop;
    DataTable dDataGameBarrier;
    DataTable dDataGamePush;
    DataTable dDataPayGold;
    DataTable dDataPayGoldChina;
    DataTable dDataActivity;
    DataTable dDataGameTransfer;
    DataTable dDataIce;
    DataTable dDataSkill;
    DataTable dDataMapBtnConf;
    DataTable dDatazhuanpan;
    DataTable dDataWinStartReward;
    DataTable dDatazhuanpanMoney;
    DataTable dDataChallenge;
    DataTable dDataSign;
    DataTable dDataSignchina;
    DataTable dDataVipDay;
    DataTable dDataGameGuide;
    DataTable dDataTreasureBox;
    DataTable dDataAwardCatalogue;

    // Board key -> the table that defines it.
    std::map<std::string, dDataType, std::less<>> htDataCache;
    // True until the tables have been loaded.
    bool isLoad = true;

    // Start-up flags set before the tables load.
    int RunSystem = 0;
    bool isLocalPackage = true;

    // Distance between neighbouring cells in world units.
    static constexpr float CandySzie = 0.76f;

    // The level the player chose.
    int iSelectNowLv = 1;
    // Scripted drops of the first levels: list i feeds board column i - 1, first entry first.
    std::deque<std::string> level1, level2, level3, level4, level5, level6, level7, level8, level9;

    // Per-level flags reset by level loading and read by play.
    bool bRateUsUIOpen = false;
    bool NowPanda = false;
    bool isPanda = false;
    int iPandaCount = 0;
    int SkillRow = -1;
    int SkillCol = -1;
    bool bRetryAdd2Skill = false;
    bool isreplay = false;
    // The level has one goal: the continue offer shows its count (iLoseTipCount1) and the picture of
    // its key (iLoseTipCount2), as the result check found them.
    bool bLoseTip = false;
    int iLoseTipCount1 = 0;
    std::string iLoseTipCount2;
    // The last continue offer was taken (moves bought or given by a video).
    bool isBuyStep = false;
    bool isPlayDebug = false;
    bool bRemindSwitch = true;

    // Boosters carried from the level panel and the level's loading into the level.
    // The booster (a Put_SkillType value) the booster shop opens on.
    int OpenBuySkillSwitchIconType = 0;
    // The level panel's booster buttons were set up afresh.
    bool bBuyPlaySkill = false;
    // Pre-level boosters chosen on the level panel: five more moves, a line special, a colour bomb.
    bool bSelectPlaySkill1 = false;
    bool bSelectPlaySkill2 = false;
    bool bSelectPlaySkill3 = false;
    // Replay help given by the level's loading: a line special, an area special; bRetry is the
    // in-game display's copy of bRetrySkill1.
    bool bRetrySkill1 = false;
    bool bRetrySkill2 = false;
    bool bRetry = false;
    // Leave confirmations opened this run (every second one from level 24 on is an interstitial point).
    int exitCount = 0;

    // Run flags of the screens and panels.
    // Taps on buttons are accepted; every button press clears it for 0.5 s. True when a run starts.
    static inline bool bClick = true;
    // A screen of the screen manager is up (also set while an in-game panel opens; the board's input
    // waits for it).
    bool bGameingOpenUI = false;
    // The lives panel was opened from the map's lives display; cleared whenever a screen closes.
    bool OpenUILive_Money = false;
    // The map is scrolling to a level: no screen may open and level taps are ignored.
    bool bLevelMoveing = false;
    // Cleared by the lives panel when it opens.
    bool bBuyLivesUI = false;
    // The screen being entered (None before the first).
    EnumSceneType ChangeSceneType = EnumSceneType::None;

    // The build: not the iOS store (its continue offer has no video button), the Google one.
    static constexpr bool b_isIOS = false;
    static constexpr bool b_isGoolge = true;
    // Seconds a pressed button animates before its action.
    static constexpr double btnAnimationTime = 0.2;

  private:
    const Resources& resources_;
    void connectChallenges();

    SettingsStore* settings_ = nullptr;
    std::unique_ptr<DbKeyStore> db_;
    std::unique_ptr<ChallengeStore> challenges_;
};

} // namespace sl
