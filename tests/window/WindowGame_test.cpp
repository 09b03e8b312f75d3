/*
 * Tests a WindowGame from its first frame to its saved picture: the drawn board, a scripted drag
 * seen as finger input, a swap of two candies, and a screenshot run that ends by itself. Most
 * steps go through runLevel, which runs frames until the level has been up for a given time, and
 * board cells are turned into screen points to read pixels or compare touches. The swap test needs
 * two runs on one seed: findSwap picks a move and its time in the first, and the second replays it
 * as a ScriptedDrag.
 */
#include "SdlFixture.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/OrientationType.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "platform/Colour.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "play/Guide.h"
#include "shell/Game.h"
#include "shell/GameScene.h"
#include "shell/SceneManager.h"
#include "window/WindowGame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace sl::test {
namespace {

WindowGame::Options levelRun(int level) {
    WindowGame::Options options;
    options.dataDir = SUGARLANE_TEST_DATA_DIR;
    options.level = level;
    // The fixed seed lets a second run of a level meet the same pieces; the swap test depends on
    // it.
    options.seed = 5;
    options.mute = true;
    options.offscreen = true;
    return options;
}

// Runs frames until the game screen of the level has been up for `seconds`.
const GameScene& runLevel(WindowGame& window, double seconds) {
    window.start();
    // The limit is 1800 frames, 30 seconds at 60 a second, and includes the time before the game
    // screen appears.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        window.frame();
        // The start time is empty until the game screen is up, so it is tested before it is read.
        // With a start at 2.0 and 3.5 seconds asked for, the loop ends on the first frame at or
        // past 5.5.
        if (window.gameScreenStart() && window.game().clock().time() >= *window.gameScreenStart() + seconds)
            break;
    }
    const Scene* scene = window.game().scenes().current();
    EXPECT_TRUE(window.gameScreenStart());
    EXPECT_TRUE(scene && scene->type() == EnumSceneType::GameScene);
    // The scene belongs to the window's game, so the reference must not be used after the window
    // is gone.
    return static_cast<const GameScene&>(*scene);
}

// A point of the board on the screen, in cells (whole numbers are cell centres).
Vec2 boardPoint(const BoardScene& board, float row, float col) {
    // Fractions aim between centres: row -0.4 and column -0.4 is a point inside cell (0, 0), near
    // its lower left corner.
    const Vec3 local = GetPositionByRowCol(row, col);
    return board.camera().worldToScreen(board.root().worldMatrix().apply(local));
}

Vec2 cellCentre(const BoardScene& board, int row, int col) {
    return boardPoint(board, static_cast<float>(row), static_cast<float>(col));
}

