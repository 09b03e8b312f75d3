#pragma once

#include <string_view>

namespace sl {

// How the board asks for a sound. The shell's sound player implements it (keys of the "Audio"
// table, gap in milliseconds below which a repeat is dropped); tests record the calls.
class BoardSounds {
  public:
    virtual ~BoardSounds() = default;
    virtual void play(std::string_view key, int gap) = 0;
};

// For boards built without a sound player.
class SilentBoardSounds final : public BoardSounds {
  public:
    void play(std::string_view, int) override {}
};

} // namespace sl
