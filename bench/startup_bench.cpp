// Start-up on a used save, from nothing to the first drawn frame of the map: the game object with its
// managers and the save file opened, the tables and language read, the save's start-up steps, the
// loading display and the map built. This is the headless share of a process start; the target for
// the whole is under 500 ms.
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "shell/Game.h"
#include "shell/Scene.h"
#include "shell/SceneManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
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

void StartUpToTheFirstFrameOfTheMap(benchmark::State& state) {
    sl::Log::setLevel("warn");
    const auto file = usedSave();
    long frames = 0;
    for (auto _ : state) {
        sl::Game game(sl::Game::Options{.store = sl::SettingsStore::open(file),
                                        .deviceClock = std::make_unique<sl::ManualDeviceClock>(),
                                        .deviceLocale = "en_US.UTF-8"});
        bool drawn = false;
        game.clock().setDraw([&] {
            const sl::Scene* scene = game.scenes().current();
            drawn = drawn || (scene && scene->type() == sl::EnumSceneType::LevelScene && scene->shown());
        });
        game.Start();
        while (!drawn) {
            game.frame();
            if (++frames > 100000)
                throw std::runtime_error("the map never came up");
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
}
BENCHMARK(StartUpToTheFirstFrameOfTheMap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
