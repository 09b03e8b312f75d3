/*
 * Compares what the goals ask for with what the board and the refill can give, and reports goals
 * that cannot be met and ground that pieces no longer reach. The goals are collected once into a
 * vector, and the later steps pass pointers into it around, also as map keys, so it must not
 * change afterwards. Whether a goal can count at all, how much of it the board holds and which
 * cells are refilled are separate checks, and a report from one does not stop the next.
 */
#include "data/CellText.h"
#include "data/DataManager.h"
#include "data/GoalSources.h"
#include "data/LevelChecks.h"
#include "data/LevelManager.h"
#include "data/RefillReach.h"

#include <map>

namespace sl::LevelChecks {

namespace {

using Json = nlohmann::ordered_json;

struct Goal {
    std::string key;
    std::string path;
    long long value = 0;
};

// The goals in file order with the JSON path of each.
std::vector<Goal> goalsOf(const LevelManager& level) {
    std::vector<Goal> goals;
    // Goes back to the JSON because the loaded goal list no longer says which target object a goal
    // came from, and the complaints need that index.
    const Json& objective = level.dJsonData.at("Objective");
    if (level.levelTpye == LevelsType::WOLF) {
        for (const auto& [key, value] : objective.at("wolftarget").items())
            goals.push_back({key, "Objective.wolftarget." + key, value.get<long long>()});
        return goals;
    }
    const Json& targets = objective.at("target");
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (const auto& [key, value] : targets[i].items())
            goals.push_back(
                {key, "Objective.target[" + std::to_string(i) + "]." + key, value.get<long long>()});
    return goals;
}

// The goal a ground layer counts toward as it is cleared, layer by layer, or nothing.
const Goal* goalOfGround(const DataManager& tables, const std::vector<Goal>& goals, std::string ground) {
    // Follows the nextlevel chain from the ground on the board downwards until a goal matches, and
    // stops when get() gives an empty name. If A has B as its next level and only B is a goal, an
    // A cell counts toward B. The chains in the table must therefore end.
    for (; !ground.empty(); ground = tables.dDataGameBarrier.get(ground, "nextlevel"))
        for (const Goal& goal : goals) {
            const DataRow* row = tables.dDataGameBarrier.find(goal.key);
            // Ground "CO1" also counts toward a goal with another key, provided that goal's
            // GameBarrier row says yes to gather.
            if (row && (goal.key == ground || (ground == "CO1" && row->isYes("gather"))))
                return &goal;
        }
    return nullptr;
}

// Gives the first goal found in the Ice table, or null; its path stands for all buried goals in a
// report.
const Goal* buriedGoal(const DataManager& tables, const std::vector<Goal>& goals) {
    for (const Goal& goal : goals)
        if (tables.dDataIce.has(goal.key))
            return &goal;
    return nullptr;
}

// Cookie tiles and buried objects are never made during play, so a goal of them that asks for more
// than the board holds at the start can never be met. (Jam spreads, and a floor-cover level counts
// its open floor itself.)
void countLayers(const Report& report, const std::vector<Goal>& goals, const Goal* buried) {
    const DataManager& tables = report.tables;
    const LevelManager& level = report.level;
    if (level.bDIBAN)
        return;
    std::map<const Goal*, long long> held;
    long long objects = 0;
    for (int r = 0; r < level.GribVisibleSize.height; ++r)
        for (int c = 0; c < level.GribVisibleSize.width; ++c) {
            const std::string ground(CellText::field(level.barrier.at(r, c), 0));
            if (ground != "N")
                if (const Goal* goal = goalOfGround(tables, goals, ground))
                    ++held[goal];
            const std::string_view ice = level.ice.at(r, c);
            // Only a cell with 0 in field 1 is an object's own cell, so an object that covers
            // several cells is counted once.
            objects += CellText::field(ice, 0) != "X" && CellText::field(ice, 1) == "0" ? 1 : 0;
        }
    for (const Goal& goal : goals) {
        // Looking up a goal that no cell counted toward adds it to the map with 0, which is the
        // number the message then shows.
        if (tables.dDataGameBarrier.has(goal.key) && goal.key != "PDB" && goal.value > held[&goal])
            report.field(goal.path, "goal asks for " + std::to_string(goal.value) + " of \"" + goal.key +
                                        "\", and the board holds " + std::to_string(held[&goal]));
    }
    if (buried != nullptr) {
        // Objects were counted without regard to their key, so the buried goals are compared as a
        // sum: goals of 2 and 3 against 4 objects give one complaint, 5 asked and 4 held.
        long long asked = 0;
        for (const Goal& goal : goals)
            asked += tables.dDataIce.has(goal.key) ? goal.value : 0;
        if (asked > objects)
            report.field(buried->path, "the goals ask for " + std::to_string(asked) +
                                           " buried objects, and the board holds " + std::to_string(objects));
    }
}

} // namespace

void Goals(const Report& report) {
    const DataManager& tables = report.tables;
    const LevelManager& level = report.level;
    const std::vector<Goal> goals = goalsOf(level);
    const GoalSources sources(tables, level);
    // A boss throws the pieces of its goals onto the board itself.
    const bool bossBrings = level.levelTpye == LevelsType::WOLF && level.wolfbout >= 1;
    for (const Goal& goal : goals) {
        // When wolfbout is below 1 the boss is not counted on, and its goals need a source like
        // any other.
        if (!bossBrings && !sources.CanCount(goal.key))
            report.field(goal.path, "goal \"" + goal.key +
                                        "\" can never be met: nothing on the board, in the spawn keys, the "
                                        "scripted drops or the refill becomes it");
        if (goal.key == "DG" && !sources.HasTop("S"))
            report.field(goal.path, "cakes are served on a cake plate (top \"S\"), and the board has none");
    }

    const Grid<char> reached = RefillReach::Find(tables, level.sub, level.top, level.transfer);
    const Goal* buried = buriedGoal(tables, goals);
    countLayers(report, goals, buried);
    for (int r = 0; r < level.GribVisibleSize.height; ++r)
        for (int c = 0; c < level.GribVisibleSize.width; ++c) {
            const std::string ground(CellText::field(level.barrier.at(r, c), 0));
            // Only ground that gets no new pieces is of interest; bare cells and refilled ones are
            // passed over.
            if (ground == "N" || reached.at(r, c) != 0)
                continue;
            const Goal* goal = goalOfGround(tables, goals, ground);
            // Ground that counts toward no goal still matters when something is buried under it.
            // Without a buried goal this stays null and nothing is reported.
            if (goal == nullptr && CellText::field(level.ice.at(r, c), 0) != "X")
                goal = buried;
            if (goal != nullptr)
                report.cell("barrier", r, c,
                            "ground layer \"" + ground + "\" is cleared for goal \"" + goal->key +
                                "\", but no piece reaches this cell again once its piece is gone");
        }
}

} // namespace sl::LevelChecks
