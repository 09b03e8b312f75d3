#pragma once

#include "data/OpenLevel.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace sl::test {

// One cell's texts in the six layers of a level file; an open, empty cell unless changed.
struct LevelCell {
    std::string sub = OpenLevel::kSub;
    std::string obj = OpenLevel::kObj;
    std::string top = OpenLevel::kTop;
    std::string ice = OpenLevel::kIce;
    std::string transfer = OpenLevel::kTransfer;
    std::string barrier = OpenLevel::kBarrier;
};

// What a level file holds besides its board.
struct LevelHead {
    std::string name = "test";
    // The "Objective" object: moves, kind, goals.
    nlohmann::ordered_json objective = nlohmann::ordered_json::object();
    int star1 = 1000, star2 = 2000, star3 = 3000;
    // The "gemSpawnChance" object.
    nlohmann::ordered_json spawn = nlohmann::ordered_json::object();
    // The level asks for its tutorial.
    bool tutorial = false;
};

// A level file's text: the head, and a board of width x height cells, each layer's rows in the order
// of cellAt's rows.
std::string levelText(const LevelHead& head, int width, int height,
                      const std::function<LevelCell(int row, int col)>& cellAt);

} // namespace sl::test
