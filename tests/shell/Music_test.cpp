/*
 * Drives MusicController against a RecordingAudio and reads back the track, the loop flag and the
 * mute state that arrive there. The fixture wires an in-memory store into the data manager and
 * creates the sound settings and the player only when player() is first called. Level tests go
 * through BG_play, BG_Lose and ReturnLevelMusic in that order, since the return depends on what
 * the level chose before.
 */
#include "data/DataManager.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/DeviceClock.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/headless/RecordingAudio.h"
#include "shell/MusicController.h"
#include "shell/SoundSettings.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace sl::test {
namespace {

// Declaration order matters: data is built from resources, and level from data, the store, the
// clock and the randoms. Destruction runs the other way, so the player goes before the settings
// and the audio it was given.
class Music : public ::testing::Test {
  protected:
    Music() { data.setSettingsStore(store.get()); }

    // Building the player already starts the title track, so a test can still prepare the store or
    // the audio before its first call. The settings come first because the player is handed a
    // reference to them.
    MusicController& player() {
        if (!player_) {
            settings = std::make_unique<SoundSettings>(data.DB());
            player_ = std::make_unique<MusicController>(audio, *settings, randoms.presentation);
        }
        return *player_;
    }

    Resources resources{SUGARLANE_TEST_DATA_DIR};
    std::unique_ptr<SettingsStore> store = SettingsStore::openInMemory();
    DataManager data{resources};
    ManualDeviceClock clock;
    Randoms randoms{7};
    // Not passed to the player, yet its levelTpye decides what BG_play picks, as the boss test
    // shows.
    LevelManager level{data, *store, clock, randoms.rules};
    RecordingAudio audio;
    // Null until player() has run once, so a test calls that before it looks in here.
    std::unique_ptr<SoundSettings> settings;
    std::unique_ptr<MusicController> player_;
};

TEST_F(Music, ThePlayerStartsOnTheTitleTrackAndEachScreenHasItsOwn) {
    EXPECT_EQ(player().track(), "music/7");
    EXPECT_EQ(audio.music(), "music/7");
    EXPECT_TRUE(player().looping());
    player().BG_menu();
    EXPECT_EQ(audio.music(), "music/1");
    player().BG_Win_play();
    EXPECT_EQ(audio.music(), "music/2");
    player().BG_Lose();
    EXPECT_EQ(audio.music(), "music/4");
    EXPECT_FALSE(player().looping()) << "the lose track plays once";
    player().BG_Stop();
    EXPECT_EQ(audio.music(), "");
    EXPECT_EQ(player().track(), "");
}

TEST_F(Music, TheLoseTuneIsAskedForOnceAndEveryOtherTrackLoops) {
    struct Case {
        const char* name;
        void (MusicController::*play)();
        bool loops;
    };
    const Case cases[] = {{"BGLogin", &MusicController::BGLogin, true},
                          {"BG_menu", &MusicController::BG_menu, true},
                          {"BG_play", &MusicController::BG_play, true},
                          {"ReturnLevelMusic", &MusicController::ReturnLevelMusic, true},
                          {"BG_Win_play", &MusicController::BG_Win_play, true},
                          {"BG_Boss_for_wolf", &MusicController::BG_Boss_for_wolf, true},
                          {"BG_Lose", &MusicController::BG_Lose, false}};
    // Each case follows the lose tune and is followed by it, so a flag left over either way shows.
    for (const Case& c : cases) {
        player().BG_Lose();
        // Asserted, because the check after the next call proves something only if the flag really
        // was off before it.
        ASSERT_FALSE(audio.musicLoops());
        (player().*c.play)();
        EXPECT_EQ(audio.musicLoops(), c.loops) << c.name;
        EXPECT_EQ(player().looping(), c.loops) << c.name;
        EXPECT_EQ(audio.music(), player().track()) << c.name;
        player().BG_menu();
        ASSERT_TRUE(audio.musicLoops());
        (player().*c.play)();
        EXPECT_EQ(audio.musicLoops(), c.loops) << c.name;
    }
}

TEST_F(Music, ALevelPlaysTrackAOrBAndTheReturnAfterTheContinueOfferPlaysTheSameOne) {
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        player().BG_play();
        heard.insert(audio.music());
        // The index is static and is copied here before the lose tune, so the return is compared
        // with the track this start chose.
        const int chosen = MusicController::LevelNowMusicIndex;
        EXPECT_TRUE(chosen == 0 || chosen == 5) << chosen;
        EXPECT_EQ(audio.music(), "music/" + std::to_string(chosen));
        player().BG_Lose();
        player().ReturnLevelMusic();
        EXPECT_EQ(audio.music(), "music/" + std::to_string(chosen));
        EXPECT_TRUE(audio.musicLoops()) << "the level's track loops again after the lose tune";
    }
    EXPECT_EQ(heard, (std::set<std::string>{"music/0", "music/5"}));
}

TEST_F(Music, ABossLevelPlaysTheBossTrackWhateverWasChosenBefore) {
    // Leaves 0 or 5 as the chosen track. Had the boss level not replaced that choice,
    // ReturnLevelMusic would bring it back instead of 3.
    player().BG_play();
    level.levelTpye = LevelsType::WOLF;
    player().BG_play();
    EXPECT_EQ(audio.music(), "music/3");
    player().ReturnLevelMusic();
    EXPECT_EQ(audio.music(), "music/3");
}

TEST_F(Music, TracksThatMayBeMissingAreSkippedWhenTheyAre) {
    audio.forgetClip("music/2");
    audio.forgetClip("music/4");
    // Starts a track that does exist, so skipping the win and lose tracks shows as music/1 still
    // playing.
    player().BG_menu();
    player().BG_Win_play();
    player().BG_Lose();
    EXPECT_EQ(audio.music(), "music/1");
}

TEST_F(Music, MusicOffStoresOneAndAStoreWithoutTheKeyReadsOn) {
    EXPECT_FALSE(store->hasKey(DbKeys::MusicSwitch));
    player();
    EXPECT_TRUE(settings->MusicSwitch);
    EXPECT_FALSE(audio.musicMuted());
    player().MusicOFF();
    // The stored value is inverted: 1 is off and 0 is on. The default of -1 tells a missing key
    // from a stored 0, and the next line shows that MusicOFF writes the sound switch as well.
    EXPECT_EQ(store->getInt(DbKeys::MusicSwitch, -1), 1);
    EXPECT_EQ(store->getInt(DbKeys::SoundSwitch, -1), 0);
    EXPECT_TRUE(audio.musicMuted());
    player().LoadingOFF();
    // Init_Music has to go back to the stored switch and not simply unmute, or a loading screen
    // would turn the music on again.
    player().Init_Music();
    EXPECT_TRUE(audio.musicMuted()) << "the switch stays off after a loading screen";
    player().MusicON();
    EXPECT_FALSE(audio.musicMuted());
    EXPECT_EQ(store->getInt(DbKeys::MusicSwitch, -1), 0);
}

} // namespace
} // namespace sl::test
