#pragma once

#include <string>

namespace sl {

// Where sounds go: an effects channel of overlapping one-shots and one music channel, each mutable on
// its own. Clips are addressed by name; the backend finds or synthesises them.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    virtual void playEffect(const std::string& clip) = 0;
    // A track loops until another replaces it or the channel stops; a track played once (the lose
    // tune) leaves the channel silent when it ends.
    virtual void playMusic(const std::string& track, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    virtual void setEffectsMuted(bool muted) = 0;
    virtual void setMusicMuted(bool muted) = 0;
    virtual bool effectsMuted() const = 0;
    virtual bool musicMuted() const = 0;
    // Whether a clip of that name can be played at all (a missing clip is logged by the caller).
    virtual bool hasClip(const std::string& clip) const = 0;
};

} // namespace sl
