#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <memory>

namespace sl {

class ClipPlayer;
class LevelRun;
class Node;

// The main character on the game screen when a level is lost: the panda steps in beside the goal
// counters, slumps through its "lose" clip and sheds tears until the screen goes.
class LoseCharacter final {
  public:
    // How many bursts of tears it sheds, and how far apart.
    static constexpr int kTears = 6;
    static constexpr double kTearBeat = 0.5;

    explicit LoseCharacter(LevelRun& run);
    ~LoseCharacter();
    LoseCharacter(const LoseCharacter&) = delete;
    LoseCharacter& operator=(const LoseCharacter&) = delete;

    // Shows the character and plays its lose animation; again while it plays does nothing.
    void Play();
    // The character's node once it has come on.
    Node* node() const { return node_; }

  private:
    Sequence tears();

    LevelRun& run_;
    Node* node_ = nullptr;
    std::unique_ptr<ClipPlayer> clip_;
    SequenceOwner sequences_;
};

} // namespace sl
