#pragma once

#include "data/Grid.h"
#include "data/LevelTypes.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class DataManager;

// Everything one level file says, checked against the tables before any of it is used: the game
// either gets a whole, playable level or a DataError naming the file, the key or cell and what was
// expected.
struct LevelFile final {
    // Reads a level file's text. tables supplies the keys the cells may name.
    static LevelFile read(std::string_view text, const std::string& fileName, const DataManager& tables);
    // The same for JSON already parsed (ordered, so members keep their file order).
    static LevelFile fromJson(nlohmann::ordered_json json, const std::string& fileName,
                              const DataManager& tables);

    // The parsed file, members in file order (goals and spawn keys are read in that order).
    nlohmann::ordered_json dJsonData;
    std::string LevelName;
    bool isOpenGuide = false;
    int iConfigMove = 0;
    // COMMON, TIGER or WOLF; a floor-cover file loads as COMMON with bDIBAN.
    LevelsType levelTpye = LevelsType::COMMON;
    bool bDIBAN = false;
    int wolfHp = 0;
    int wolfbout = 0;
    std::vector<LevelObject> ObjTarget;
    std::vector<LevelObjectPeople> ObjTargetPeople;
    std::vector<LevelMoveChangeSkill> RemainMoveChangeSkill;
    std::vector<LevelObject> ObjWolfTarget;
    std::vector<LevelObject> ObjWolfSkill;
    int levelMasteryScore1 = 0;
    int levelMasteryScore2 = 0;
    int levelMasteryScore3 = 0;
    int iPandaScore = 0;
    std::vector<LevelObject> gemSpawnChance;
    Size GribVisibleSize;
    // The six layers, [row, column] with board row 0 at the bottom.
    Grid<std::string> sub, top, obj, ice, transfer, barrier;
};

} // namespace sl
