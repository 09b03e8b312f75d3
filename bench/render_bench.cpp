// The cost of drawing one frame of a busy game screen with SDL's software renderer at 540 × 960: a
// full 9 × 9 board with every layer (cells, ground layers, buried objects, belts, pieces, tops and
// fences, the outline, effects) under a HUD of pictures and texts. Reports the median and the 99th
// percentile of the frame time; the budget is a 99th percentile under 4 ms. As in the game, the layers
// below the pieces are kept between frames while they stay the same, and pieces above the board's top
// edge are not drawn; the second case moves a ground layer to a new place every frame, so the layers
// from the ground up are drawn every time; the third sets off a colour-bomb pair on it: the whole board
// vanishing with a burst of particles from every cell (as many as the board lets fly at once), the
// pair's glow, its balls flying out ring by ring and its praise burst.
#include "board/EffectSpawner.h"
#include "platform/Camera.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Particles.h"
#include "platform/Random.h"
#include "platform/sdl/ArtPictures.h"
#include "platform/sdl/FontBook.h"
#include "platform/sdl/PicturePlacement.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 9;
constexpr float kCell = 0.76f;

sl::Node& add(sl::Node& parent, const std::string& picture, float col, float row, int order = 0) {
    sl::Node& node = parent.createChild();
    node.picture = picture;
    node.position = {col * kCell, row * kCell, 0};
    node.sortingOrder = order;
    return node;
}

// The board's layers in the order the game screen stacks them.
void buildBoard(sl::Node& root, std::vector<sl::Node*>& pieces) {
    sl::Node& cells = root.createChild("Cells");
    sl::Node& ices = root.createChild("Ices");
    sl::Node& barriers = root.createChild("Barriers");
    sl::Node& belts = root.createChild("Belts");
    sl::Node& candies = root.createChild("Candies");
    sl::Node& tops = root.createChild("Tops");
    sl::Node& corners = root.createChild("Corners");
    sl::Node& effects = root.createChild("Effects");
    const char* colours = "ABCDEF";
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            add(cells, "Cell/cell/" + std::to_string((row + col) % 2), col, row);
            add(barriers, row < 3 ? "Barrier/CO2" : "Barrier/PDB", col, row);
            sl::Node& piece =
                add(candies, std::string("Candy/") + colours[(row * 7 + col * 3) % 6], col, row);
            pieces.push_back(&piece);
            if ((row + 2 * col) % 4 == 0)
                add(tops, "Top/T", col, row);
            if (row == 4)
                add(tops, "Fence/SZ1/" + std::to_string(1 + col % 4), col, row);
        }
        add(belts, row % 2 ? "Transfer/CDL" : "Transfer/CDR", 8, row);
    }
    for (int i = 0; i < 4; ++i)
        add(ices, "Ice/ICE4", 2 * i, 8);
    // The outline: a line piece on every border cell side and the four outer corners.
    for (int i = 0; i < kSize; ++i) {
        add(corners, "Corner/1_1", i, kSize - 0.5f);
        add(corners, "Corner/1_3", i, -0.5f);
        add(corners, "Corner/1_0", -0.5f, i);
        add(corners, "Corner/1_2", kSize - 0.5f, i);
    }
    for (const auto& [col, row, direction] :
         {std::tuple{-0.5f, 8.5f, 0}, {8.5f, 8.5f, 1}, {8.5f, -0.5f, 2}, {-0.5f, -0.5f, 3}})
        add(corners, "Corner/2_" + std::to_string(direction), col, row);
    for (int i = 0; i < 6; ++i)
        add(effects, "Effect/sparkle/" + std::to_string(i), 1.5f * i, 4);
}

void buildHud(sl::Node& canvas) {
    sl::Node& bar = canvas.createChild("TopBar");
    bar.position = {0, 400, 0};
    for (int i = 0; i < 4; ++i) {
        sl::Node& icon = bar.createChild();
        icon.picture = "Img/ShowIcon/boosters_icon_" + std::to_string(i + 1);
        icon.position = {-180.0f + 120 * i, 0, 0};
        sl::Node& count = bar.createChild();
        count.text = std::to_string(12 + i);
        count.textSize = 28;
        count.position = {-150.0f + 120 * i, -30, 0};
    }
    sl::Node& moves = canvas.createChild("Moves");
    moves.position = {0, 320, 0};
    moves.text = "Moves 25";
    moves.textSize = 36;
    sl::Node& score = canvas.createChild("Score");
    score.position = {0, -420, 0};
    score.text = "Score 12840";
    score.textSize = 30;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[at];
}

// What a colour-bomb pair puts on the board, moved on every frame.
struct BombPair {
    sl::GameClock clock;
    sl::Random presentation{3};
    // As many as the board's effects let fly at once.
    sl::Particles particles{clock.tweens(), presentation, sl::EffectSpawner::kMostParticles};
    sl::Node* glow = nullptr;
    sl::Node* praise = nullptr;
    std::vector<sl::Node*> balls;

