// Cost of drawing the game's pictures and synthesising its sounds. The game draws each picture once
// and keeps it, so what matters is the cost of a whole set (every picture, every sound) and of the
// largest single pictures.
#include "art/MusicComposer.h"
#include "art/PictureLibrary.h"
#include "art/SoundLibrary.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawEveryPicture(benchmark::State& state) {
    const auto& library = sl::art::PictureLibrary::instance();
    for (auto _ : state) {
        std::size_t pixels = 0;
        for (const auto& name : library.names()) {
            auto image = library.draw(name);
            pixels += image ? image->pixels().size() / 4 : 0;
        }
        benchmark::DoNotOptimize(pixels);
    }
    state.counters["pictures"] = static_cast<double>(library.names().size());
}
BENCHMARK(BM_DrawEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawPicture(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        auto image = sl::art::drawPicture(name);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK_CAPTURE(BM_DrawPicture, plain_candy, "Candy/E")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawPicture, wrapped_candy, "Candy/C/skill/9")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawPicture, map_section, "Img/map/map2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawPicture, backdrop, "Background/game")->Unit(benchmark::kMillisecond);

void BM_SynthesizeEverySound(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t samples = 0;
        for (std::string_view key : sl::art::SoundLibrary::keys()) {
            samples += sl::art::synthesizeSound(key)->samples.size();
        }
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_SynthesizeEverySound)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ComposeTrack(benchmark::State& state) {
    for (auto _ : state) {
        auto track = sl::art::synthesizeMusic(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(track);
    }
}
BENCHMARK(BM_ComposeTrack)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
