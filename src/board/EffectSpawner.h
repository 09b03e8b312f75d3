#pragma once

#include "board/CandyTips.h"
#include "board/OrientationType.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace sl {

class BoardScene;
class CandyObj;
class ClipPlayer;
class Node;
class Particles;
class Random;
class ScoreBubbles;
struct Burst;

// Short-lived board effects: each is a node with one clip, gone when the clip ends. Reached through
// EffectSpawner::instance while it lives.
class EffectSpawner final {
  public:
    static inline EffectSpawner* instance = nullptr;

    static constexpr int kDoorIn = 1;
    static constexpr int kDoorOut = 2;
    // Particles on the board at once, at most: a board-wide blast stays light to draw.
    static constexpr std::size_t kMostParticles = 160;
    static constexpr std::uint64_t kOwnSeed = 7;

    EffectSpawner(BoardScene& scene, Node& layer);
    ~EffectSpawner();
    EffectSpawner(const EffectSpawner&) = delete;
    EffectSpawner& operator=(const EffectSpawner&) = delete;

    // The portal's swirl at a cell: kind 1 the entrance, 2 the exit.
    void PlayDoorEffect(int row, int col, int kind);
    // With 1 point or more: adds iScore to the level at once and shows it at the cell a quarter
    // second later, in the digits of iCandyType (above 6: colour 1).
    void CreateScoreBubble(int row, int col, int iScore, int iCandyType);
    ScoreBubbles& scoreBubbles() { return *bubbles_; }
    // The hint mark on one piece of the hinted move, and its end when the piece gets busy or goes.
    void CandyTip(CandyObj& candy, OrientationType orientation) { tips_.CandyTip(candy, orientation); }
    void HideTips(CandyObj& candy) { tips_.HideTips(candy); }

    std::size_t playingCount() const { return effects_.size(); }

    // Particle bursts over the board (board units). A removed piece throws sparks of its colour
    // (colour type 1..6; others gold), a special going off throws stars and sparks.
    void PieceBurst(int row, int col, int colourType);
    void SpecialBurst(int row, int col, int colourType);
    void Burst(Vec3 at, const struct Burst& burst);
    Particles& particles() { return *particles_; }
    Node& layer() { return layer_; }
    // The picture of a particle kind in a piece's colour.
    static std::string ParticlePicture(const char* kind, int colourType);

  private:
    struct Effect {
        Node* node = nullptr;
        std::unique_ptr<ClipPlayer> player;
    };

    void play(int row, int col, const char* figure, const char* clip);

    BoardScene& scene_;
    Node& layer_;
    std::list<Effect> effects_;
    std::unique_ptr<ScoreBubbles> bubbles_;
    std::unique_ptr<Random> ownPresentation_;
    std::unique_ptr<Particles> particles_;
    CandyTips tips_;
};

} // namespace sl
