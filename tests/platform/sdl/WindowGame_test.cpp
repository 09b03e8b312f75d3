/*
 * Plays whole levels through the SDL window and checks what reaches the screen, the input and the
 * disk. The tests start from the options of levelRun; two of them step frames with runLevel until
 * the game screen has been up long enough, then compare it with points worked out from board
 * cells. The last test leaves the frame loop to run() and looks at the saved picture instead.
 */
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/GribSpawner.h"
#include "platform/Colour.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowGame.h"
#include "shell/Game.h"
#include "shell/GameScene.h"
#include "shell/SceneManager.h"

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
    options.seed = 5;
    options.mute = true;
    options.offscreen = true;
    return options;
}

// Runs frames until the game screen of the level has been up for `seconds`.
const GameScene& runLevel(WindowGame& window, double seconds) {
    window.start();
    // At most 1800 frames, thirty seconds at sixty a second, so a game screen that never opens
    // cannot hang the test.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        window.frame();
        // The start time is empty until the game screen is up, so it is tested before it is read.
        if (window.gameScreenStart() && window.game().clock().time() >= *window.gameScreenStart() + seconds)
            break;
    }
    const Scene* scene = window.game().scenes().current();
    EXPECT_TRUE(window.gameScreenStart());
    EXPECT_TRUE(scene && scene->type() == EnumSceneType::GameScene);
    // The result refers to the scene held by the window's game, so callers keep the window alive
    // while they use it.
    return static_cast<const GameScene&>(*scene);
}

Vec2 cellCentre(const BoardScene& board, int row, int col) {
    // Goes from board space through the root's world matrix and the camera to the screen. The row
    // may lie outside the board, as the check above the top row needs.
    const Vec3 local = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    return board.camera().worldToScreen(board.root().worldMatrix().apply(local));
}

Colour readPixel(SDL_Renderer* renderer, Vec2 at) {
    std::uint8_t rgba[4] = {};
    const SDL_Rect one{static_cast<int>(at.x), static_cast<int>(at.y), 1, 1};
    // RGBA32 puts the bytes in the order r, g, b, a on either endianness, which the array indices
    // below rely on.
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

bool differs(Colour a, Colour b) {
    // Alpha is left out. Channel differences of 20, 10 and 10 sum to 40 and still count as the
    // same colour; 41 does not.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
}

TEST(WindowGame, TheGameScreenOfALevelShowsAFullBoardWithEveryPictureFound) {
    WindowGame window(levelRun(1));
    const GameScene& screen = runLevel(window, 2);
    const BoardScene& board = screen.board();
    ASSERT_GT(board.width(), 0);
    const Colour background = window.renderer().background;
    int cells = 0;
    for (int row = 0; row < board.height(); ++row) {
        for (int col = 0; col < board.width(); ++col) {
            if (!board.grib().CellAt(row, col))
                continue;
            ++cells;
            const Vec2 at = cellCentre(board, row, col);
            EXPECT_TRUE(differs(readPixel(window.window().renderer(), at), background))
                << "nothing drawn at the centre of cell (" << row << ", " << col << ")";
        }
    }
    // Without this, a board whose cells were nearly all skipped would pass the loop unchecked.
    EXPECT_GT(cells, 20);
    // Above the board lies the plain screen.
    const Vec2 top = cellCentre(board, board.height() + 2, 0);
    EXPECT_FALSE(differs(readPixel(window.window().renderer(), top), background));
    EXPECT_TRUE(window.renderer().missingPictures().empty()) << *window.renderer().missingPictures().begin();

    const std::filesystem::path folder = SUGARLANE_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    window.window().savePng(folder / "level_1.png");
}

TEST(WindowGame, AScriptedDragReachesTheGameAsAFingerOnTheCellAtItsTime) {
    WindowGame::Options options = levelRun(1);
    options.drags.push_back(*ScriptedDrag::parse("0 3 up@0.5"));
    WindowGame window(options);
    struct Press {
        double time;
        float x, y;
    };
    std::vector<Press> presses;
    float lastY = 0;
    // Added before the frames run, since a press or release is noted only in the frame that
    // reports it.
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
    // The press falls on a frame, so it may miss the half second by up to one frame's length.
    EXPECT_NEAR(presses[0].time - *window.gameScreenStart(), 0.5, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(lastY, from.y - 60, 1); // let go one cell's drag above
}

TEST(WindowGame, AScreenshotRunSavesThePictureAtItsGameTimeAndEnds) {
    WindowGame::Options options = levelRun(2);
    const std::filesystem::path file =
        std::filesystem::path(SUGARLANE_SCREENSHOT_DIR) / "level_2_after_3s.png";
    // A picture left from an earlier run would otherwise load even if this one saved nothing.
    std::filesystem::remove(file);
    options.offscreen = false;
    options.screenshot = file;
    options.after = 3;
    WindowGame window(options);
    EXPECT_EQ(window.run(), 0);
    EXPECT_NEAR(window.game().clock().time(), 3, 1.0 / 60);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> saved(IMG_Load(file.string().c_str()),
                                                                   SDL_FreeSurface);
    ASSERT_TRUE(saved) << IMG_GetError();
    EXPECT_EQ(saved->w, 540);
    EXPECT_EQ(saved->h, 960);
}

} // namespace
} // namespace sl::test
