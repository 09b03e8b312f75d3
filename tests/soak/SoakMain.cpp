// The soak: random runs of every shipped level and of random levels, one after another in one
// process, each on a fresh game. A crash, a sanitizer report or a broken board invariant ends the
// process there (the last "run" line names the seed and level); a run that goes on past its bound is
// reported and fails the soak at the end.
//
//   board_soak RUNS [FIRST_SEED]         runs FIRST_SEED … FIRST_SEED + RUNS - 1
//   board_soak --level-of SEED           prints the random level a seed plays
#include "RandomLevel.h"
#include "SoakRun.h"
#include "platform/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

// Takes the whole text as a decimal number or fails: an empty text, a sign, a value beyond 64 bits
// and trailing characters, as in 12x, all give false. In that last case value has already been
// overwritten with 12.
bool number(const char* text, std::uint64_t& value) {
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size();
}

std::vector<int> shippedLevels(const std::filesystem::path& dataDir) {
    std::vector<int> numbers;
    const std::regex name(R"(lv(\d+)(_1)?\.json)");
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "Data" / "level")) {
        std::smatch found;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, found, name))
            numbers.push_back(std::stoi(found[1].str()));
    }
    // Directory order is unspecified, so sorting is what ties a seed to the same level on each
    // machine with the same files. It also brings equal numbers together for unique: lv12.json and
    // lv12_1.json both give 12 and count as one level.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// The generator starts afresh from the seed, so --level-of prints the same text that a run with
// that seed plays, whatever ran before it.
std::string randomLevelOf(std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    return sl::soak::randomLevel(rng);
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t runs = 0, first = 1;
    // An even seed prints a random level here too, although a run with that seed plays a shipped
    // one.
    if (argc == 3 && std::string_view(argv[1]) == "--level-of" && number(argv[2], first)) {
        std::puts(randomLevelOf(first).c_str());
        return 0;
    }
    if (argc < 2 || argc > 3 || !number(argv[1], runs) || (argc == 3 && !number(argv[2], first))) {
        std::fprintf(stderr, "usage: board_soak RUNS [FIRST_SEED] | board_soak --level-of SEED\n");
        return 2;
    }
    sl::Log::setLevel("off");
    const std::filesystem::path dataDir = SUGARLANE_SOAK_DATA_DIR;
    const std::vector<int> shipped = shippedLevels(dataDir);
    if (shipped.empty()) {
        std::fprintf(stderr, "board_soak: no level files in %s\n", (dataDir / "Data" / "level").c_str());
        return 2;
    }

    std::map<std::string, int> outcomes;
    std::uint64_t swaps = 0, boosters = 0, frames = 0, mostFrames = 0;
    int longestCascade = 0;
    for (std::uint64_t i = 0; i < runs; ++i) {
        const std::uint64_t seed = first + i;
        sl::Game::DirectLevel level;
        std::string name;
        if (seed % 2 == 0) {
            // Halving first makes successive even seeds step through the list one by one: with 10
            // levels, seed 18 takes index 9 and seed 20 index 0. Without it, a list of even length
            // would have only every other level played.
            level.number = shipped[static_cast<std::size_t>((seed / 2) % shipped.size())];
            name = "level " + std::to_string(level.number);
        } else {
            level.number = 30;
            level.text = randomLevelOf(seed);
            level.fileName = "soak-" + std::to_string(seed) + ".json";
            name = "random level " + std::to_string(seed);
        }
        std::printf("run %llu: seed %llu, %s\n", static_cast<unsigned long long>(i),
                    static_cast<unsigned long long>(seed), name.c_str());
        // Output to a pipe or file is buffered, and a crash in Play would lose the line that names
        // the seed.
        std::fflush(stdout);
        const sl::soak::SoakRun::Result result = sl::soak::SoakRun::Play(dataDir, seed, std::move(level));
        ++outcomes[result.outcome];
        swaps += static_cast<std::uint64_t>(result.swaps);
        boosters += static_cast<std::uint64_t>(result.boosters);
        frames += result.frames;
        mostFrames = std::max(mostFrames, result.frames);
        longestCascade = std::max(longestCascade, result.longestCascade);
        if (result.outcome == "runaway")
            std::printf("  RUNAWAY: %s\n", result.detail.c_str());
    }
    std::printf("soak: %llu runs from seed %llu:", static_cast<unsigned long long>(runs),
                static_cast<unsigned long long>(first));
    for (const auto& [outcome, count] : outcomes)
        std::printf(" %s %d,", outcome.c_str(), count);
    // Frames are turned into time at 60 a second, so 216000 frames make 1.0 h.
    std::printf(
        " %llu swaps taken, %llu boosters, %.1f h of game time (longest run %.0f s, longest cascade %d "
        "passes)\n",
        static_cast<unsigned long long>(swaps), static_cast<unsigned long long>(boosters),
        static_cast<double>(frames) / 60.0 / 3600.0, static_cast<double>(mostFrames) / 60.0, longestCascade);
    // The key exists only if some run ended that way. Refused levels and the other outcomes leave
    // the exit code at 0; 2 is kept for a bad command line or a lack of level files.
    return outcomes.count("runaway") ? 1 : 0;
}
