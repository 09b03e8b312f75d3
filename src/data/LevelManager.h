#pragma once

#include "data/Grid.h"
#include "data/LevelFile.h"
#include "data/LevelTypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class DataManager;
class DeviceClock;
class Random;
class SettingsStore;

// Loads the level the player chose and keeps it for the board, the pieces, gravity and the level
// controller: goals, moves, star thresholds, spawn keys and the six layers of cell texts.
// Reached through LevelManager::instance while it lives.
class LevelManager final {
  public:
    static inline LevelManager* instance = nullptr;

    LevelManager(DataManager& data, SettingsStore& settings, const DeviceClock& clock, Random& random);
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // Loads level DataManager::iSelectNowLv from "Data/level/" + its file name. A missing or
    // malformed file throws DataError before any level state changes; isNetLoadOver stays false.
    void LoadLevelData();
    // The same from a level file's text already in hand (tests, the CLI's --level-file).
    void LoadLevelText(std::string_view text, const std::string& fileName);

    // "lv" + L, with "_1" for levels below 26 and for 26 … 100 while "DB_Level_Type" is 2. Sets
    // "DB_Level_10_Type" to 2 and a random "DB_Level_Type" of 1 or 2 when it is still 0, as loading does.
    std::string LevelFileName(int level);

    // Appends the scripted drops of table "Level" + strLevel ("1", "1_1", "2", "2_1") to the lists
    // DataManager::level1 … level9; any other value does nothing.
    void duquLevel(std::string_view strLevel);
    // Splits str at "|" and appends the parts to scripted list i (1 … 9).
    void SaveListLevel(std::string_view str, int i);

    // Fields of one cell text, as they stand.
    static std::string GetSubKeyByID(std::string_view id);
    static std::string GetObjKeyByID(std::string_view id);
    static std::string GetObjCreateSkillByID(std::string_view id);
    static std::string GetObjPicByID(std::string_view id);
    static std::string GetObjCreateCandy(std::string_view id);
    static std::string GetTopKeyByID(std::string_view id);
    static std::string GetTopIndexByID(std::string_view id);
    static std::string GetTopTransferByID(std::string_view id);
    // The special a level places from its identifier: 1 H, 2 V, 3 L, 4 T, 7 colour bomb, else none.
    static CreateSkillType GetCreateSkillTypeForID(std::string_view KeyID);

    // Adds points to LevelScore and recomputes the stars earned so far and the fill of the score bar
    // against the three thresholds (a score equal to a threshold has not earned that star yet; past
    // three stars the bar keeps filling at 1 per 5000 points), then tells the display.
    void AddScore(int iScore);
    int GetScore() const { return LevelScore; }
    // The star band of a score: stars 0 … 3 and the progress through the band.
    struct StarProgress {
        int stars = 0;
        float progress = 0;
    };
    StarProgress StarsFor(int score) const;

    // The in-game display's score bar (GamePanelUI.UpdateScoreprogressUI) and score text; called after
    // every addition.
    std::function<void(int star, float progress)> onScoreProgress;
    std::function<void(const std::string& text)> onScoreText;
    // Every addition to the score, as added (the panda power's meter fills with it).
    std::function<void(int added)> onScoreAdded;

    // Hooks the rooms above fill in. Level loading clears the level controller's start and win flags
    // and the tutorial's flag through onResetLevelState.
    std::function<void()> onResetLevelState;
    // The boosters' retry help (extra moves on iNowMove, booster flags), installed when the game
    // starts; it is called while loading a level that counts as a replay.
    std::function<void()> applyRetryHelp;

    // Level state filled by loading.
    nlohmann::ordered_json dJsonData;
    std::string LevelName;
    bool isOpenGuide = false;
    bool bLose = false;
    int iConfigMove = 0;
    LevelsType levelTpye = LevelsType::NONE;
    bool bDIBAN = false;
    bool isSingleRoom = false;
    int wolfHp = 0;
    int wolfbout = 0;
    std::vector<LevelObject> ObjTarget;
    std::vector<LevelObjectPeople> ObjTargetPeople;
    std::vector<LevelMoveChangeSkill> RemainMoveChangeSkill;
    std::vector<LevelObject> ObjWolfTarget;
    std::vector<LevelObject> ObjWolfSkill;
    int iAllTarget = 0;
    int levelMasteryScore1 = 0;
    int levelMasteryScore2 = 0;
    int levelMasteryScore3 = 0;
    int iPandaScore = 0;
    std::vector<LevelObject> gemSpawnChance;
    std::vector<LevelObject> gemSpawnChanceAll;
    Size GribVisibleSize;
    Grid<std::string> sub, top, obj, ice, transfer, barrier;
    int iLevelIndex = 0;

    // Per-level state of the level run, reset by loading.
    bool bBuySetup = true;
    int bBuySetupOne = 0;
    int videoSetup = 0;
    int iStarResult = 0;
    bool isPlayTipWinUI = false;
    bool bPowerFlag = true;
    bool bPower = true;
    int ifiveadd = 0;
    int addnum = 0;
    int AllTargetNum = 0;
    int RemoveTargetNum = 0;
    int LoseTargetNum1 = 0;
    int LoseTargetNum2 = 0;
    int LoseTargetNum3 = 0;
    int LoseTargetNum4 = 0;

    // Moves left (the one counter play tests), moves granted, the level's score, level data ready.
    int iNowMove = 0;
    int ilevelMove = 0;
    int LevelScore = 0;
    bool isNetLoadOver = false;

  private:
    // The scripted drops of a table, checked against GameObj before anything is appended.
    std::vector<std::vector<std::string>> scriptedDrops(std::string_view strLevel) const;
    void apply(LevelFile level, int levelNumber);

    DataManager& data_;
    SettingsStore& settings_;
    const DeviceClock& clock_;
    Random& random_;
};

} // namespace sl
