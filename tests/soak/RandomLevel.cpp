#include "RandomLevel.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace sl::soak {

namespace {

using Json = nlohmann::ordered_json;

template <std::size_t N>
std::string_view pick(std::mt19937_64& rng, const std::array<std::string_view, N>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

bool chance(std::mt19937_64& rng, double p) {
    return std::bernoulli_distribution(p)(rng);
}

int between(std::mt19937_64& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

constexpr std::array<std::string_view, 6> kColours{"A", "B", "C", "D", "E", "F"};
constexpr std::array<std::string_view, 4> kCellKinds{"X", "K", "W", "E"};
constexpr std::array<std::string_view, 10> kTops{"S",  "X1",   "X2",   "Z",     "T",
                                                 "T2", "topQ", "topZ", "bgdj1", "bgdj2"};
constexpr std::array<std::string_view, 5> kFences{"SZ1", "SZ2", "SZ3", "SZ4", "SZB"};
constexpr std::array<std::string_view, 14> kPieces{
    "A", "B", "C", "D", "GD", "GD2", "bgs9", "PIE4", "STONE1", "STONE2", "A_L", "FSQ", "GDFSQ", "JNFSQ1"};
constexpr std::array<std::string_view, 3> kGrounds{"CO1", "CO2", "PDB"};
constexpr std::array<std::string_view, 8> kGoals{"A", "B", "C", "D", "E", "CO1", "GD", "STONE1"};

std::string fenceMask(std::mt19937_64& rng) {
    std::string mask = "0000";
    mask[static_cast<std::size_t>(between(rng, 0, 3))] = '1';
    if (chance(rng, 0.3))
        mask[static_cast<std::size_t>(between(rng, 0, 3))] = '1';
    return mask;
}

} // namespace

std::string randomLevel(std::mt19937_64& rng) {
    const bool large = chance(rng, 0.1);
    const int width = large ? between(rng, 10, 16) : between(rng, 3, 9);
    const int height = large ? between(rng, 10, 16) : between(rng, 3, 9);
    const double holes = chance(rng, 0.5) ? 0.0 : 0.12;
    const double tops = chance(rng, 0.5) ? 0.0 : 0.08;
    const double pieces = chance(rng, 0.5) ? 0.0 : 0.1;
    const double grounds = chance(rng, 0.5) ? 0.0 : 0.2;

    Json sub = Json::array(), obj = Json::array(), top = Json::array(), ice = Json::array(),
         transfer = Json::array(), barrier = Json::array();
    for (int r = 0; r < height; ++r) {
        Json subRow = Json::array(), objRow = Json::array(), topRow = Json::array(), iceRow = Json::array(),
             transferRow = Json::array(), barrierRow = Json::array();
        for (int c = 0; c < width; ++c) {
            const bool hole = chance(rng, holes);
            const std::string_view kind = chance(rng, 0.05) ? pick(rng, kCellKinds) : "X";
            subRow.push_back(std::string(hole ? "N" : kind) + "#@#0#@#");
            objRow.push_back(!hole && chance(rng, pieces) ? std::string(pick(rng, kPieces)) + "#@#0#@#"
                                                          : std::string("@#@#0#@#"));
            std::string topText = "@#0#0#";
            if (!hole && chance(rng, tops))
                topText = chance(rng, 0.3) ? std::string(pick(rng, kFences)) + "#0#" + fenceMask(rng) + "#"
                                           : std::string(pick(rng, kTops)) + "#0#0#";
            topRow.push_back(topText);
            barrierRow.push_back(!hole && chance(rng, grounds) ? std::string(pick(rng, kGrounds)) + "#0#"
                                                               : std::string("N#0#"));
            iceRow.push_back("X#0#N#");
            transferRow.push_back("N#0#");
        }
        sub.push_back(subRow);
        obj.push_back(objRow);
        top.push_back(topRow);
        ice.push_back(iceRow);
        transfer.push_back(transferRow);
        barrier.push_back(barrierRow);
    }

    Json goals = Json::array();
    for (int i = between(rng, 1, 2); i > 0; --i)
        goals.push_back(Json{{std::string(pick(rng, kGoals)), between(rng, 1, 40)}});
    Json objective;
    objective["imove"] = between(rng, 1, 40);
    objective["levelTpye"] = 1;
    objective["target"] = goals;
    objective["targetPeople"] = Json::object();
    objective["RemainMoveChangeSkill"] = Json{{"V_SKILL", 1}, {"H_SKILL", 1}};

    Json spawn = Json::object();
    const int colours = between(rng, 3, 6);
    for (int i = 0; i < colours; ++i)
        spawn[std::string(kColours[static_cast<std::size_t>(i)])] = between(rng, 1, 3);

    const int star1 = between(rng, 100, 5000);
    Json level;
    level["name"] = "soak";
    level["Objective"] = objective;
    level["levelMasteryScore1"] = star1;
    level["levelMasteryScore2"] = star1 * 2;
    level["levelMasteryScore3"] = star1 * 3;
    level["iPandaScore"] = 3000;
    level["gemSpawnChance"] = spawn;
    level["board"] = Json{{"visibleSize", {{"width", width}, {"height", height}}},
                          {"sub", sub},
                          {"top", top},
                          {"obj", obj},
                          {"ice", ice},
                          {"transfer", transfer},
                          {"barrier", barrier}};
    return level.dump();
}

} // namespace sl::soak
