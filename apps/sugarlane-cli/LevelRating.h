#pragma once

#include "SimulatedPlayer.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sl {

// How one level fared in a rating: every run's score and, on the wins, its moves left, with what is
// read off them. Its JSON holds the runs themselves, so that ratings of the same level made apart
// (on other machines, with other seeds) join into one by adding their runs.
struct LevelRating {
    std::string level;
    std::string policy;
    int runs = 0;
    int wins = 0;
    int stuck = 0;
    std::vector<int> scores;
    std::vector<int> movesLeftOnWins;
    // Runs ending with 0, 1, 2 and 3 stars (every run not won has 0).
    std::array<int, 4> stars{};
    // Boosters spent over all the runs.
    int boostersUsed = 0;

    static LevelRating Of(std::string level, std::string policy,
                          const std::vector<SimulatedPlayer::Result>& results);

    double winRate() const;
    double meanMovesLeft() const;
    double meanScore() const;
    // The score below which this share of the runs fall (0 the least, 1 the most).
    int scoreAt(double share) const;

    // Joins another rating of the same level.
    void Add(const LevelRating& other);

    // One object: "level", "policy", "runs", "wins", "stuck", "winRate", "meanMovesLeftOnWins",
    // "meanScore", "score" {"min", "p25", "median", "p75", "max"}, "stars" [0, 1, 2, 3 stars],
    // "boostersUsed", "scores" and "movesLeftOnWins" (the runs).
    nlohmann::ordered_json ToJson() const;
    // Reads what ToJson wrote; a value missing or of the wrong kind is a DataError naming `file`.
    static LevelRating FromJson(const nlohmann::json& object, const std::string& file);
};

} // namespace sl
