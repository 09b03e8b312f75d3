// Skipping the frames in which nothing is due changes nothing but the work done: the shipped levels,
// played headless with the same seed and the same hinted swaps with skipping on and off, ends with
// the same board, moves, score and goals, and every piece and layer leaves the board on the same frame.
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "data/LevelManager.h"
#include "platform/GameClock.h"
#include "platform/SettingsStore.h"
#include "play/BoardReport.h"
#include "shell/HeadlessGame.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace sl::test {
namespace {

constexpr std::uint64_t kSeed = 3;
constexpr int kSwaps = 12;

struct Played {
    std::string report;
    // One line per object that left the board: frame, kind, key and cell.
    std::vector<std::string> removals;
    std::uint64_t frames = 0;
    std::uint64_t framesRun = 0;
};

// A tutorial's swap step takes its own swap; otherwise the best hint's.
std::optional<std::pair<Position, MoveType>> hintedSwap(HeadlessGame& headless) {
    if (auto tutorial = headless.tutorialSwap())
        return tutorial;
    const std::optional<MoveMap> hint = headless.board().remove().stalemate().BestHint();
    if (!hint)
        return std::nullopt;
    for (const auto& [at, orientation] : *hint) {
        if (orientation != OrientationType::NONE)
            return std::pair{at, static_cast<MoveType>(static_cast<int>(orientation))};
    }
    return std::nullopt;
}

Played play(int level, bool skipIdle) {
    HeadlessGame headless({.dataDir = SUGARLANE_TEST_DATA_DIR, .seed = kSeed, .skipIdleFrames = skipIdle});
    headless.PlayLevel({.number = level});
    Played run;
    GameClock& clock = headless.clock();
    headless.board().logic().addRemoveObjListener([&](const GameLogic::RemovedObject& removed) {
        std::ostringstream line;
        line << clock.frameCount() << " " << removed.kind << " " << removed.key << " " << removed.cell.r()
             << "," << removed.cell.c();
        run.removals.push_back(line.str());
    });
    const std::uint64_t runBefore = clock.framesRun(), before = clock.frameCount();
    for (int i = 0; i < kSwaps; ++i) {
        BoardDriver& driver = headless.driver();
        if (!driver.WaitUntilReady(60))
            break;
        const auto swap = hintedSwap(headless);
        if (!swap || !driver.Drag(swap->first.r(), swap->first.c(), swap->second))
            break;
        driver.RunToRest(60);
    }
    // A won level's win sequence plays on; a few seconds of it are compared too.
    headless.seconds(3);
    std::ostringstream out;
    out << "frame " << clock.frameCount() << "\n";
    BoardReport::printBoard(out, headless.board(), headless.game().level());
    BoardReport::printGoals(out, BoardReport::shownGoals(&headless.run(), headless.game().level()));
    run.report = out.str();
    run.frames = clock.frameCount() - before;
    run.framesRun = clock.framesRun() - runBefore;
    return run;
}

// The hand-made levels, the written course and every twentieth level of the drawn pack after it.
std::vector<int> shippedLevels() {
    std::set<int> numbers;
    const std::regex name(R"(lv(\d+)(_1)?\.json)");
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(SUGARLANE_TEST_DATA_DIR) / "Data" / "level")) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, match, name))
            continue;
        const int number = std::stoi(match[1]);
        if (number <= 60 || number % 20 == 0 || number == 101)
            numbers.insert(number);
    }
    return {numbers.begin(), numbers.end()};
}

constexpr int kGroups = 4;

class IdleFrames : public ::testing::TestWithParam<int> {};

TEST_P(IdleFrames, ShippedLevelsPlayTheSameWithIdleFramesSkipped) {
    const std::vector<int> levels = shippedLevels();
    ASSERT_GE(levels.size(), 12u);
    std::uint64_t frames = 0, framesRun = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < levels.size(); i += kGroups) {
        const int level = levels[i];
        SCOPED_TRACE("level " + std::to_string(level));
        const Played everyFrame = play(level, false);
        const Played skipping = play(level, true);
        EXPECT_EQ(skipping.report, everyFrame.report);
        EXPECT_EQ(skipping.removals, everyFrame.removals);
        EXPECT_FALSE(everyFrame.removals.empty());
        frames += skipping.frames;
        framesRun += skipping.framesRun;
    }
    // The point of it: most frames of a level are only waited through.
    EXPECT_LT(framesRun * 3, frames * 2) << framesRun << " of " << frames << " frames run";
}

INSTANTIATE_TEST_SUITE_P(Groups, IdleFrames, ::testing::Range(0, kGroups));

} // namespace
} // namespace sl::test
