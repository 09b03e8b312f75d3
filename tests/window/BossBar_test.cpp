// The boss's hit-point bar on the shipped boss level, as the window draws it: in full view between the
// goal counters and the booster bar, its fill and its percentage not covered by the display.
#include "SdlFixture.h"
#include "board/BoardScene.h"
#include "data/LevelManager.h"
#include "data/LevelTypes.h"
#include "platform/Node.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "play/BossLevel.h"
#include "play/Guide.h"
#include "play/LevelRun.h"
#include "play/WolfUI.h"
#include "shell/Game.h"
#include "shell/GameScene.h"
#include "shell/SceneManager.h"
#include "ui/UI.h"
#include "window/WindowGame.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace sl::test {
namespace {

TEST(BossBar, TheHitPointBarIsInFullViewWithItsPercentage) {
    WindowGame::Options options;
    options.dataDir = SUGARLANE_TEST_DATA_DIR;
    options.level = 10;
    options.mute = true;
    options.offscreen = true;
    options.skipTutorial = true;
    WindowGame window(options);
    window.start();
    for (int i = 0; i < 60 * 10 && !(LevelRun::action && LevelRun::action->boss().created); ++i)
        window.frame();
    ASSERT_NE(LevelRun::action, nullptr);
    ASSERT_EQ(window.game().level().levelTpye, LevelsType::WOLF) << "level 10 is the shipped boss level";
    const WolfUI* bar = LevelRun::action->boss().bar();
    ASSERT_NE(bar, nullptr);
    // The walk-in has ended; the level hint over the board is closed.
    for (int i = 0; i < 60; ++i)
        window.frame();
    while (window.game().ui().GetUICount() > 0)
        window.game().ui().ClosePanel(false);
    // The tutorial's first step shows once the hint has closed, and the scripted player skips it.
    for (int i = 0; i < 60 * 5 && Guide::action && (Guide::action->iSetp == 0 || Guide::action->isShowing());
         ++i)
        window.frame();
    ASSERT_FALSE(Guide::action && Guide::action->isShowing());
    for (int i = 0; i < 30; ++i)
        window.frame();

    SdlRenderer& renderer = window.renderer();
    renderer.recordDrawn(true);
    window.frame();
    renderer.recordDrawn(false);
    const auto& screen = static_cast<const GameScene&>(*window.game().scenes().current());
    const Camera& camera = screen.board().camera();
    const Node& fill = bar->wolfBlood();
    const Vec2 left = camera.worldToScreen(fill.worldMatrix().apply({-WolfUI::kBarWidth / 2, 0, 0}));
    const Vec2 right = camera.worldToScreen(fill.worldMatrix().apply({WolfUI::kBarWidth / 2, 0, 0}));
    // Along the fill, clear of the percentage in its middle: the bar's red, not the display's stripes.
    for (float share : {0.08f, 0.18f, 0.28f, 0.72f, 0.82f, 0.92f}) {
        const int x = static_cast<int>(left.x + (right.x - left.x) * share);
        const int y = static_cast<int>(left.y);
        std::uint8_t rgba[4] = {};
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(window.window().renderer(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        EXPECT_TRUE(rgba[0] > 150 && rgba[1] < 120 && rgba[2] < 120)
            << "at " << x << ", " << y << ": " << describe({rgba[0], rgba[1], rgba[2], 255});
    }
    const SdlRenderer::DrawnText* percent = nullptr;
    for (const SdlRenderer::DrawnText& text : renderer.drawnTexts())
        if (text.node == &bar->txtwolfBlood())
            percent = &text;
    ASSERT_NE(percent, nullptr) << "the percentage is drawn";
    EXPECT_EQ(percent->node->text, "100%");
    // Everything the display draws over the world lies above or below the percentage.
    for (const SdlRenderer::DrawnText& text : renderer.drawnTexts()) {
        if (text.node->rootSpace() != NodeSpace::Canvas)
            continue;
        EXPECT_TRUE(text.drawn.bottom <= percent->drawn.top || text.drawn.top >= percent->drawn.bottom)
            << "\"" << text.node->text << "\" covers the percentage";
    }
    const std::filesystem::path folder = SUGARLANE_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    window.window().savePng(folder / "boss_bar.png");
}

} // namespace
} // namespace sl::test
