#include "platform/sdl/SdlAudio.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <thread>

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

} // namespace
} // namespace sl::test
