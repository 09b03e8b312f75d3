/*
 * Plays a whole WindowGame on a private save file through pushed SDL mouse events. The save is
 * written before the game opens and deleted after the game is gone. Waits are counted in frames,
 * 60 to a second, and a mouse event is followed by a frame, so the game takes it in before the
 * next one. The helpers that aim at nodes and cells yield points of the reference screen, which is
 * what mouse() expects.
 */
#include "WindowDriver.h"

#include "SdlFixture.h"
#include "board/BoardSpace.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "platform/Node.h"
#include "platform/sdl/SdlWindow.h"
#include "play/Guide.h"
#include "shell/Scene.h"
#include "shell/SceneManager.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace sl::test {

WindowDriver::WindowDriver(std::string name, const std::function<void(SettingsStore&)>& prepare,
                           WindowGame::Options options)
    : name_(std::move(name)) {
    save_ = std::filesystem::temp_directory_path() /
            ("sugarlane-" + name_ + "-" + std::to_string(::getpid()) + ".db");
    // A file left by an earlier process with the same id would otherwise carry its values into
    // this run.
    std::filesystem::remove(save_);
    {
        auto store = SettingsStore::open(save_);
        prepare(*store);
    }
    // These four settings replace whatever the caller passed; seed, language and the rest go
    // through.
    options.dataDir = SUGARLANE_TEST_DATA_DIR;
    options.savePath = save_;
    options.mute = true;
    options.offscreen = true;
    window_ = std::make_unique<WindowGame>(options);
}

WindowDriver::~WindowDriver() {
    // The game goes first: left to the member's own destruction, it would still exist when its
    // save is removed.
    window_.reset();
    std::filesystem::remove(save_);
}

void WindowDriver::frames(int n) {
    for (int i = 0; i < n; ++i)
        window_->frame();
}

void WindowDriver::seconds(double s) {
    frames(static_cast<int>(std::ceil(s * 60)));
}

bool WindowDriver::until(const std::function<bool()>& done, double maxSeconds) {
    // The condition is checked before each frame and once more after the last, so a limit of 0
    // still checks it once.
    for (int i = 0; i < maxSeconds * 60; ++i) {
        if (done())
            return true;
        window_->frame();
    }
    return done();
}

bool WindowDriver::untilScene(EnumSceneType type, double maxSeconds) {
    return until([&] { return scene() == type && !game().scenes().IsChanging(); }, maxSeconds);
}

EnumSceneType WindowDriver::scene() {
    const Scene* current = game().scenes().current();
    return current ? current->type() : EnumSceneType::None;
}

void WindowDriver::mouse(unsigned type, Vec2 screen) {
    pushMouse(type, static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)),
              SDL_GetWindowID(window_->window().window()));
    window_->frame();
}

void WindowDriver::tap(Vec2 screen) {
    mouse(SDL_MOUSEBUTTONDOWN, screen);
    mouse(SDL_MOUSEBUTTONUP, screen);
    frames(1);
}

void WindowDriver::playHintedSwap(const BoardScene& board) {
    const std::optional<MoveMap> hint = const_cast<BoardScene&>(board).remove().stalemate().BestHint();
    ASSERT_TRUE(hint.has_value());
    // The hint marks the pieces of its line; the one that moves has a direction.
    const auto moving = std::find_if(hint->begin(), hint->end(),
                                     [](const auto& entry) { return entry.second != OrientationType::NONE; });
    ASSERT_NE(moving, hint->end());
    const auto [at, direction] = *moving;
    const Vec2 from = cellOnScreen(board, at.r(), at.c());
    // Screen y grows downward, so Up is negative. Three steps of 20 make the 60 pixels of one
    // cell: from y 500, Up passes 480 and 460 and ends at 440.
    const Vec2 step = direction == OrientationType::Up     ? Vec2{0, -20}
                      : direction == OrientationType::Down ? Vec2{0, 20}
                      : direction == OrientationType::Left ? Vec2{-20, 0}
                                                           : Vec2{20, 0};
    mouse(SDL_MOUSEBUTTONDOWN, from);
    for (int i = 1; i <= 3; ++i)
        mouse(SDL_MOUSEMOTION, {from.x + step.x * i, from.y + step.y * i});
    mouse(SDL_MOUSEBUTTONUP, {from.x + step.x * 3, from.y + step.y * 3});
}

void WindowDriver::skipTutorial() {
    ASSERT_TRUE(until([] { return Guide::action && Guide::action->isStepShown(); }, 20));
    // Past the tap lock of the last button pressed.
    seconds(0.6);
    tap(onScreen(Guide::action->GuideUIScript->skipBtnObj()));
    ASSERT_TRUE(until([] { return !Guide::action->isShowing(); }, 5));
}

Vec2 WindowDriver::onScreen(const Node& node) {
    const Vec3 at = node.worldPosition();
    // The canvas has its origin at the screen's centre with y upward, so (-100, 200) becomes (170,
    // 280).
    return {at.x + 270, 480 - at.y};
}

Vec2 WindowDriver::cellOnScreen(const BoardScene& board, int row, int col) {
    return board.camera().worldToScreen(board.root().worldMatrix().apply(
        GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col))));
}

void WindowDriver::shot(const std::string& step) {
    const std::filesystem::path folder = SUGARLANE_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    window_->window().savePng(folder / (name_ + "_" + step + ".png"));
}

} // namespace sl::test
