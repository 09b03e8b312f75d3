/*
 * Builds the difficulty report from finished ratings and writes it to a folder. Page computes the
 * summary figures, embeds the SVG from Chart and adds a table with one row per level; Write stores
 * that page and the same ratings as JSON lines. Win rates are shares from 0 to 1 throughout and
 * become percentages only when printed. The ratings are taken in the order given, which sets the
 * chart's axis and what counts as a stretch.
 */
#include "DifficultyReport.h"

#include "platform/DataError.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace sl::DifficultyReport {

namespace {

// The margins leave a plot of 800 by 260 inside the 900 by 320 picture; the axis labels and the
// caption are drawn in them.
constexpr double kWidth = 900, kHeight = 320, kLeft = 50, kRight = 50, kTop = 20, kBottom = 40;

std::string escaped(const std::string& text) {
    std::string out;
    // Each character is replaced once in a single pass, so the "&" of an entity just written is
    // not escaped again.
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string number(double value, int digits) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(digits) << value;
    return text.str();
}

// The level number a rating names, 0 for a level file.
int levelNumber(const LevelRating& rating) {
    int value = 0;
    const auto [end, error] =
        std::from_chars(rating.level.data(), rating.level.data() + rating.level.size(), value);
    // The whole text must be a number: "12" gives 12, while "12b" gives 0. A minus sign is
    // accepted by from_chars, which is why callers also ask for a level above 0.
    return error == std::errc() && end == rating.level.data() + rating.level.size() ? value : 0;
}

struct Stretch {
    // Indexes into the ratings, not level numbers; a length of 0 means there is no stretch.
    std::size_t from = 0, length = 0;
};

// The longest run of levels in a row that the player wins at least half the time: where the pack
// stays flat.
Stretch longestEasyStretch(const std::vector<LevelRating>& ratings) {
    Stretch best, now;
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        if (ratings[i].winRate() >= 0.5) {
            if (now.length == 0)
                now.from = i;
            ++now.length;
            // Only a longer stretch replaces the best, so the first of equals stays. Rates of 0.6,
            // 0.7, 0.3, 0.5 and 0.9 give two stretches of length 2, and the one from index 0 is
            // returned.
            if (now.length > best.length)
                best = now;
        } else {
            now.length = 0;
        }
    }
    return best;
}

} // namespace

std::string Chart(const std::vector<LevelRating>& ratings) {
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // Starts at 1 so that the division for the orange line is never by zero, even when no level
    // has moves left on a win.
    double mostLeft = 1;
    for (const LevelRating& r : ratings)
        mostLeft = std::max(mostLeft, r.meanMovesLeft());
    const std::size_t n = ratings.size();
    auto x = [&](std::size_t i) {
        // Levels are spread evenly from edge to edge: five of them stand at 50, 250, 450, 650 and
        // 850. A single level goes in the middle, since n - 1 would be zero.
        return kLeft + (n <= 1 ? plotW / 2 : plotW * static_cast<double>(i) / static_cast<double>(n - 1));
    };
    // SVG counts y downwards, so the share is turned over: 1 lies at 20, the top of the plot, 0.5
    // at 150 and 0 at 280.
    auto y = [&](double share) { return kTop + plotH * (1 - share); };
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
        << "\" font-family=\"sans-serif\" font-size=\"11\">\n";
    // The rectangle starts at the upper edge, which is the higher share: from y 150 for 0.5 down
    // to 228 for 0.2, 78 high.
    svg << "<rect x=\"" << kLeft << "\" y=\"" << y(0.5) << "\" width=\"" << plotW << "\" height=\""
        << y(0.2) - y(0.5) << "\" fill=\"#fde2c8\"><title>hard levels: 20-50 % won</title></rect>\n";
    svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotW << "\" y1=\"" << y(0.8) << "\" y2=\""
        << y(0.8)
        << "\" stroke=\"#9bc49b\" stroke-dasharray=\"4 3\"><title>introductions: 80 % won or "
           "more</title></line>\n";
    // One set of grid lines serves both scales: the left label is the win rate, the right one the
    // same share of mostLeft. If that is 12, the right side reads 0, 3, 6, 9 and 12.
    for (int tick = 0; tick <= 4; ++tick) {
        const double share = tick / 4.0;
        svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotW << "\" y1=\"" << y(share) << "\" y2=\""
            << y(share) << "\" stroke=\"#ddd\"/><text x=\"" << kLeft - 6 << "\" y=\"" << y(share) + 4
            << "\" text-anchor=\"end\">" << tick * 25 << " %</text><text x=\"" << kLeft + plotW + 6
            << "\" y=\"" << y(share) + 4 << "\">" << number(mostLeft * share, 0) << "</text>\n";
    }
    // Keeps the labels to a readable number: 95 levels are labelled every 9th. Below 10 levels the
    // division gives 0, and the lower bound of 1 keeps the loop moving.
    const std::size_t step = std::max<std::size_t>(1, n / 10);
    for (std::size_t i = 0; i < n; i += step)
        svg << "<text x=\"" << x(i) << "\" y=\"" << kTop + plotH + 16 << "\" text-anchor=\"middle\">"
            << escaped(ratings[i].level) << "</text>\n";
    svg << "<text x=\"" << kLeft + plotW / 2 << "\" y=\"" << kHeight - 6
        << "\" text-anchor=\"middle\">level</text>\n";
    // The value passed in must already be a share from 0 to 1, because y() maps only that range
    // onto the plot; the moves left are divided by mostLeft for this reason.
    auto line = [&](const char* colour, const char* name, auto value) {
        svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.5\" points=\"";
        for (std::size_t i = 0; i < n; ++i)
            svg << (i == 0 ? "" : " ") << number(x(i), 1) << ',' << number(y(value(ratings[i])), 1);
        svg << "\"><title>" << name << "</title></polyline>\n";
    };
    line("#2b6cb0", "win rate", [](const LevelRating& r) { return r.winRate(); });
    line("#dd6b20", "mean moves left on wins",
         [&](const LevelRating& r) { return r.meanMovesLeft() / mostLeft; });
    svg << "<text x=\"" << kLeft + 4 << "\" y=\"" << kTop + 12 << "\" fill=\"#2b6cb0\">win rate (left)</text>"
        << "<text x=\"" << kLeft + plotW - 4 << "\" y=\"" << kTop + 12
        << "\" fill=\"#dd6b20\" text-anchor=\"end\">moves left on wins (right)</text>\n</svg>\n";
    return svg.str();
}

