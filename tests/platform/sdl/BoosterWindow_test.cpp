/*
 * Plays one level of the real game in an offscreen window, driven mainly by SDL mouse events. The
 * fixture writes a prepared save, starts the window on it and offers helpers that advance frames,
 * turn positions in the game into screen points and push clicks there. The test moves from the map
 * through the level panel, a booster and the pause panel to the offer shown when the moves run
 * out. The steps depend on each other: each waits until the scene, panel or board is ready,
 * because a click sent too early would meet another state.
 */
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CandySpawner.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowGame.h"
#include "play/GamePanelUI.h"
#include "play/PausePanel.h"
#include "play/PlayPanel.h"
#include "play/SkillLevel.h"
#include "progress/UserManager.h"
#include "shell/Game.h"
#include "shell/GameScene.h"
#include "shell/LevelScene.h"
#include "shell/SceneManager.h"
#include "ui/UI.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace sl::test {
namespace {

// One level in the window, every step through the window's own mouse events: the level on the map,
// the level panel's start, the spoon from the booster bar on a candy, the pause panel and back, and
// the moves running out into the continue offer. Each step leaves a screenshot to look at.
class BoosterWindow : public ::testing::Test {
  protected:
    // The save has to be complete before the window is created, since the window reads it from
    // savePath. The inner scope closes the store first, so that two connections are not open on it
    // at once.
    BoosterWindow() {
        save_ = std::filesystem::temp_directory_path() /
                ("sugarlane-boosters-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(save_);
        {
            auto store = SettingsStore::open(save_);
            store->setInt(DbKeys::DB_FirstLogin, 1);
            store->setInt(DbKeys::DB_FirstLogin1, 1);
            store->setString(DbKeys::DB_FirstLoginTime, "20260101");
            store->setInt(DbKeys::DB_iNowPassLevelID, 1);
            store->setInt(DbKeys::DB_LoveCount, 5);
            store->setInt(DbKeys::skill_spoon, 2);
        }
        WindowGame::Options options;
        options.dataDir = SUGARLANE_TEST_DATA_DIR;
        options.savePath = save_;
        // A fixed seed keeps the board from changing between runs.
        options.seed = 5;
        options.mute = true;
        options.offscreen = true;
        window_ = std::make_unique<WindowGame>(options);
    }
    ~BoosterWindow() override {
        // The window goes before its save file is removed, so the file is no longer in use by
        // then.
        window_.reset();
        std::filesystem::remove(save_);
    }

    Game& game() { return window_->game(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            window_->frame();
    }
    // Converts game time to frames at 60 a second, rounded up: 0.5 becomes 30 frames.
    void seconds(double s) { frames(static_cast<int>(std::ceil(s * 60))); }
    // Checks the condition before each frame and once more after the last. The limit counts frames
    // and not clock time, so 20 seconds means at most 1200 frames however fast the machine is.
    bool until(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0; i < maxSeconds * 60; ++i) {
            if (done())
                return true;
            window_->frame();
        }
        return done();
    }

    // A mouse event at a point of the 540 × 960 reference screen, as the window receives it.
    void mouse(unsigned type, Vec2 screen) {
        // SDL keeps motion and button events in different members of one union, so only the member
        // that matches the type may be filled.
        SDL_Event event{};
        event.type = type;
        const Uint32 id = SDL_GetWindowID(window_->window().window());
        const int x = static_cast<int>(std::lround(screen.x)), y = static_cast<int>(std::lround(screen.y));
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = id;
            event.motion.x = x;
            event.motion.y = y;
            // Motion is sent with the left button held, which makes it a drag and not a mere
            // hover.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = id;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
        // One frame per event lets the game handle a press before the release arrives.
        window_->frame();
    }
    void tap(Vec2 screen) {
        mouse(SDL_MOUSEBUTTONDOWN, screen);
        mouse(SDL_MOUSEBUTTONUP, screen);
        frames(1);
    }
    // A node of a canvas on the screen.
    static Vec2 onScreen(const Node& node) {
        // Canvas positions start at the centre of the 540 × 960 screen with y upwards, while
        // screen points start at the top left with y downwards. A node at (100, 200) is therefore
        // at (370, 280).
        const Vec3 at = node.worldPosition();
        return {at.x + 270, 480 - at.y};
    }
    static Vec2 cellOnScreen(const BoardScene& board, int row, int col) {
        // Cells lie in the board's own space, so the point goes through the root's matrix into the
        // world and then through the camera onto the screen.
        return board.camera().worldToScreen(board.root().worldMatrix().apply(
            GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col))));
    }
    void shot(const std::string& name) {
        const std::filesystem::path folder = SUGARLANE_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        window_->window().savePng(folder / ("boosters_" + name + ".png"));
    }
    EnumSceneType scene() {
        // There may be no current scene yet, which None stands for, so the waiting loops can ask
        // from the first frame on.
        const Scene* current = game().scenes().current();
        return current ? current->type() : EnumSceneType::None;
    }

    std::filesystem::path save_;
    std::unique_ptr<WindowGame> window_;
};

