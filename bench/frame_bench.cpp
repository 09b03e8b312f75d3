// One frame of the game clock under a busy board: 200 live timed sequences, each looping on a wait,
// and 200 running tweens. The frame budget for this part is 20 µs.
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "platform/Tween.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

sl::Sequence heartbeat(double wait, long& beats) {
    for (;;) {
        co_await sl::Wait{wait};
        ++beats;
    }
}

void FrameWith200SequencesAnd200Tweens(benchmark::State& state) {
    sl::GameClock clock;
    sl::Node board("board");
    std::vector<std::unique_ptr<sl::SequenceOwner>> pieces;
    long beats = 0;
    for (int i = 0; i < 200; ++i) {
        // Waits from one frame to half a second, so a few sequences resume in every frame.
        auto& owner = pieces.emplace_back(std::make_unique<sl::SequenceOwner>(clock.sequences()));
        owner->start(heartbeat(0.01 + 0.0025 * i, beats));

        sl::Node& piece = board.createChild();
        piece.position = {static_cast<float>(i % 9) * 0.76f, static_cast<float>(i / 9) * 0.76f, 0};
        const auto curve = static_cast<sl::Ease>(i % 8);
        clock.tweens().play(piece,
                            sl::Tween::of(sl::TweenStep::moveBy({0, -0.76f, 0}, 0.3 + 0.01 * (i % 10), curve))
                                .join(sl::TweenStep::scaleTo(1.2f, 0.2, sl::Ease::OutSine))
                                .then(sl::TweenStep::fade(0.5f, 0.2, sl::Ease::Linear))
                                .loops(-1, sl::LoopMode::Continue));
    }
    for (int i = 0; i < 120; ++i) // settle into the steady state
        clock.advanceFrame();

    for (auto _ : state)
        clock.advanceFrame();

    if (clock.sequences().liveCount() != 200 || clock.tweens().activeCount() != 200)
        state.SkipWithError("the workload did not stay alive");
    benchmark::DoNotOptimize(beats);
    state.counters["sequences"] = static_cast<double>(clock.sequences().liveCount());
    state.counters["tweens"] = static_cast<double>(clock.tweens().activeCount());
}
BENCHMARK(FrameWith200SequencesAnd200Tweens)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