Colour readPixel(SDL_Renderer* renderer, Vec2 at) {
    std::uint8_t rgba[4] = {};
    const SDL_Rect one{static_cast<int>(at.x), static_cast<int>(at.y), 1, 1};
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, which is how they are
    // read back below. The pitch of 4 is one row of one pixel.
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

bool differs(Colour a, Colour b) {
    // The channel differences are added up and alpha is ignored. Colours 10 apart in each channel
    // give 30 and count as the same; 15 apart gives 45 and counts as different.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
}

TEST(WindowGame, TheGameScreenOfALevelShowsAFullBoardWithEveryPictureFound) {
    // The scripted player skips the level's tutorial, whose mask would dim the board.
    WindowGame::Options options = levelRun(1);
    options.skipTutorial = true;
    WindowGame window(options);
    const GameScene& screen = runLevel(window, 3.5);
    ASSERT_FALSE(Guide::action && Guide::action->isShowing());
    const BoardScene& board = screen.board();
    ASSERT_GT(board.width(), 0);
    const Colour background = window.renderer().background;
    SDL_Renderer* renderer = window.window().renderer();
    int cells = 0, pieces = 0;
    for (int row = 0; row < board.height(); ++row) {
        for (int col = 0; col < board.width(); ++col) {
            // A board may have gaps; they are left out of both counts, so pieces can be compared
            // with cells afterwards.
            if (!board.grib().CellAt(row, col))
                continue;
            ++cells;
            const Colour centre = readPixel(renderer, cellCentre(board, row, col));
            // Near the cell's corner only the cell itself is drawn.
            const Colour cell = readPixel(
                renderer, boardPoint(board, static_cast<float>(row) - 0.4f, static_cast<float>(col) - 0.4f));
            EXPECT_TRUE(differs(cell, background)) << "no cell drawn at (" << row << ", " << col << ")";
            if (!board.candies().CandyAt(row, col))
                continue;
            ++pieces;
            // The centre is compared with the corner of the same cell, so a piece that was not
            // drawn shows up as two like colours.
            EXPECT_TRUE(differs(centre, cell))
                << "no piece drawn on cell (" << row << ", " << col << "): centre " << describe(centre)
                << ", cell " << describe(cell);
        }
    }
    // Without this lower bound a board with no cells would pass, since the loop would check
    // nothing and 0 equals 0.
    EXPECT_GT(cells, 20);
    EXPECT_EQ(pieces, cells) << "a level's board starts full";
    // Above the board lies the valley's backdrop: neither the bare screen nor a cell.
    const Vec2 top = cellCentre(board, board.height() + 2, 0);
    // Rows count upward from 0, so the top row is height() - 1 and this point lies three rows
    // above it.
    const Colour above = readPixel(window.window().renderer(), top);
    EXPECT_TRUE(differs(above, background));
    EXPECT_TRUE(differs(above, readPixel(renderer, boardPoint(board, -0.4f, -0.4f))));
    // The message is built only when the check fails, so begin() is not read from an empty
    // collection.
    EXPECT_TRUE(window.renderer().missingPictures().empty()) << *window.renderer().missingPictures().begin();

    const std::filesystem::path folder = SUGARLANE_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    window.window().savePng(folder / "level_1.png");
}

TEST(WindowGame, AScriptedDragReachesTheGameAsAFingerOnTheCellAtItsTime) {
    WindowGame::Options options = levelRun(1);
    // The text gives row 0, column 3, the direction, and 0.5 seconds after the game screen's
    // start.
    options.drags.push_back(*ScriptedDrag::parse("0 3 up@0.5"));
    WindowGame window(options);
    struct Press {
        double time;
        float x, y;
    };
    std::vector<Press> presses;
    float lastY = 0;
    // The hook watches the input while runLevel is running frames, because the drag at 0.5 seconds
    // is over by the time runLevel returns at 1.
    window.game().clock().addHook([&](double) {
        const Input& input = window.game().input();
        if (input.wasFingerPressed())
            presses.push_back({window.game().clock().time(), input.x(), input.y()});
        if (input.wasFingerReleased())
            lastY = input.y();
    });
    const GameScene& screen = runLevel(window, 1);
    ASSERT_EQ(presses.size(), 1u);
    const Vec2 from = cellCentre(screen.board(), 0, 3);
    EXPECT_NEAR(presses[0].x, from.x, 1);
    EXPECT_NEAR(presses[0].y, from.y, 1);
    // A drag can only begin on a frame, so it may be up to one frame off; the tiny extra allows
    // for rounding.
    EXPECT_NEAR(presses[0].time - *window.gameScreenStart(), 0.5, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(lastY, from.y - 60, 1); // let go one cell's drag above
}

// The swap the board's hint would show once the level takes moves, and when that is (game time since
// the game screen's first frame).
struct FoundSwap {
    ScriptedDrag drag;
    std::string from, to; // the keys of the two pieces
};

ScriptedDrag::Direction dragDirection(OrientationType direction) {
    switch (direction) {
    case OrientationType::Up:
        return ScriptedDrag::Direction::Up;
    case OrientationType::Down:
        return ScriptedDrag::Direction::Down;
    case OrientationType::Left:
        return ScriptedDrag::Direction::Left;
    // Right shares the default with NONE, so callers must sort out NONE first, as findSwap does.
    default:
        return ScriptedDrag::Direction::Right;
    }
}

// Gives the cell the dragged piece trades places with. Rows grow upward and columns to the right,
// so a drag from (0, 3) going up leads to (1, 3).
std::pair<int, int> neighbour(const ScriptedDrag& drag) {
    switch (drag.direction) {
    case ScriptedDrag::Direction::Up:
        return {drag.row + 1, drag.col};
    case ScriptedDrag::Direction::Down:
        return {drag.row - 1, drag.col};
    case ScriptedDrag::Direction::Left:
        return {drag.row, drag.col - 1};
    default:
        return {drag.row, drag.col + 1};
    }
}

// Plays the level in a window of its own until a move can be made, then describes that move. The
// window closes on return, so the result holds copies of the piece keys and no pointers to pieces.
// An empty result means the board had no hint with a moving piece.
std::optional<FoundSwap> findSwap(int level) {
    WindowGame window(levelRun(level));
    const GameScene& screen = runLevel(window, 1);
    BoardScene& board = screen.board();
    for (int frame = 0; frame < 60 * 10; ++frame) {
        const PassLevel& pass = board.passLevel();
        // A tutorial's swap step waits for its own swap.
        const bool tutorial = Guide::action && Guide::action->isOpenGuide;
        // While a tutorial is open only its marked swap counts as ready; otherwise the level must
        // have started and be accepting skills. The wait ends after 600 frames even if neither
        // comes.
        if (tutorial ? Guide::action->markedSwap().has_value()
                     : pass.isLevelStart && pass.isStartGame && pass.isCanUseSkill(true))
            break;
        window.frame();
    }
    // The tutorial's own swap goes before the board's hint, since that is the one its step waits
    // for.
    if (const auto marked = Guide::action ? Guide::action->markedSwap() : std::nullopt) {
        FoundSwap found;
        const OrientationType direction = marked->dRow > 0   ? OrientationType::Up
                                          : marked->dRow < 0 ? OrientationType::Down
                                          : marked->dCol > 0 ? OrientationType::Right
                                                             : OrientationType::Left;
        // The time is counted from the game screen's start, as a scripted drag expects: with a
        // start at 2.0 and the clock at 5.25, the drag is set for 3.75.
        found.drag = {marked->row, marked->col, dragDirection(direction),
                      window.game().clock().time() - *window.gameScreenStart() + 0.5};
        const auto [row, col] = neighbour(found.drag);
        found.from = board.candies().CandyAt(marked->row, marked->col)->candy.Key;
        found.to = board.candies().CandyAt(row, col)->candy.Key;
        return found;
    }
    const auto hint = board.remove().stalemate().BestHint();
    if (!hint)
        return std::nullopt;
    for (const auto& [at, direction] : *hint) {
        if (direction == OrientationType::NONE)
            continue;
        FoundSwap found;
        // Half a second on, so the drag comes in a frame of its own after the board has been still.
        found.drag = {at.r(), at.c(), dragDirection(direction),
                      window.game().clock().time() - *window.gameScreenStart() + 0.5};
        const auto [row, col] = neighbour(found.drag);
        found.from = board.candies().CandyAt(at.r(), at.c())->candy.Key;
        found.to = board.candies().CandyAt(row, col)->candy.Key;
        return found;
    }
    return std::nullopt;
}

// The drag goes in as the window's own mouse events; the two pieces change cells, the move counts
// and the swap is not taken back (the hinted swap makes a line).
TEST(WindowGame, ADragOnTheWindowSwapsTwoCandies) {
    const std::optional<FoundSwap> swap = findSwap(1);
    ASSERT_TRUE(swap) << "level 1 shows no move to make";
    WindowGame::Options options = levelRun(1);
    options.drags.push_back(swap->drag);
    WindowGame window(options);
    // Stopping 0.1 seconds early leaves a few frames before the drag, so both pieces can be noted
    // in their old cells.
    const GameScene& screen = runLevel(window, swap->drag.at - 0.1);
    const BoardScene& board = screen.board();
    const auto [row, col] = neighbour(swap->drag);
    const CandyObj* dragged = board.candies().CandyAt(swap->drag.row, swap->drag.col);
    const CandyObj* other = board.candies().CandyAt(row, col);
    ASSERT_TRUE(dragged && other);
    // The same seed gives the same board as the run that found the swap.
    ASSERT_EQ(dragged->candy.Key, swap->from);
    ASSERT_EQ(other->candy.Key, swap->to);
    ASSERT_EQ(board.passLevel().iMoveCount, 0);

    bool swapped = false;
    for (int frame = 0; frame < 60 * 2 && !swapped; ++frame) {
        window.frame();
        // The objects themselves are compared, not their keys, so two pieces of the same kind
        // could not pass for a swap. The loop stops at the first frame that shows them crossed,
        // before a cleared line can take them off the board.
        swapped = board.candies().CandyAt(row, col) == dragged &&
                  board.candies().CandyAt(swap->drag.row, swap->drag.col) == other;
    }
    EXPECT_TRUE(swapped) << "the pieces at (" << swap->drag.row << ", " << swap->drag.col << ") and (" << row
                         << ", " << col << ") never changed cells";
    EXPECT_EQ(board.passLevel().iMoveCount, 1);
    const std::filesystem::path folder = SUGARLANE_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    window.frame();
    window.window().savePng(folder / "level_1_swap.png");
}

TEST(WindowGame, AScreenshotRunSavesThePictureAtItsGameTimeAndEnds) {
    WindowGame::Options options = levelRun(2);
    const std::filesystem::path file =
        std::filesystem::path(SUGARLANE_SCREENSHOT_DIR) / "level_2_after_3s.png";
    // A picture left by an earlier run would otherwise be loaded below as if this run had saved
    // it.
    std::filesystem::remove(file);
    options.offscreen = false;
    options.screenshot = file;
    options.after = 3;
    WindowGame window(options);
    // run() steps the frames itself, so this test calls neither start() nor frame().
    EXPECT_EQ(window.run(), 0);
    // The screenshot time counts from the game clock's zero, unlike drag times, which count from
    // the game screen's start.
    EXPECT_NEAR(window.game().clock().time(), 3, 1.0 / 60);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> saved(IMG_Load(file.string().c_str()),
                                                                   SDL_FreeSurface);
    ASSERT_TRUE(saved) << IMG_GetError();
    EXPECT_EQ(saved->w, 540);
    EXPECT_EQ(saved->h, 960);
}

} // namespace
} // namespace sl::test
