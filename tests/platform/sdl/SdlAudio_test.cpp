#include "platform/sdl/SdlAudio.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace sl::test {
namespace {

// Long tones, so they are still sounding when a test looks (the dummy device plays in real time),
// and a short tune, "music/4", to hear the end of.
std::optional<SoundClip> tones(std::string_view name) {
    if (name != "tone" && name != "music/1" && name != "music/2" && name != "music/4")
        return std::nullopt;
    SoundClip clip;
    const int frames = name == "music/4" ? clip.sampleRate / 20 : clip.sampleRate * 3;
    for (int i = 0; i < frames; ++i)
        clip.samples.push_back(
            static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / clip.sampleRate)));
    return clip;
}

class AudioTest : public ::testing::Test {
  protected:
    AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(AudioTest, EffectsOverlapAndTheOldestGivesWayWhenEveryChannelIsBusy) {
    SdlAudio audio(tones, 2);
    ASSERT_TRUE(audio.open());
    audio.playEffect("tone");
    EXPECT_EQ(audio.effectsPlaying(), 1);
    audio.playEffect("tone");
    audio.playEffect("tone");
    EXPECT_EQ(audio.effectsPlaying(), 2);
    EXPECT_FALSE(audio.musicPlaying()); // never on the music channel

    audio.playEffect("no such sound");
    EXPECT_FALSE(audio.hasClip("no such sound"));
    EXPECT_TRUE(audio.hasClip("tone"));
}

TEST_F(AudioTest, MutedEffectsFallSilentAndAreNotStarted) {
    SdlAudio audio(tones);
    audio.playEffect("tone");
    audio.setEffectsMuted(true);
    EXPECT_TRUE(audio.effectsMuted());
    EXPECT_EQ(audio.effectsVolume(), 0);
    audio.playEffect("tone");
    EXPECT_EQ(audio.effectsPlaying(), 1); // only the one from before, silenced

    audio.setEffectsMuted(false);
    EXPECT_GT(audio.effectsVolume(), 0);
    audio.playEffect("tone");
    EXPECT_EQ(audio.effectsPlaying(), 2);
}

TEST_F(AudioTest, MusicLoopsOnItsOwnChannelKeepsItsPlaceWhenMutedAndChangesTrack) {
    SdlAudio audio(tones);
    audio.playMusic("music/1");
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(audio.music(), "music/1");
    audio.playEffect("tone");
    EXPECT_EQ(audio.effectsPlaying(), 1);

    audio.setMusicMuted(true);
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_TRUE(audio.musicPlaying()); // silently, so unmuting picks the track up where it is
    EXPECT_GT(audio.effectsVolume(), 0);
    audio.setMusicMuted(false);
    EXPECT_GT(audio.musicVolume(), 0);

    audio.playMusic("music/2");
    EXPECT_EQ(audio.music(), "music/2");
    EXPECT_TRUE(audio.musicPlaying());
    audio.playMusic("music/9"); // no such track: the music stops rather than playing the old one on
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(audio.music(), "");

    audio.playMusic("music/1");
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(audio.effectsPlaying(), 1);
}

// Waits up to `wait` for the music channel to fall silent; the defaults lie far beyond the short
// tune's 0.05 s, so a slow machine does not decide the outcome.
bool musicEnds(const SdlAudio& audio, std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (audio.musicPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !audio.musicPlaying();
}

TEST_F(AudioTest, ATrackPlayedOnceEndsInSilenceWhileALoopingOneGoesOn) {
    SdlAudio audio(tones);
    ASSERT_TRUE(audio.open());
    audio.playMusic("music/4", false);
    EXPECT_EQ(audio.music(), "music/4");
    ASSERT_TRUE(musicEnds(audio));
    EXPECT_EQ(audio.music(), "") << "nothing is on the channel once the tune has ended";

    audio.playMusic("music/4", false);
    EXPECT_TRUE(audio.musicPlaying()) << "a tune that has ended plays again when asked";
    audio.playMusic("music/4"); // the same tune, now to loop: it must not carry on as a one-off
    EXPECT_FALSE(musicEnds(audio, std::chrono::milliseconds(500)));
    EXPECT_EQ(audio.music(), "music/4");

    audio.playMusic("music/4", false);
    EXPECT_TRUE(musicEnds(audio)) << "a looping tune asked for once ends";
}

// The tones as a source that knows its names without making them, so the mixer makes its tracks in the
// background; each is made only once the test opens the gate, or given up when the mixer stops it.
struct Gate {
    std::mutex mutex;
    std::condition_variable_any opened;
    bool open = false;
    std::vector<std::string> asked;

    void letThrough() {
        {
            std::scoped_lock lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
    std::vector<std::string> askedSoFar() {
        std::scoped_lock lock(mutex);
        return asked;
    }
};

SoundSource gated(const std::shared_ptr<Gate>& gate) {
    return {[gate](std::string_view name, std::stop_token stop) -> std::optional<SoundClip> {
                std::unique_lock lock(gate->mutex);
                gate->asked.emplace_back(name);
                if (!gate->opened.wait(lock, stop, [&] { return gate->open; }))
                    return std::nullopt;
                return tones(name);
            },
            [](std::string_view name) { return tones(name).has_value(); }};
}

// Polls `done` for up to five seconds.
bool within(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

TEST_F(AudioTest, ATrackIsMadeInTheBackgroundAndStartsOnceFinished) {
    auto gate = std::make_shared<Gate>();
    SdlAudio audio(gated(gate));
    ASSERT_TRUE(audio.open());
    audio.playMusic("music/1"); // returns while the track cannot be made yet
    EXPECT_TRUE(audio.musicWaiting());
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_TRUE(audio.hasClip("music/2"));
    EXPECT_FALSE(audio.hasClip("music/9"));
    ASSERT_TRUE(within([&] { return !gate->askedSoFar().empty(); }));
    EXPECT_EQ(gate->askedSoFar(), std::vector<std::string>{"music/1"}) << "asking about a track makes none";

    gate->letThrough();
    ASSERT_TRUE(within([&] {
        audio.update();
        return audio.musicPlaying();
    }));
    EXPECT_EQ(audio.music(), "music/1");
    EXPECT_FALSE(audio.musicWaiting());
    audio.playMusic("music/2", false);
    audio.playMusic("music/1");
    EXPECT_TRUE(audio.musicPlaying()) << "a track made once is kept and starts at once";
    EXPECT_EQ(audio.music(), "music/1");
}

TEST_F(AudioTest, NoTrackIsMadeWhileMutedAndOnlyTheLatestWishIsMade) {
    auto gate = std::make_shared<Gate>();
    SdlAudio audio(gated(gate));
    ASSERT_TRUE(audio.open());
    audio.setMusicMuted(true);
    audio.playMusic("music/1");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(gate->askedSoFar().empty());
    EXPECT_TRUE(audio.musicWaiting());

    audio.setMusicMuted(false);
    ASSERT_TRUE(within([&] { return gate->askedSoFar().size() == 1; }));
    audio.playMusic("music/2"); // the first, still being made, is given up for this one
    ASSERT_TRUE(within([&] { return gate->askedSoFar().size() == 2; }));
    EXPECT_EQ(gate->askedSoFar().back(), "music/2");
    audio.playMusic("music/9"); // no such track: nothing waits
    EXPECT_FALSE(audio.musicWaiting());
    EXPECT_EQ(audio.music(), "");

    audio.playMusic("music/4");
    gate->letThrough();
    ASSERT_TRUE(within([&] {
        audio.update();
        return !audio.musicWaiting();
    }));
    EXPECT_EQ(gate->askedSoFar(), (std::vector<std::string>{"music/1", "music/2", "music/4"}));
    EXPECT_EQ(audio.music(), "music/4");
}

TEST_F(AudioTest, AMixerClosingWhileATrackIsBeingMadeStopsIt) {
    auto gate = std::make_shared<Gate>();
    {
        SdlAudio audio(gated(gate));
        ASSERT_TRUE(audio.open());
        audio.playMusic("music/1");
        ASSERT_TRUE(within([&] { return !gate->askedSoFar().empty(); }));
    } // the gate never opens: only the stop lets the worker go
    SUCCEED();
}

} // namespace
} // namespace sl::test