    void build(sl::Node& effects) {
        glow = &add(effects, "Effect/glow/0", 4, 4, 10);
        praise = &add(effects, "Effect/wonderful/0", 4, 4, 12);
        for (int i = 0; i < 16; ++i)
            balls.push_back(&add(effects, "Effect/ball/0", 4, 4, 11));
    }
    void frame(long n, sl::Node& effects, std::vector<sl::Node*>& pieces) {
        const int step = static_cast<int>(n % 60);
        // The pair goes off once a second: every cell throws its sparks and stars.
        if (step == 0) {
            for (int row = 0; row < kSize; ++row)
                for (int col = 0; col < kSize; ++col)
                    particles.burst(effects, {col * kCell, row * kCell, 0},
                                    {.pictures = {"Particle/spark/" + std::to_string(1 + (row + col) % 6),
                                                  "Particle/star/" + std::to_string(1 + (row * col) % 6)},
                                     .count = 4,
                                     .reach = 0.55f,
                                     .size = 0.8f,
                                     .life = 0.6,
                                     .fall = 0.2f});
        }
        const float t = static_cast<float>(step) / 60;
        glow->scale = {1 + 3 * t, 1 + 3 * t};
        glow->alpha = 1 - t;
        glow->picture = "Effect/glow/" + std::to_string(step % 8);
        praise->picture = "Effect/wonderful/" + std::to_string(step / 8 % 8);
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const float angle = static_cast<float>(i) * 0.3927f;
            const float reach = 4 * kCell * t;
            balls[i]->position = {4 * kCell + std::cos(angle) * reach, 4 * kCell + std::sin(angle) * reach,
                                  0};
            balls[i]->picture = "Effect/ball/" + std::to_string((step + static_cast<int>(i)) % 8);
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            pieces[i]->clip = "Candy/remove";
            pieces[i]->clipProgress = std::fmod(t + static_cast<float>(i % 9) * 0.05f, 1.0f);
        }
        clock.advanceFrame();
    }
};

void drawFrames(benchmark::State& state, bool groundChanges, bool bombPair = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    sl::SdlSystem sdl;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!surface || !software) {
        state.SkipWithError("no software renderer");
        return;
    }
    sl::SdlRenderer renderer(software.get(), sl::artPictures(), std::make_shared<sl::FontBook>());

    // The game screen's backdrop fills the view behind the board.
    sl::Node world("world");
    sl::Node& backdrop = world.createChild("Background");
    backdrop.picture = "Background/game";
    backdrop.position = {4 * kCell, 0, 0};
    backdrop.scale = {540.0f / 75 / (540 * sl::PicturePlacement::kWorldUnitsPerPixel),
                      960.0f / 75 / (960 * sl::PicturePlacement::kWorldUnitsPerPixel)};
    sl::Node& play = world.createChild("Screen_play");
    play.position = {0, -0.5f, 0};
    sl::Node& root = play.createChild("Board");
    root.position = {0, -kSize * 0.38f - 1.5f, 0};
    std::vector<sl::Node*> pieces;
    buildBoard(root, pieces);
    sl::Node canvas("canvas");
    canvas.space = sl::NodeSpace::Canvas;
    buildHud(canvas);
    sl::Camera camera;
    camera.halfHeight = 6.4f;
    camera.centre = {4 * kCell, 0};

    const sl::Node* pieceLayer = root.findChild("Candies");
    BombPair pair;
    if (bombPair)
        pair.build(*root.findChild("Effects"));
    const float topEdge = camera.worldToScreen(root.worldMatrix().apply({0, (kSize - 0.5f) * kCell, 0})).y;
    sl::Node& ground = *root.findChild("Barriers")->children().front();
    const sl::Vec3 groundAt = ground.position;
    auto frame = [&](long n) {
        // Never the same place twice within a run of 97 frames: no kept picture of it can be reused.
        if (groundChanges)
            ground.position.x = groundAt.x + static_cast<float>(n % 97) * 0.001f;
        // A column falling, a landing squash and a shaking piece, so the frame is never the same twice.
        for (int row = 0; row < kSize; ++row)
            pieces[static_cast<std::size_t>(row * kSize + 4)]->position.y =
                (static_cast<float>(row) + 0.5f * std::sin(static_cast<float>(n) * 0.1f)) * kCell;
        pieces[10]->clip = "Candy/land";
        pieces[10]->clipProgress = static_cast<float>(n % 30) / 30;
        pieces[20]->clip = "Candy/highShake";
        pieces[20]->clipProgress = static_cast<float>(n % 40) / 40;
        if (bombPair)
            pair.frame(n, *root.findChild("Effects"), pieces);
        renderer.keepBelow(pieceLayer);
        renderer.hideAbove(pieceLayer, topEdge);
        renderer.beginFrame();
        renderer.draw(world, camera);
        renderer.draw(canvas);
        renderer.endFrame();
    };
    for (long n = 0; n < 30; ++n) // pictures drawn and uploaded before timing
        frame(n);
    if (!renderer.missingPictures().empty()) {
        state.SkipWithError(("missing picture " + *renderer.missingPictures().begin()).c_str());
        return;
    }

    std::vector<double> milliseconds;
    long n = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        frame(n++);
        const auto took = std::chrono::steady_clock::now() - began;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(took).count());
        benchmark::DoNotOptimize(surface->pixels);
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
    state.counters["pictures"] = renderer.stats().pictures;
    state.counters["texts"] = renderer.stats().texts;
}

void DrawFullBoardFrame(benchmark::State& state) {
    drawFrames(state, false);
}
BENCHMARK(DrawFullBoardFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

void DrawFullBoardFrameWithGroundChanging(benchmark::State& state) {
    drawFrames(state, true);
}
BENCHMARK(DrawFullBoardFrameWithGroundChanging)->Iterations(2000)->Unit(benchmark::kMillisecond);

void DrawFullBoardFrameWithColourBombPair(benchmark::State& state) {
    drawFrames(state, false, true);
}
BENCHMARK(DrawFullBoardFrameWithColourBombPair)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
