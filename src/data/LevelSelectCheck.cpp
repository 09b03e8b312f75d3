#include "data/DataManager.h"
#include "data/LevelChecks.h"
#include "data/LevelManager.h"

#include <charconv>
#include <filesystem>
#include <regex>

namespace sl::LevelChecks {

namespace {

// The goal kinds of the level-select table, as the map and the level panel name them.
enum MapKind {
    kCollect = 1,
    kCookies = 2,
    kIceCreams = 3,
    kJam = 4,
    kBlockers = 5,
    kBoss = 6,
    kTreats = 7,
    kChocolate = 8,
    kCakes = 9,
};

const char* nameOf(int kind) {
    switch (kind) {
    case kCollect:
        return "collect candies";
    case kCookies:
        return "clear cookie tiles";
    case kIceCreams:
        return "dig up ice creams";
    case kJam:
        return "cover the board with jam";
    case kBlockers:
        return "break blockers";
    case kBoss:
        return "defeat the boss";
    case kTreats:
        return "friends' treats";
    case kChocolate:
        return "clear chocolate";
    case kCakes:
        return "serve cakes";
    default:
        return "no goal kind";
    }
}

// The kind the level's own kind and goals make: the kind of level first, then the goal that asks the
// most of the player's attention (a cake, chocolate, an ice cream, a ground layer, a blocker).
int kindOf(const DataManager& tables, const LevelManager& level) {
    if (level.levelTpye == LevelsType::WOLF)
        return kBoss;
    if (level.bDIBAN)
        return kJam;
    if (level.levelTpye == LevelsType::TIGER)
        return kTreats;
    bool chocolate = false, buried = false, ground = false, blocker = false;
    for (const LevelObject& goal : level.ObjTarget) {
        if (goal.key == "DG")
            return kCakes;
        chocolate = chocolate || goal.key == "GD" || goal.key == "GD2";
        buried = buried || tables.dDataIce.has(goal.key);
        ground = ground || tables.dDataGameBarrier.has(goal.key);
        // Colour candies and the colours a jar collects are collected; every other piece or top is
        // something to break.
        const std::string type = tables.dDataGameObj.get(goal.key, "type");
        const bool collected = type == "1" || type == "2" || type == "3" || type == "4" || type == "5" ||
                               type == "6" || type == "42";
        blocker = blocker ||
                  (!collected && !tables.dDataIce.has(goal.key) && !tables.dDataGameBarrier.has(goal.key));
    }
    return chocolate ? kChocolate : buried ? kIceCreams : ground ? kCookies : blocker ? kBlockers : kCollect;
}

} // namespace

void SelectRow(const Report& report) {
    static const std::regex named(R"(^lv([0-9]{1,6}(_1)?)$)");
    const std::string stem = std::filesystem::path(report.file).stem().string();
    std::smatch parts;
    if (!std::regex_match(stem, parts, named))
        return;
    const std::string key = parts[1].str();
    const DataRow* row = report.tables.dDataLevelSelect.find(key);
    if (row == nullptr) {
        report.field("LevelSelect", "Data/levelSelect has no row \"" + key + "\" for this level");
        return;
    }
    const std::string moves = std::to_string(report.level.iConfigMove);
    if (row->get("iNumber") != moves)
        report.field("LevelSelect", "row \"" + key + "\" gives " + row->get("iNumber") +
                                        " moves, the file's Objective.imove " + moves);
    const int kind = kindOf(report.tables, report.level);
    if (row->get("type") != std::to_string(kind)) {
        const std::string type = row->get("type");
        int listed = 0;
        std::from_chars(type.data(), type.data() + type.size(), listed);
        report.field("LevelSelect", "row \"" + key + "\" gives type " + row->get("type") + " (" +
                                        nameOf(listed) + "), the file's level kind and goals make type " +
                                        std::to_string(kind) + " (" + nameOf(kind) + ")");
    }
}

} // namespace sl::LevelChecks
