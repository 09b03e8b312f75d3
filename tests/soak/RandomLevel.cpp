/*
 * Makes level text, either drawn at random or laid out by the caller. Both entry points end in
 * writeLevel, which fills in the head and hands levelText a callback that answers for one cell at
 * a time. The random path takes its draws from the one generator passed in, so adding, dropping or
 * moving a draw changes the levels that existing seeds give.
 */
#include "RandomLevel.h"

#include "LevelText.h"

#include <array>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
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

// The second digit is drawn without regard to the first and can land on the same place, so a mask
// has one or two 1s and never none; two come up in 0.3 x 0.75 = 22.5 % of masks.
std::string fenceMask(std::mt19937_64& rng) {
    std::string mask = "0000";
    mask[static_cast<std::size_t>(between(rng, 0, 3))] = '1';
    if (chance(rng, 0.3))
        mask[static_cast<std::size_t>(between(rng, 0, 3))] = '1';
    return mask;
}

// A level file's text with one goal-kind objective and stars at one, two and three times star1.
std::string writeLevel(int width, int height, const std::function<test::LevelCell(int, int)>& cellAt,
                       Json goals, int moves, Json spawn, int star1) {
    test::LevelHead head{
        .name = "soak", .star1 = star1, .star2 = star1 * 2, .star3 = star1 * 3, .spawn = std::move(spawn)};
    head.objective["imove"] = moves;
    head.objective["levelTpye"] = 1;
    head.objective["target"] = std::move(goals);
    head.objective["targetPeople"] = Json::object();
    head.objective["RemainMoveChangeSkill"] = Json{{"V_SKILL", 1}, {"H_SKILL", 1}};
    return test::levelText(head, width, height, cellAt);
}

} // namespace

std::string randomLevel(std::mt19937_64& rng) {
    // One toss settles the range for both sides, so a board is never a mix such as 5 x 12.
    const bool large = chance(rng, 0.1);
    const int width = large ? between(rng, 10, 16) : between(rng, 3, 9);
    const int height = large ? between(rng, 10, 16) : between(rng, 3, 9);
    // Half of the levels have no holes at all; in the others each cell has a 12 % chance of one.
    // The three rates below work the same way, each with its own toss.
    const double holes = chance(rng, 0.5) ? 0.0 : 0.12;
    const double tops = chance(rng, 0.5) ? 0.0 : 0.08;
    const double pieces = chance(rng, 0.5) ? 0.0 : 0.1;
    const double grounds = chance(rng, 0.5) ? 0.0 : 0.2;
    auto cellAt = [&](int, int) {
        test::LevelCell cell;
        const bool hole = chance(rng, holes);
        // X is itself one of the four kinds, so about 3.75 % of cells, not 5 %, draw another kind.
        const std::string_view kind = chance(rng, 0.05) ? pick(rng, kCellKinds) : "X";
        cell.sub = std::string(hole ? "N" : kind) + "#@#0#@#";
        if (!hole && chance(rng, pieces))
            cell.obj = std::string(pick(rng, kPieces)) + "#@#0#@#";
        if (!hole && chance(rng, tops))
            cell.top = chance(rng, 0.3) ? std::string(pick(rng, kFences)) + "#0#" + fenceMask(rng) + "#"
                                        : std::string(pick(rng, kTops)) + "#0#0#";
        if (!hole && chance(rng, grounds))
            cell.barrier = std::string(pick(rng, kGrounds)) + "#0#";
        return cell;
    };
    // The cells first, then the rest, so a seed's board stays the same whatever the rest draws.
    std::vector<test::LevelCell> cells;
    for (int i = 0; i < width * height; ++i)
        cells.push_back(cellAt(0, 0));

    Json goals = Json::array();
    for (int i = between(rng, 1, 2); i > 0; --i)
        goals.push_back(Json{{std::string(pick(rng, kGoals)), between(rng, 1, 40)}});
    const int moves = between(rng, 1, 40);
    Json spawn = Json::object();
    const int colours = between(rng, 3, 6);
    // Colours are taken from the front of kColours, so a draw of 3 gives A, B and C; the upper
    // bound of 6 must not exceed that array's length.
    for (int i = 0; i < colours; ++i)
        spawn[std::string(kColours[static_cast<std::size_t>(i)])] = between(rng, 1, 3);
    const int star1 = between(rng, 100, 5000);
    // Cells were stored row by row: at width 5, r = 2 and c = 3 is index 13. Since nothing is
    // drawn here, the level does not depend on how often or in what order levelText asks.
    return writeLevel(
        width, height, [&](int r, int c) { return cells[static_cast<std::size_t>(r * width + c)]; },
        std::move(goals), moves, std::move(spawn), star1);
}

std::string fixedLevel(const std::vector<std::string>& rowsTopFirst, const std::string& goal, int count,
                       int moves) {
    std::vector<std::vector<std::string>> cells;
    for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row) {
        std::istringstream words(*row);
        cells.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    const int height = static_cast<int>(cells.size());
    // The rows were reversed above, so cells[0] is the bottom one and sets the width. The other
    // rows need at least as many keys; extra ones are ignored. No rows give a 0 x 0 level.
    const int width = height > 0 ? static_cast<int>(cells[0].size()) : 0;
    return writeLevel(
        width, height,
        [&](int r, int c) {
            test::LevelCell cell;
            cell.obj = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] + "#@#0#@#";
            return cell;
        },
        Json::array({Json{{goal, count}}}), moves, Json{{"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}}, 10);
}

} // namespace sl::soak
