// Start-up on a used save, from nothing to the first drawn frame of the map: the game object with its
// managers and the save file opened, the tables and language read, the save's start-up steps, the
// loading display and the map built. This is the headless share of a process start; the target for
// the whole is under 500 ms. The second case starts the game on the window's mixer (SDL's dummy device),
// so its sounds and music tracks take their share too; the window's target is under 250 ms.
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#ifdef SUGARLANE_BENCH_MIXER
#include "platform/sdl/ArtSounds.h"
#include "platform/sdl/SdlAudio.h"
#endif
#include "shell/Game.h"
#include "shell/Scene.h"
#include "shell/SceneManager.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path usedSave() {
    const auto file = std::filesystem::temp_directory_path() /
                      ("sugarlane-startup-bench-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    auto save = sl::SettingsStore::open(file);
    save->setInt(sl::DbKeys::DB_FirstLogin, 1);
    save->setInt(sl::DbKeys::DB_FirstLogin1, 1);
    save->setString(sl::DbKeys::DB_FirstLoginTime, "20260101");
    save->setInt(sl::DbKeys::DB_iNowPassLevelID, 40);
    for (int level = 1; level <= 40; ++level)
        save->setInt(sl::DbKeys::DB_LevelStar_(level), 1 + level % 3);
    return file;
}

// Runs the start-up of a game on the used save until the map's first frame is drawn; `eachFrame` runs
// after every frame, as the window's loop does.
long startUpToTheMap(const std::filesystem::path& save, sl::Services services,
                     const std::function<void()>& eachFrame = {}) {
    sl::Game game(sl::Game::Options{.store = sl::SettingsStore::open(save),
                                    .deviceClock = std::make_unique<sl::ManualDeviceClock>(),
                                    .services = std::move(services),
                                    .deviceLocale = "en_US.UTF-8"});
    bool drawn = false;
    game.clock().setDraw([&] {
        const sl::Scene* scene = game.scenes().current();
        drawn = drawn || (scene && scene->type() == sl::EnumSceneType::LevelScene && scene->shown());
    });
    game.Start();
    long frames = 0;
    while (!drawn) {
        game.frame();
        if (eachFrame)
            eachFrame();
        if (++frames > 100000)
            throw std::runtime_error("the map never came up");
    }
    return frames;
}

void removeSave(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
}

void StartUpToTheFirstFrameOfTheMap(benchmark::State& state) {
    sl::Log::setLevel("warn");
    const auto file = usedSave();
    long frames = 0;
    for (auto _ : state)
        frames += startUpToTheMap(file, {});
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    removeSave(file);
}
BENCHMARK(StartUpToTheFirstFrameOfTheMap)->Unit(benchmark::kMillisecond);

#ifdef SUGARLANE_BENCH_MIXER
void StartUpToTheFirstFrameOfTheMapOnTheWindowsMixer(benchmark::State& state) {
    sl::Log::setLevel("warn");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto file = usedSave();
    for (auto _ : state) {
        auto audio = std::make_unique<sl::SdlAudio>(sl::artSounds());
        sl::SdlAudio& mixer = *audio;
        sl::Services services;
        services.audio = std::move(audio);
        startUpToTheMap(file, std::move(services), [&mixer] { mixer.update(); });
    }
    removeSave(file);
}
BENCHMARK(StartUpToTheFirstFrameOfTheMapOnTheWindowsMixer)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK_MAIN();
