/*
 * Turns the selected level number into a file name, has the file's text parsed and checked, and
 * moves the result into the public fields that hold the current level. Loading runs in two stages:
 * LevelFile::read and, for the first levels, scriptedDrops may throw on bad data, and only then
 * does apply reset the old state and fill in the new. isNetLoadOver is false from the start of a
 * load until apply has filled the level. Small readers for single fields of a cell's text follow
 * at the end.
 */
#include "data/LevelManager.h"

#include "data/CellText.h"
#include "data/DataManager.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"

#include <charconv>

namespace sl {

namespace {

// Empty parts are kept: "A||B" gives "A", "" and "B", and an empty text gives one empty part. The
// parts are views into text, so the caller's string must outlive them.
std::vector<std::string_view> splitBars(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

} // namespace

LevelManager::LevelManager(DataManager& data, SettingsStore& settings, const DeviceClock& clock,
                           Random& random)
    : data_(data), settings_(settings), clock_(clock), random_(random) {
    instance = this;
}

// Clears the shared pointer only while it still names this object, so destroying an older manager
// after a newer one was built leaves the newer one reachable.
LevelManager::~LevelManager() {
    if (instance == this)
        instance = nullptr;
}

// The draw happens only while "DB_Level_Type" reads 0, so later calls keep to the same choice.
// With type 2, level 60 gives "lv60_1" and level 101 gives "lv101"; with type 1, level 60 gives
// "lv60". Level 25 gives "lv25_1" under either.
std::string LevelManager::LevelFileName(int level) {
    if (settings_.getInt("DB_Level_10_Type", 0) != 2)
        settings_.setInt("DB_Level_10_Type", 2);
    if (settings_.getInt("DB_Level_Type", 0) == 0)
        settings_.setInt("DB_Level_Type", random_.range(1, 3));
    std::string name = "lv" + std::to_string(level);
    bool variant = level < 26 || (level <= 100 && settings_.getInt("DB_Level_Type", 0) == 2);
    return variant ? name + "_1" : name;
}

void LevelManager::LoadLevelData() {
    isNetLoadOver = false;
    std::string name = "Data/level/" + LevelFileName(data_.iSelectNowLv);
    const Resources& resources = data_.resources();
    std::string text = resources.readText(name);
    auto path = resources.find(name);
    LoadLevelText(text, path ? path->string() : name);
}

// The level number comes from iSelectNowLv, not from fileName, so the selection must be set before
// the call. A throw from read leaves the previous level's fields in place with isNetLoadOver
// false.
void LevelManager::LoadLevelText(std::string_view text, const std::string& fileName) {
    isNetLoadOver = false;
    LevelFile level = LevelFile::read(text, fileName, data_);
    apply(std::move(level), data_.iSelectNowLv);
}

std::vector<std::vector<std::string>> LevelManager::scriptedDrops(std::string_view strLevel) const {
    const DataTable* table = nullptr;
    if (strLevel == "1")
        table = &data_.dDataLevel1;
    else if (strLevel == "1_1")
        table = &data_.dDataLevel1_1;
    else if (strLevel == "2")
        table = &data_.dDataLevel2;
    else if (strLevel == "2_1")
        table = &data_.dDataLevel2_1;
    // Index 0 is list 1. An unknown strLevel returns nine empty lists, so callers can append the
    // result without a special case.
    std::vector<std::vector<std::string>> lists(9);
    if (!table)
        return lists;
    // Rows "1" … n feed lists 1 … n; the "" row of a final line feed and rows above 9 feed none.
    for (std::size_t i = 1; i <= table->size() && i <= lists.size(); ++i) {
        const DataRow* row = table->find(std::to_string(i));
        if (!row)
            continue;
        const std::string column = row->get("col");
        for (std::string_view key : splitBars(column)) {
            // Empty keys skip the check and stay in the list as empty entries, so they keep their
            // place in the sequence.
            if (!key.empty() && !data_.dDataGameObj.has(key))
                throw DataError("Data/Level" + std::string(strLevel), "row " + std::to_string(i),
                                "scripted piece key \"" + std::string(key) + "\" is not in GameObj");
            lists[i - 1].emplace_back(key);
        }
    }
    return lists;
}

// scriptedDrops has checked the rows it uses before the first append, so a bad key throws with the
// lists unchanged. Calling this twice appends the drops twice.
void LevelManager::duquLevel(std::string_view strLevel) {
    auto lists = scriptedDrops(strLevel);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        auto* list = data_.levelList(static_cast<int>(i) + 1);
        list->insert(list->end(), lists[i].begin(), lists[i].end());
    }
}

void LevelManager::SaveListLevel(std::string_view str, int i) {
    auto* list = data_.levelList(i);
    if (!list)
        return;
    for (std::string_view part : splitBars(str))
        list->emplace_back(part);
}

void LevelManager::apply(LevelFile level, int levelNumber) {
    // The file is whole and checked; the scripted drops are checked too before any state changes.
    std::vector<std::vector<std::string>> drops(9);
    if (levelNumber < 3) {
        std::string strLevel = std::to_string(levelNumber);
        // LevelFileName sets this setting to 2, so level 1 loaded through LoadLevelData uses table
        // "1_1"; LoadLevelText alone takes the setting as it finds it.
        if (settings_.getInt("DB_Level_10_Type", 0) == 2)
            strLevel += "_1";
        drops = scriptedDrops(strLevel);
    }

    // Reset the level state.
    bBuySetup = true;
    bBuySetupOne = 0;
    videoSetup = 0;
    data_.bRateUsUIOpen = false;
    data_.NowPanda = false;
    data_.isPanda = false;
    if (onResetLevelState)
        onResetLevelState();
    data_.iPandaCount = 0;
    isSingleRoom = false;
    levelMasteryScore1 = levelMasteryScore2 = levelMasteryScore3 = 0;
    iStarResult = 0;
    isOpenGuide = false;
    isPlayTipWinUI = false;
    LevelScore = 0;
    iNowMove = 0;
    bPowerFlag = true;
    iConfigMove = 0;
    gemSpawnChance.clear();
    gemSpawnChanceAll.clear();
    ObjTarget.clear();
    ObjTargetPeople.clear();
    RemainMoveChangeSkill.clear();
    ObjWolfTarget.clear();
    ObjWolfSkill.clear();
    iAllTarget = 0;
    iLevelIndex = levelNumber;
    bPower = true;
    iPandaScore = 0;

    // Levels started today.
    std::string started = "FB_levelnum" + clock_.dayStamp();
    settings_.setInt(started, settings_.getInt(started, 0) + 1);

    for (int i = 1; i <= 9; ++i) {
        auto* list = data_.levelList(i);
        list->clear();
        auto& scripted = drops[static_cast<std::size_t>(i - 1)];
        list->insert(list->end(), scripted.begin(), scripted.end());
    }

    LevelName = std::move(level.LevelName);
    if (level.isOpenGuide)
        isOpenGuide = true;
    bLose = true;
    iConfigMove = level.iConfigMove;
    iNowMove = iConfigMove;
    data_.SkillRow = -1;
    data_.SkillCol = -1;
    data_.bRetryAdd2Skill = false;

    // A retry of a level not yet passed gets help.
    if (settings_.getInt("FB_isreplay", 0) == 1)
        data_.isreplay = true;
    // Runs after the check above so that a passed level overrides it: with 12 passed, loading 12
    // clears the flag and loading 13 leaves it as it was.
    if (levelNumber <= settings_.getInt("DB_iNowPassLevelID", 0))
        data_.isreplay = false;
    // Must follow the assignment of iNowMove above, which would overwrite extra moves. The goals
    // are still empty at this point, and the counters zeroed below lose anything the hook writes
    // to them.
    if (data_.isreplay && applyRetryHelp)
        applyRetryHelp();

    bDIBAN = false;
    ilevelMove = iConfigMove;
    ifiveadd = addnum = AllTargetNum = RemoveTargetNum = 0;
    LoseTargetNum1 = LoseTargetNum2 = LoseTargetNum3 = LoseTargetNum4 = 0;

    levelTpye = level.levelTpye;
    bDIBAN = level.bDIBAN;
    // Wolf levels fill only the wolf lists, so iAllTarget stays 0 and isSingleRoom stays false.
    if (levelTpye == LevelsType::WOLF) {
        wolfHp = level.wolfHp;
        wolfbout = level.wolfbout;
        ObjWolfSkill = std::move(level.ObjWolfSkill);
        ObjWolfTarget = std::move(level.ObjWolfTarget);
    } else {
        ObjTarget = std::move(level.ObjTarget);
        iAllTarget = static_cast<int>(ObjTarget.size());
        isSingleRoom = iAllTarget == 1;
        if (levelTpye == LevelsType::COMMON)
            ObjTargetPeople = std::move(level.ObjTargetPeople);
    }
    RemainMoveChangeSkill = std::move(level.RemainMoveChangeSkill);

    levelMasteryScore1 = level.levelMasteryScore1;
    levelMasteryScore2 = level.levelMasteryScore2;
    levelMasteryScore3 = level.levelMasteryScore3;
    iPandaScore = level.iPandaScore;

    gemSpawnChance = std::move(level.gemSpawnChance);
    for (const char* colour : {"A", "B", "C", "D", "E", "F"})
        gemSpawnChanceAll.push_back({colour, 1});

    GribVisibleSize = level.GribVisibleSize;
    sub = std::move(level.sub);
    top = std::move(level.top);
    obj = std::move(level.obj);
    ice = std::move(level.ice);
    transfer = std::move(level.transfer);
    barrier = std::move(level.barrier);
    dJsonData = std::move(level.dJsonData);

    // Set only once the goals and layers are in place, so code that waits for this flag does not
    // see a half-filled level.
    isNetLoadOver = true;
    data_.bLoseTip = false;
}

// This reader and those below return an owned copy, so the result does not depend on the lifetime
// of id. The number passed to field selects the position, and its meaning differs by layer.
std::string LevelManager::GetSubKeyByID(std::string_view id) {
    return std::string(CellText::field(id, 0));
}
std::string LevelManager::GetObjKeyByID(std::string_view id) {
    return std::string(CellText::field(id, 0));
}
std::string LevelManager::GetObjCreateSkillByID(std::string_view id) {
    return std::string(CellText::field(id, 1));
}
std::string LevelManager::GetObjPicByID(std::string_view id) {
    return std::string(CellText::field(id, 2));
}
std::string LevelManager::GetObjCreateCandy(std::string_view id) {
    return std::string(CellText::field(id, 3));
}
std::string LevelManager::GetTopKeyByID(std::string_view id) {
    return std::string(CellText::field(id, 0));
}
std::string LevelManager::GetTopIndexByID(std::string_view id) {
    return std::string(CellText::field(id, 1));
}
std::string LevelManager::GetTopTransferByID(std::string_view id) {
    return std::string(CellText::field(id, 2));
}

// The whole text must be a number: "", "7x" and " 3" give NONE, as do 5 and 6. The numbers follow
// CreateSkillType, not SkillType, where 1 is F_SKILL.
CreateSkillType LevelManager::GetCreateSkillTypeForID(std::string_view KeyID) {
    int number = 0;
    auto [end, error] = std::from_chars(KeyID.data(), KeyID.data() + KeyID.size(), number);
    if (error != std::errc() || end != KeyID.data() + KeyID.size())
        return CreateSkillType::NONE;
    switch (number) {
    case 1:
        return CreateSkillType::H_SKILL;
    case 2:
        return CreateSkillType::V_SKILL;
    case 3:
        return CreateSkillType::L_SKILL;
    case 4:
        return CreateSkillType::T_SKILL;
    case 7:
        return CreateSkillType::C_SKILL;
    default:
        return CreateSkillType::NONE;
    }
}

} // namespace sl
