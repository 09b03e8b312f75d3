/*
 * Gathers the runs of one level into counts and per-run lists, and works out rates, means and
 * score shares from them when asked. A rating starts from simulated results or from stored JSON,
 * and Add joins further ones to it. The score list has one entry for each run and the moves-left
 * list one for each win; FromJson takes the run and win counts from those lengths, so code that
 * adds a run must keep them in step.
 */
#include "LevelRating.h"

#include "platform/DataError.h"

#include <algorithm>
#include <numeric>

namespace sl {

LevelRating LevelRating::Of(std::string level, std::string policy,
                            const std::vector<SimulatedPlayer::Result>& results) {
    LevelRating rating{.level = std::move(level), .policy = std::move(policy)};
    for (const SimulatedPlayer::Result& result : results) {
        ++rating.runs;
        rating.scores.push_back(result.score);
        if (result.outcome == "won") {
            ++rating.wins;
            rating.movesLeftOnWins.push_back(result.movesLeftAtWin);
        }
        // An outcome other than "won" or "stuck" shows only in the run count, the scores and the
        // stars.
        rating.stuck += result.outcome == "stuck" ? 1 : 0;
        // Clamping keeps the index inside the array and puts every run in exactly one slot, so the
        // four counts add up to the runs, as FromJson demands.
        ++rating.stars[static_cast<std::size_t>(std::clamp(result.stars, 0, 3))];
        rating.boostersUsed += result.boostersUsed;
    }
    return rating;
}

double LevelRating::winRate() const {
    return runs == 0 ? 0 : static_cast<double>(wins) / runs;
}

double LevelRating::meanMovesLeft() const {
    // A result of 0 can mean no wins at all as well as wins on the last move. Starting from 0.0
    // makes the sum a double, so a long list cannot overflow an int.
    return movesLeftOnWins.empty() ? 0
                                   : std::accumulate(movesLeftOnWins.begin(), movesLeftOnWins.end(), 0.0) /
                                         static_cast<double>(movesLeftOnWins.size());
}

double LevelRating::meanScore() const {
    return scores.empty()
               ? 0
               : std::accumulate(scores.begin(), scores.end(), 0.0) / static_cast<double>(scores.size());
}

int LevelRating::scoreAt(double share) const {
    if (scores.empty())
        return 0;
    // A copy is sorted, so the stored scores keep the order of the runs.
    std::vector<int> sorted = scores;
    std::sort(sorted.begin(), sorted.end());
    // Takes the nearest rank without blending neighbours: for five scores and a share of 0.25,
    // 0.25 * 4 + 0.5 = 1.5 is cut to index 1, the second lowest. The clamp keeps a share outside 0
    // to 1 on the first or last score.
    const auto index =
        static_cast<std::size_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

// The level and policy of the other rating are not compared; this one keeps its own, so the caller
// must pair the right ratings.
void LevelRating::Add(const LevelRating& other) {
    runs += other.runs;
    wins += other.wins;
    stuck += other.stuck;
    scores.insert(scores.end(), other.scores.begin(), other.scores.end());
    movesLeftOnWins.insert(movesLeftOnWins.end(), other.movesLeftOnWins.begin(), other.movesLeftOnWins.end());
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i] += other.stars[i];
    boostersUsed += other.boostersUsed;
}

// The rates, means and score shares are for readers of the file: FromJson ignores them and they
// are worked out again from the lists.
nlohmann::ordered_json LevelRating::ToJson() const {
    return {{"level", level},
            {"policy", policy},
            {"runs", runs},
            {"wins", wins},
            {"stuck", stuck},
            {"winRate", winRate()},
            {"meanMovesLeftOnWins", meanMovesLeft()},
            {"meanScore", meanScore()},
            {"score",
             {{"min", scoreAt(0)},
              {"p25", scoreAt(0.25)},
              {"median", scoreAt(0.5)},
              {"p75", scoreAt(0.75)},
              {"max", scoreAt(1)}}},
            {"stars", stars},
            {"boostersUsed", boostersUsed},
            {"scores", scores},
            {"movesLeftOnWins", movesLeftOnWins}};
}

LevelRating LevelRating::FromJson(const nlohmann::json& object, const std::string& file) {
    // Testing for an object first turns a line holding a bare number or list into a DataError too.
    auto need = [&](const char* key) -> const nlohmann::json& {
        if (!object.is_object() || !object.contains(key))
            throw DataError(file, key, "missing");
        return object.at(key);
    };
    auto whole = [&](const nlohmann::json& value, const char* key) {
        if (!value.is_number_integer())
            throw DataError(file, key, "expected a whole number");
        return value.get<int>();
    };
    auto wholes = [&](const char* key) {
        const nlohmann::json& list = need(key);
        if (!list.is_array())
            throw DataError(file, key, "expected a list of whole numbers");
        std::vector<int> out;
        for (const nlohmann::json& value : list)
            out.push_back(whole(value, key));
        return out;
    };
    LevelRating rating;
    const nlohmann::json& level = need("level");
    // A level written as the number 12 is taken as the text "12".
    rating.level = level.is_string() ? level.get<std::string>() : level.dump();
    // The policy must be present, but one that is not text is read as empty.
    rating.policy = need("policy").is_string() ? need("policy").get<std::string>() : "";
    rating.scores = wholes("scores");
    rating.movesLeftOnWins = wholes("movesLeftOnWins");
    const std::vector<int> stars = wholes("stars");
    if (stars.size() != rating.stars.size())
        throw DataError(file, "stars", "expected four counts (0 to 3 stars)");
    std::copy(stars.begin(), stars.end(), rating.stars.begin());
    // The stored "runs" and "wins" are passed over for the lengths of the lists, so counts and
    // lists cannot disagree.
    rating.runs = static_cast<int>(rating.scores.size());
    rating.wins = static_cast<int>(rating.movesLeftOnWins.size());
    rating.stuck = whole(need("stuck"), "stuck");
    // Ratings written before boosters were counted spent none.
    rating.boostersUsed =
        object.contains("boostersUsed") ? whole(object.at("boostersUsed"), "boostersUsed") : 0;
    // Ten scores with stars 3, 2, 4 and 1 pass, as these add up to 10; with one star count lower
    // the object is refused.
    if (rating.wins > rating.runs ||
        rating.stars[0] + rating.stars[1] + rating.stars[2] + rating.stars[3] != rating.runs)
        throw DataError(file, rating.level, "the wins and stars do not add up to the runs");
    return rating;
}

} // namespace sl
