// The headless game and the window are one game: the same seed and the same swaps, made at the same
// frames of the game screen, leave the same board, moves, score and goals in both.
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "data/LevelManager.h"
#include "platform/SettingsStore.h"
#include "play/BoardReport.h"
#include "shell/GameScene.h"
#include "shell/HeadlessGame.h"
#include "shell/SceneManager.h"
#include "window/WindowGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace sl::test {
namespace {

constexpr std::uint64_t kSeed = 5;

struct Played {
    std::vector<ScriptedDrag> drags;
    std::uint64_t endFrame = 0;
    std::string report;
    // The level was won or its moves ran out before every swap was made.
    bool over = false;
};

std::string reportOf(const BoardScene& board, const LevelManager& level, const LevelRun* run) {
    std::ostringstream out;
    BoardReport::printBoard(out, board, level);
    BoardReport::printGoals(out, BoardReport::shownGoals(run, level));
    return out.str();
}

// Plays the level headless with the best hint's swap each time the board takes a move.
Played playHeadless(int level, int swaps) {
    HeadlessGame headless({.dataDir = SUGARLANE_TEST_DATA_DIR, .seed = kSeed});
    headless.PlayLevel({.number = level});
    Played played;
    for (int i = 0; i < swaps; ++i) {
        BoardDriver& driver = headless.driver();
        if (!driver.WaitUntilReady(60))
            break;
        // A tutorial swap step takes its own swap; otherwise the best hint's.
        std::optional<MoveMap> hint = headless.board().remove().stalemate().BestHint();
        if (const auto tutorial = headless.tutorialSwap())
            hint = MoveMap{{tutorial->first, tutorial->second == MoveType::UP     ? OrientationType::Up
                                             : tutorial->second == MoveType::DOWN ? OrientationType::Down
                                             : tutorial->second == MoveType::lEFT ? OrientationType::Left
                                                                                  : OrientationType::Right}};
        if (!hint)
            break;
        const auto moving = std::find_if(hint->begin(), hint->end(), [](const auto& entry) {
            return entry.second != OrientationType::NONE;
        });
        if (moving == hint->end())
            break;
        const auto [at, orientation] = *moving;
        const auto [direction, drag] =
            orientation == OrientationType::Up     ? std::pair{MoveType::UP, ScriptedDrag::Direction::Up}
            : orientation == OrientationType::Down ? std::pair{MoveType::DOWN, ScriptedDrag::Direction::Down}
            : orientation == OrientationType::Left
                ? std::pair{MoveType::lEFT, ScriptedDrag::Direction::Left}
                : std::pair{MoveType::RIGHT, ScriptedDrag::Direction::Right};
        const std::size_t pressed = headless.pressFrames().size();
        EXPECT_TRUE(driver.Drag(at.r(), at.c(), direction)) << "swap " << i;
        if (headless.pressFrames().size() <= pressed)
            break;
        played.drags.push_back(
            {.row = at.r(), .col = at.c(), .direction = drag, .frame = headless.pressFrames()[pressed]});
    }
    // A won level's win sequence never comes to rest: a few seconds of it are compared.
    headless.driver().RunToRest(5);
    played.over = headless.board().passLevel().isWinFlag || headless.game().level().iNowMove <= 0;
    played.endFrame = *headless.screenWatch().framesSinceStart();
    played.report = reportOf(headless.board(), headless.game().level(), &headless.run());
    return played;
}

std::string playInWindow(int level, const Played& headless) {
    WindowGame window({.dataDir = SUGARLANE_TEST_DATA_DIR,
                       .seed = kSeed,
                       .level = level,
                       .mute = true,
                       .drags = headless.drags,
                       .offscreen = true});
    window.start();
    for (int frame = 0; frame < 100000 && window.gameScreenFrames().value_or(0) < headless.endFrame; ++frame)
        window.frame();
    const Scene* scene = window.game().scenes().current();
    if (!scene || scene->type() != EnumSceneType::GameScene)
        return "no game screen";
    const auto& screen = static_cast<const GameScene&>(*scene);
    return reportOf(screen.board(), window.game().level(), screen.run());
}

struct Case {
    int level;
    int swaps;
};

class BothFaces : public ::testing::TestWithParam<Case> {};

TEST_P(BothFaces, TheSameSwapsAtTheSameFramesLeaveTheSameLevel) {
    const Case c = GetParam();
    const Played headless = playHeadless(c.level, c.swaps);
    ASSERT_TRUE(static_cast<int>(headless.drags.size()) == c.swaps || headless.over)
        << "every swap was made, or the level ended first: " << headless.drags.size() << " made";
    EXPECT_EQ(playInWindow(c.level, headless), headless.report);
}

// Every shipped level with three hinted swaps; the hint panel levels with fifteen.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, BothFaces,
                         ::testing::Values(Case{1, 3}, Case{2, 3}, Case{3, 3}, Case{4, 3}, Case{5, 3},
                                           Case{6, 3}, Case{7, 3}, Case{8, 3}, Case{9, 3}, Case{10, 3},
                                           Case{11, 3}, Case{101, 3}, Case{8, 15}, Case{101, 15}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "With" +
                                    std::to_string(info.param.swaps) + "Swaps";
                         });

} // namespace
} // namespace sl::test