TEST_F(BoosterWindow, ALevelFromItsPanelToTheContinueOfferWithASpoonAndAPause) {
    window_->start();
    ASSERT_TRUE(
        until([&] { return scene() == EnumSceneType::LevelScene && !game().scenes().IsChanging(); }, 20));
    seconds(0.5);
    const auto& map = dynamic_cast<const LevelScene&>(*game().scenes().current());
    ASSERT_GE(map.rows().size(), 2u);
    // Rows count from 0 and levels from 1, so the row at index 1 opens level 2.
    tap(onScreen(*map.rows()[1].node));
    seconds(1);
    ASSERT_NE(PlayPanel::panel, nullptr);
    ASSERT_EQ(game().ui().Top(), PlayPanel::panel);
    EXPECT_EQ(PlayPanel::panel->levelNumber(), 2);
    shot("1_level_panel");
    tap(onScreen(*PlayPanel::panel->node().find("bg_ft/StartButton")));
    ASSERT_TRUE(
        until([&] { return scene() == EnumSceneType::GameScene && !game().scenes().IsChanging(); }, 20));

    const auto& screen = dynamic_cast<const GameScene&>(*game().scenes().current());
    const BoardScene& board = screen.board();
    // The pointers are tested first because they may still be null while the scene is being set
    // up. An open panel would take the clicks meant for the board, so the count must be 0 as well.
    ASSERT_TRUE(until(
        [&] {
            return GamePanelUI::action && SkillLevel::action && board.passLevel().isLevelStart &&
                   GamePanelUI::action->CheckUseSkill() && game().ui().GetUICount() == 0;
        },
        20));
    GamePanelUI& hud = *GamePanelUI::action;
    SkillLevel& boosters = *SkillLevel::action;
    // The ready banner leaves, and the dimming mask behind it fades.
    seconds(1);

    tap(onScreen(*hud.SkillButtonOf(Put_SkillType::skill_spoon)));
    seconds(0.5);
    ASSERT_TRUE(boosters.bskill_spoon);
    shot("2_spoon_armed");
    const CandyObj* target = nullptr;
    int row = 0, col = 0;
    // Looks for the first piece the armed booster accepts, row by row, since not every cell holds
    // a piece that qualifies.
    for (int r = 0; r < board.height() && !target; ++r)
        for (int c = 0; c < board.width() && !target; ++c)
            if (const CandyObj* piece = board.candies().CandyAt(r, c); piece && boosters.Eligible(*piece)) {
                target = piece;
                row = r;
                col = c;
            }
    ASSERT_NE(target, nullptr);
    tap(cellOnScreen(board, row, col));
    // The save started with two spoons, so a count of 1 shows that exactly one was spent.
    EXPECT_EQ(game().user().getSkill(Put_SkillType::skill_spoon), 1);
    seconds(0.6);
    shot("3_spoon_used");
    ASSERT_TRUE(until([&] { return hud.CheckUseSkill() && !boosters.bskill_spoon_Switch; }, 20));

    tap(onScreen(hud.part(GamePanelUI::kPauseButton)));
    seconds(1);
    ASSERT_NE(PausePanel::panel, nullptr);
    ASSERT_EQ(game().ui().Top(), PausePanel::panel);
    shot("4_pause");
    tap(onScreen(*PausePanel::panel->node().find("bg_ft/ResumeButton")));
    seconds(1);
    EXPECT_EQ(game().ui().GetUICount(), 0);

    // One move left: the hinted swap spends it and the continue offer follows once the board is still.
    ASSERT_TRUE(until([&] { return hud.CheckUseSkill(); }, 20));
    // Set directly so that a single swap uses up the level, without playing through the other
    // moves.
    game().level().iNowMove = 1;
    const std::optional<MoveMap> hint = const_cast<BoardScene&>(board).remove().stalemate().BestHint();
    ASSERT_TRUE(hint.has_value());
    // The hint marks the pieces of its line; the one that moves has a direction.
    const auto moving = std::find_if(hint->begin(), hint->end(),
                                     [](const auto& entry) { return entry.second != OrientationType::NONE; });
    ASSERT_NE(moving, hint->end());
    const auto [at, direction] = *moving;
    const Vec2 from = cellOnScreen(board, at.r(), at.c());
    // Screen y grows downwards, so Up is a negative step.
    const Vec2 step = direction == OrientationType::Up     ? Vec2{0, -20}
                      : direction == OrientationType::Down ? Vec2{0, 20}
                      : direction == OrientationType::Left ? Vec2{-20, 0}
                                                           : Vec2{20, 0};
    mouse(SDL_MOUSEBUTTONDOWN, from);
    // The drag goes 20, 40 and then 60 pixels from the piece, like a hand moving and not a jump.
    for (int i = 1; i <= 3; ++i)
        mouse(SDL_MOUSEMOTION, {from.x + step.x * i, from.y + step.y * i});
    mouse(SDL_MOUSEBUTTONUP, {from.x + step.x * 3, from.y + step.y * 3});
    // The move is taken off as soon as the swap is made, while the offer appears only later, which
    // is why it is waited for below.
    EXPECT_EQ(game().level().iNowMove, 0);
    ASSERT_TRUE(until([&] { return game().ui().IsOpen(UIPanelType::LoseBuyStep); }, 30));
    seconds(1);
    shot("5_continue_offer");
}

} // namespace
} // namespace sl::test
