/*
 * Checks that the game's own sound source gives SdlAudio clips for known effect and track names
 * and none for unknown ones, and that one such effect really starts.
 */
#include "platform/sdl/ArtSounds.h"
#include "platform/sdl/SdlAudio.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace sl::test {
namespace {

TEST(ArtSounds, TheGamesOwnSoundsAndTracksAreFoundByTheirClipNames) {
    // The last argument 0 keeps a driver already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlAudio audio(artSounds());
    EXPECT_TRUE(audio.hasClip("button"));
    EXPECT_TRUE(audio.hasClip("music/1"));
    EXPECT_FALSE(audio.hasClip("music/6")); // the unused slot
    EXPECT_FALSE(audio.hasClip("music/x"));
    EXPECT_FALSE(audio.hasClip("no such sound"));
    audio.playEffect("button");
    EXPECT_EQ(audio.effectsPlaying(), 1);
}

} // namespace
} // namespace sl::test
