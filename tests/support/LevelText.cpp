/*
 * Builds a level's JSON text from a head and a callback that describes the cells. The callback
 * runs once per cell, row by row from row 0, and the six texts it returns are spread over six
 * parallel arrays, which become the layers of the board object. The result is one compact line,
 * with its keys in the order they are set here, because ordered_json keeps insertion order.
 */
#include "LevelText.h"

namespace sl::test {

std::string levelText(const LevelHead& head, int width, int height,
                      const std::function<LevelCell(int row, int col)>& cellAt) {
    using Json = nlohmann::ordered_json;
    Json sub = Json::array(), obj = Json::array(), top = Json::array(), ice = Json::array(),
         transfer = Json::array(), barrier = Json::array();
    for (int r = 0; r < height; ++r) {
        Json subRow = Json::array(), objRow = Json::array(), topRow = Json::array(), iceRow = Json::array(),
             transferRow = Json::array(), barrierRow = Json::array();
        for (int c = 0; c < width; ++c) {
            const LevelCell cell = cellAt(r, c);
            subRow.push_back(cell.sub);
            objRow.push_back(cell.obj);
            topRow.push_back(cell.top);
            iceRow.push_back(cell.ice);
            transferRow.push_back(cell.transfer);
            barrierRow.push_back(cell.barrier);
        }
        sub.push_back(subRow);
        obj.push_back(objRow);
        top.push_back(topRow);
        ice.push_back(iceRow);
        transfer.push_back(transferRow);
        barrier.push_back(barrierRow);
    }
    Json level;
    level["name"] = head.name;
    // Without a tutorial the key is left out altogether rather than written as "0".
    if (head.tutorial)
        level["isOpenGuide"] = "1";
    level["Objective"] = head.objective;
    level["levelMasteryScore1"] = head.star1;
    level["levelMasteryScore2"] = head.star2;
    level["levelMasteryScore3"] = head.star3;
    level["iPandaScore"] = 3000;
    level["gemSpawnChance"] = head.spawn;
    // The layers share one shape, height rows of width texts, so they agree with visibleSize by
    // construction.
    level["board"] = Json{{"visibleSize", {{"width", width}, {"height", height}}},
                          {"sub", sub},
                          {"top", top},
                          {"obj", obj},
                          {"ice", ice},
                          {"transfer", transfer},
                          {"barrier", barrier}};
    return level.dump();
}

} // namespace sl::test
