// The world map far up the road. Opening: a change of screen from the title to the map of a player who
// passed level 600, until its first frame is drawn in SDL's software renderer at 540 x 960 (the
// section pictures already drawn once, as after the first visit of a run); the budget is under 50 ms
// of CPU. Scrolling: the map moved a little every frame, across section boundaries so cells are handed
// new sections, each frame drawn; the budget is a 99th percentile under 2 ms.
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/sdl/ArtPictures.h"
#include "platform/sdl/FontBook.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "progress/MapController.h"
#include "shell/Game.h"
#include "shell/LevelScene.h"
#include "shell/SceneManager.h"
#include "ui/RectTransform.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPassed = 600;

std::unique_ptr<sl::SettingsStore> farSave() {
    auto save = sl::SettingsStore::openInMemory();
    save->setInt(sl::DbKeys::DB_FirstLogin, 1);
    save->setInt(sl::DbKeys::DB_FirstLogin1, 1);
    save->setString(sl::DbKeys::DB_FirstLoginTime, "20260101");
    save->setInt(sl::DbKeys::DB_iNowPassLevelID, kPassed);
    for (int level = 1; level <= kPassed; ++level)
        save->setInt(sl::DbKeys::DB_LevelStar_(level), 1 + level % 3);
    // Today's sign-in offered already, so no panel covers the map.
    save->setInt(sl::DbKeys::DB_Sgin_("20260101"), 1);
    return save;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[at];
}

double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// A game on the far save, the software renderer and the map up once (its pictures drawn).
struct MapRun {
    MapRun()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface),
          software(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
          renderer(software.get(), sl::artPictures(), std::make_shared<sl::FontBook>()),
          game(sl::Game::Options{.store = farSave(),
                                 .deviceClock = std::make_unique<sl::ManualDeviceClock>(),
                                 .deviceLocale = "en_US.UTF-8"}) {
        renderer.setRectSize([this](const sl::Node& node) {
            for (const sl::UICanvas* canvas :
                 {&current()->canvas(), &game.scenes().loadingOverlay().canvas()})
                if (const sl::RectTransform* rect = canvas->get<sl::RectTransform>(node))
                    return rect->sizeDelta;
            return sl::Vec2{};
        });
        game.Start();
        untilMap();
        draw();
    }
    sl::Scene* current() { return game.scenes().current(); }
    sl::LevelScene* map() {
        sl::Scene* scene = current();
        return scene && scene->type() == sl::EnumSceneType::LevelScene && scene->shown()
                   ? static_cast<sl::LevelScene*>(scene)
                   : nullptr;
    }
    void untilMap() {
        for (int i = 0; i < 600 && !map(); ++i)
            game.frame();
    }
    void draw() {
        renderer.beginFrame();
        renderer.draw(current()->canvas().root());
        renderer.draw(game.scenes().loadingOverlay().canvas().root());
        renderer.endFrame();
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software;
    sl::SdlRenderer renderer;
    sl::Game game;
};

void OpenTheMapAtLevel600(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    sl::SdlSystem sdl;
    MapRun run;
    if (!run.map() || !run.renderer.missingPictures().empty()) {
        state.SkipWithError("the map did not come up with all its pictures");
        return;
    }
    std::vector<double> milliseconds;
    for (auto _ : state) {
        state.PauseTiming();
        run.game.scenes().ChangeScene(sl::EnumSceneType::MainScene);
        for (int i = 0; i < 600 && run.current()->type() != sl::EnumSceneType::MainScene; ++i)
            run.game.frame();
        state.ResumeTiming();
        const double began = cpuMilliseconds();
        run.game.scenes().ChangeScene(sl::EnumSceneType::LevelScene);
        run.untilMap();
        run.draw();
        milliseconds.push_back(cpuMilliseconds() - began);
    }
    state.counters["median_cpu_ms"] = percentile(milliseconds, 0.5);
    state.counters["max_cpu_ms"] = percentile(milliseconds, 1.0);
}
BENCHMARK(OpenTheMapAtLevel600)->Iterations(20)->Unit(benchmark::kMillisecond);

void ScrollTheMapFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    sl::SdlSystem sdl;
    MapRun run;
    sl::LevelScene* scene = run.map();
    if (!scene) {
        state.SkipWithError("the map did not come up");
        return;
    }
    sl::MapController& map = scene->map();
    const float top = map.contentY();
    float step = 9;
    auto frame = [&] {
        // Back and forth over three sections.
        float y = map.contentY() + step;
        if (y > top + 3 * 1280 || y < top) {
            step = -step;
            y = map.contentY() + step;
        }
        map.ScrollToY(y);
        run.game.frame();
        run.draw();
    };
    for (int n = 0; n < 600; ++n) // every section picture drawn and uploaded before timing
        frame();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        benchmark::DoNotOptimize(run.surface->pixels);
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
    state.counters["pictures"] = run.renderer.stats().pictures;
}
BENCHMARK(ScrollTheMapFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