std::string Page(const std::vector<LevelRating>& ratings) {
    int runs = 0, unwon = 0;
    double rates = 0, hardRates = 0;
    int hard = 0;
    for (const LevelRating& r : ratings) {
        runs += r.runs;
        // Adding up rates gives every level the same weight in the mean, however many runs it had.
        rates += r.winRate();
        unwon += r.wins == 0 ? 1 : 0;
        // Every tenth numbered level counts as hard; a rating without a level number yields 0 and
        // is left out.
        if (const int level = levelNumber(r); level > 0 && level % 10 == 0) {
            hardRates += r.winRate();
            ++hard;
        }
    }
    const Stretch flat = longestEasyStretch(ratings);
    std::ostringstream page;
    page
        << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Sugarlane difficulty report</title>\n"
        << "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
        << "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}th{background:#f4f4f4}"
        << "tr.hard td{background:#fff4ea}tr.unwon td{color:#b00}</style></head><body>\n"
        << "<h1>Difficulty report</h1>\n<ul>\n<li>" << ratings.size() << " levels, " << runs << " runs";
    // The policy of the first rating is shown for the whole report, so the ratings are expected to
    // share one.
    if (!ratings.empty())
        page << " (policy " << escaped(ratings.front().policy) << ")";
    page << "</li>\n<li>mean win rate "
         << number(ratings.empty() ? 0 : 100 * rates / static_cast<double>(ratings.size()), 1) << " %</li>\n";
    if (hard > 0)
        page << "<li>hard levels (every tenth): mean win rate " << number(100 * hardRates / hard, 1)
             << " % (band 20-50 %)</li>\n";
    page << "<li>levels never won: " << unwon << "</li>\n";
    // The last level of the stretch is at from + length - 1: a start at 3 with length 4 ends at
    // index 6.
    if (flat.length > 0)
        page << "<li>longest stretch won at least half the time: " << flat.length << " levels ("
             << escaped(ratings[flat.from].level) << " to "
             << escaped(ratings[flat.from + flat.length - 1].level) << ")</li>\n";
    page
        << "</ul>\n"
        << Chart(ratings)
        << "<table>\n<tr><th>level</th><th>runs</th><th>wins</th><th>win rate</th><th>moves left on wins</th>"
        << "<th>score min</th><th>median</th><th>max</th><th>0 ★</th><th>1 ★</th><th>2 ★</th><th>3 ★</th>"
        << "<th>given up</th></tr>\n";
    for (const LevelRating& r : ratings) {
        const int level = levelNumber(r);
        // A row has one class at most, and never having been won goes before being a hard level.
        page << "<tr"
             << (r.wins == 0                    ? " class=\"unwon\""
                 : level > 0 && level % 10 == 0 ? " class=\"hard\""
                                                : "")
             << "><td>" << escaped(r.level) << "</td><td>" << r.runs << "</td><td>" << r.wins << "</td><td>"
             << number(100 * r.winRate(), 0) << " %</td><td>" << number(r.meanMovesLeft(), 1) << "</td><td>"
             << r.scoreAt(0) << "</td><td>" << r.scoreAt(0.5) << "</td><td>" << r.scoreAt(1) << "</td>";
        // The heading row has fixed columns for 0 to 3 stars, so this loop must give four cells
        // for the columns after it to line up.
        for (int stars : r.stars)
            page << "<td>" << stars << "</td>";
        page << "<td>" << r.stuck << "</td></tr>\n";
    }
    page << "</table>\n</body></html>\n";
    return page.str();
}

void Write(const std::filesystem::path& folder, const std::vector<LevelRating>& ratings) {
    std::error_code error;
    // The error code keeps this call from throwing; if the folder cannot be made, opening the
    // first file in it fails and the DataError comes from there.
    std::filesystem::create_directories(folder, error);
    auto write = [](const std::filesystem::path& path, const std::string& text) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
        // The text may still sit in the stream's buffer, so a full disk can show only at the
        // flush. A file that never opened fails this check too.
        if (!file.flush())
            throw DataError(path.string(), "", "cannot be written");
    };
    write(folder / "index.html", Page(ratings));
    std::string lines;
    for (const LevelRating& r : ratings)
        lines += r.ToJson().dump() + '\n';
    // Written second, so a failure here leaves the finished page in the folder.
    write(folder / "ratings.jsonl", lines);
}

} // namespace sl::DifficultyReport
