/*
 * Reports values that the reader lets through but that play otherwise than they are written.
 * Numbers the reader keeps unchanged are taken from the loaded level; the level type and the
 * animal names come from the raw JSON, because loading replaces an unknown one with a default. A
 * complaint does not end the pass, so one level can collect several.
 */
#include "data/LevelChecks.h"
#include "data/LevelManager.h"

#include <array>
#include <string_view>

namespace sl::LevelChecks {

namespace {

using Json = nlohmann::ordered_json;

// Must hold the same names as animalOf in the level reader, or a name that loads properly would be
// reported here.
constexpr std::array<std::string_view, 10> kAnimals{"cow",   "dog",   "elephant",  "leopard", "penguin",
                                                    "hippo", "eagle", "crocodile", "owl",     "sloth"};

bool isAnimal(std::string_view name) {
    for (std::string_view animal : kAnimals)
        if (animal == name)
            return true;
    return false;
}

} // namespace

void Fields(const Report& report) {
    const LevelManager& level = report.level;
    const Json& objective = level.dJsonData.at("Objective");
    if (const Json& kind = objective.at("levelTpye"); kind.get<int>() < 1 || kind.get<int>() > 4)
        report.field("Objective.levelTpye", "must be 1 (goals), 2 (friends' treats), 3 (boss) or 4 (floor "
                                            "cover), found " +
                                                kind.dump() + ", which plays as 1");

    const std::array<int, 3> stars{level.levelMasteryScore1, level.levelMasteryScore2,
                                   level.levelMasteryScore3};
    // Each score is compared with the one before it, and equal counts as wrong: 100, 100, 300
    // gives one complaint, for levelMasteryScore2.
    for (std::size_t i = 1; i < stars.size(); ++i)
        if (stars[i] <= stars[i - 1])
            report.field("levelMasteryScore" + std::to_string(i + 1),
                         "must be above levelMasteryScore" + std::to_string(i) + " (" +
                             std::to_string(stars[i - 1]) + "), found " + std::to_string(stars[i]));

    if (level.levelTpye == LevelsType::WOLF && level.wolfbout < 1)
        report.field("Objective.wolfbout",
                     "must be at least 1 (the boss attacks every this many moves), found " +
                         std::to_string(level.wolfbout));

    // Floor-cover levels are COMMON too and are checked here. For other types the reader does not
    // demand targetPeople, so at() could throw.
    if (level.levelTpye == LevelsType::COMMON)
        for (const auto& [key, animal] : objective.at("targetPeople").items())
            if (!isAnimal(animal.get<std::string>()))
                report.field("Objective.targetPeople." + key,
                             "\"" + animal.get<std::string>() +
                                 "\" is none of the goal animals (cow, dog, elephant, leopard, penguin, "
                                 "hippo, eagle, crocodile, owl, sloth), so a cow carries the goal");
}

} // namespace sl::LevelChecks
