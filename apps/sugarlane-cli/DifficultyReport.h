#pragma once

#include "LevelRating.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sl {

// The difficulty report of a rating: index.html with a short summary, the curve of win rate and
// moves left by level as an SVG chart (drawn here as SVG text) with the pack's bands, and a table
// of every level; ratings.jsonl beside it holds the ratings, one object to a line, for a later merge.
namespace DifficultyReport {

// The chart alone: an SVG document.
std::string Chart(const std::vector<LevelRating>& ratings);
// The whole page.
std::string Page(const std::vector<LevelRating>& ratings);
// Writes index.html and ratings.jsonl into `folder` (made when missing); a file that cannot be
// written is a DataError naming it.
void Write(const std::filesystem::path& folder, const std::vector<LevelRating>& ratings);

} // namespace DifficultyReport
} // namespace sl
