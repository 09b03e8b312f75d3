#pragma once

#include "platform/AudioOutput.h"
#include "platform/sdl/SoundSource.h"
#include "platform/sdl/TrackWorker.h"

#include <map>
#include <memory>
#include <set>
#include <string>

struct Mix_Chunk;

namespace sl {

// The game's sound on SDL_mixer: effects overlap on their own mixer channels (the oldest one gives
// way when all are busy) and music plays on one reserved channel, looping or once, so a track
// changes without touching the effects. Each side mutes on its own: muted effects are not started and those
// playing fall silent; muted music keeps its place in the track, silently, so unmuting picks it up. Clips
// come from the sound source, made the first time a name is asked for and kept. Music tracks take long
// to make, so when the source can tell a track exists without making it, a track is made on a worker
// thread and starts when `update` finds it finished (the channel is silent until then); no track is made
// while the music is muted. Without an audio device the game runs silent (logged once) and still knows
// which clips exist.
class SdlAudio final : public AudioOutput {
  public:
    static constexpr int kEffectChannels = 12;

    explicit SdlAudio(SoundSource source, int effectChannels = kEffectChannels);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playEffect(const std::string& clip) override;
    void playMusic(const std::string& track, bool loop = true) override;
    void stopMusic() override;
    void setEffectsMuted(bool muted) override;
    void setMusicMuted(bool muted) override;
    bool effectsMuted() const override { return effectsMuted_; }
    bool musicMuted() const override { return musicMuted_; }
    bool hasClip(const std::string& clip) const override;

    // Takes the tracks the worker has finished: each is kept, and the one asked for starts. Called once
    // a frame on the main thread, where every mixer call stays.
    void update();

    // Whether a device is open (false: silent).
    bool open() const { return open_; }
    // Effects sounding now, and the track on the music channel ("" for none, also once a track
    // played once has ended).
    int effectsPlaying() const;
    bool musicPlaying() const;
    const std::string& music() const;
    // A track has been asked for and is still being made, or waits for the music to be unmuted.
    bool musicWaiting() const { return musicWaiting_; }
    // The mixer's volume of the music channel and of the first effects channel (0 … 128).
    int musicVolume() const;
    int effectsVolume() const;

  private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    Mix_Chunk* chunk(const std::string& name) const;
    static Chunk toChunk(const SoundClip& clip);
    void startMusic(Mix_Chunk* sound);
    // Asks the worker for the waiting track, or gives it up while the music is muted.
    void askForWaitingTrack();

    SoundSource source_;
    int effectChannels_;
    bool open_ = false;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
    std::string music_;
    bool musicLoops_ = false;
    bool musicWaiting_ = false;
    // Only for a device and a source that knows its tracks without making them.
    std::unique_ptr<TrackWorker> tracks_;
    mutable std::map<std::string, Chunk, std::less<>> chunks_;
    mutable std::set<std::string, std::less<>> missing_;
};

} // namespace sl
