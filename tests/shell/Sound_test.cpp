/*
 * Checks which sound clips the effects player lets through, using a recording audio device, a
 * sound table parsed from text, an in-memory store and a clock stepped by hand. A test asks for a
 * sound, moves the clock on and reads back the recorded clip names, so every time limit is probed
 * on both sides of its edge. The fixture builds the settings on the store and the player on the
 * settings. Remaking both over the same store stands for a new run of the game, which is how the
 * mute switches are tested across runs.
 */
#include "data/DataTable.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/headless/RecordingAudio.h"
#include "shell/SoundController.h"
#include "shell/SoundSettings.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// The keys Good and good share one file, and asking for Good is expected to record the clip
// "good". A key that is absent here, such as no_such_sound, is an error when it is requested.
const char* kAudio = "Audio\n"
                     "key,name,end\n"
                     "wcc,wcc.mp3,\n"
                     "button,button.mp3,\n"
                     "candy_fall4,candy_fall4.mp3,\n"
                     "candy_fall4_soft,candy_fall4_soft.mp3,\n"
                     "combo_sound1,combo_sound1.mp3,\n"
                     "wrapped_explosion,wrapped_explosion.mp3,\n"
                     "line_blast,line_blast,\n"
                     "swap,swap.mp3,\n"
                     "Good,good.mp3,\n"
                     "good,good.mp3,\n"
                     "great,great.mp3,\n"
                     "perfect,perfect.mp3,\n"
                     "wonderful,wonderful.mp3,\n";

// The effects player on a clock of its own, so every limit is measured in exact game time.
class Sounds : public ::testing::Test {
  protected:
    // The members have all been built by the time this body runs, so remake() can use the audio,
    // table, store and clock.
    Sounds() { remake(); }

    // The player goes before the settings because it was built on a reference to them. The store
    // and db stay, so the new pair reads what the old pair left behind. Pointers or references
    // taken from the old player or settings are dead after this call.
    void remake() {
        player.reset();
        settings.reset();
        settings = std::make_unique<SoundSettings>(db);
        player = std::make_unique<SoundController>(audio, table, *settings, clock);
        // The flag is read through the fixture whenever the player asks, so a test can set winning
        // after the player was made.
        player->isWinFlag = [this] { return winning; };
    }
    // Advances the game clock by whole milliseconds' worth of frames (1/60 s each).
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            clock.advanceFrame();
    }
    // Each comparison adds 0 or 1, so the result counts exact name matches since the recorder was
    // last cleared.
    std::size_t played(const std::string& clip) const {
        std::size_t n = 0;
        for (const auto& effect : audio.effects())
            n += effect == clip;
        return n;
    }

    // Members are destroyed in reverse order: the player goes first, then the settings, and only
    // later the store, table, audio and clock they were built on. Keep that order when adding one.
    GameClock clock;
    RecordingAudio audio;
    DataTable table = DataTable::parse(kAudio, "Data/Audio");
    std::unique_ptr<SettingsStore> store = SettingsStore::openInMemory();
    DbKeyStore db{*store};
    std::unique_ptr<SoundSettings> settings;
    std::unique_ptr<SoundController> player;
    bool winning = false;
};

TEST_F(Sounds, WccPlaysOnceForTwoRequestsHalfASecondApartAndTwiceAtOnePointOneSeconds) {
    struct Case {
        int frames;
        std::size_t plays;
    };
    // At 60 frames a second, 30 frames are 500 ms and 60 are exactly 1000 ms, and both are
    // refused. 61 frames are about 1017 ms, the first frame at which the second request plays, and
    // 66 are 1100 ms.
    for (const Case& c : std::vector<Case>{{30, 1}, {60, 1}, {61, 2}, {66, 2}}) {
        audio.clear();
        // 200 frames are about 3.3 s, longer than any gap tested here, so the first request of a
        // case is not held back by the last play of the case before.
        frames(200); // well clear of the last case
        player->playNow("wcc");
        frames(c.frames);
        player->playNow("wcc");
        EXPECT_EQ(played("wcc"), c.plays) << c.frames << " frames apart";
    }
}

TEST_F(Sounds, PlayStopsARepeatWithinItsGapOrExactlyAtIt) {
    // The second argument is the smallest gap in milliseconds, and a gap of exactly that length is
    // still refused.
    player->play("swap", 100);
    frames(6); // 100 ms
    player->play("swap", 100);
    EXPECT_EQ(played("swap"), 1u);
    frames(1); // 117 ms after the first
    // The refused request at 100 ms did not restart the limit. If it had, this one would come only
    // 17 ms later and be refused as well.
    player->play("swap", 100);
    EXPECT_EQ(played("swap"), 2u);
    // Another key has a limit of its own.
    player->play("button", 100);
    EXPECT_EQ(played("button"), 1u);
}

// The two fall keys hold each other back even though the caller passes a gap of 0. Requests at 200
// ms and 400 ms are refused and the one at 417 ms plays, so the time counts from the last clip
// that played, not from the last request.
TEST_F(Sounds, EveryFallKeySharesOneLimitOf401Milliseconds) {
    player->play("candy_fall4", 0);
    frames(12); // 200 ms
    player->play("candy_fall4_soft", 0);
    EXPECT_EQ(audio.effects(), (std::vector<std::string>{"candy_fall4"}));
    frames(12); // 400 ms after the first
    player->play("candy_fall4_soft", 0);
    EXPECT_EQ(audio.effects().size(), 1u);
    frames(1); // 417 ms
    player->play("candy_fall4_soft", 0);
    EXPECT_EQ(audio.effects(), (std::vector<std::string>{"candy_fall4", "candy_fall4_soft"}));
}

TEST_F(Sounds, DuringTheWinSequenceAnUnlistedSoundIsNeverLimitedAndTheListedOnesEvery301Milliseconds) {
    winning = true;
    for (int i = 0; i < 5; ++i) {
        // While winning is set the caller's gap is ignored: 100 seconds does not hold back swap,
        // and 0 does not free combo_sound1.
        player->play("swap", 100000);
        player->play("combo_sound1", 0);
        frames(1);
    }
    EXPECT_EQ(played("swap"), 5u);
    EXPECT_EQ(played("combo_sound1"), 1u);
    // The combo sound played in the first pass of the loop, which then ran 5 frames. 5 + 13 = 18
    // frames are 300 ms, still inside the limit, and the 19th frame reaches about 317 ms.
    frames(13); // 300 ms after the last play of the combo sound
    player->play("combo_sound1", 0);
    EXPECT_EQ(played("combo_sound1"), 1u);
    frames(1);
    player->play("combo_sound1", 0);
    EXPECT_EQ(played("combo_sound1"), 2u);
    // The fall limit holds during the win too.
    player->play("candy_fall4", 0);
    // Both requests fall in the same frame, so the second is refused.
    player->play("candy_fall4", 0);
    EXPECT_EQ(played("candy_fall4"), 1u);
}

TEST_F(Sounds, PlayNowLimitsOnlyItsFourBusyKeys) {
    player->playNow("line_blast");
    player->playNow("line_blast");
    player->playNow("wrapped_explosion");
    player->playNow("wrapped_explosion");
    // The button key has no limit in playNow, so two requests in one frame both play.
    player->playNow("button");
    player->playNow("button");
    EXPECT_EQ(played("line_blast"), 1u);
    EXPECT_EQ(played("wrapped_explosion"), 1u);
    EXPECT_EQ(played("button"), 2u);
    frames(19); // 317 ms
    player->playNow("line_blast");
    EXPECT_EQ(played("line_blast"), 2u);
}

TEST_F(Sounds, AMissingClipIsLoggedWithItsFileNotKeptAndTriedAgain) {
    // The table still lists wcc, but the audio device no longer has the clip, so the lookup
    // succeeds and the loading fails.
    audio.forgetClip("wcc");
    LogCapture log;
    player->playNow("wcc");
    EXPECT_TRUE(audio.effects().empty());
    EXPECT_TRUE(log.contains("Audio/wcc.mp3")) << "the failure names the file";
    // A failed load must leave no entry in dClips, or the second request would find it there and
    // not try the file again.
    EXPECT_EQ(player->dClips.count("wcc"), 0u);
    player->playNow("wcc");
    std::size_t failures = 0;
    for (const auto& line : log.lines())
        failures += line.find("Audio/wcc.mp3") != std::string::npos;
    EXPECT_EQ(failures, 2u) << "the second request tried to load it again";
}

TEST_F(Sounds, AKeyMissingFromTheSoundListIsAnErrorAndNothingPlays) {
    LogCapture log;
    player->play("no_such_sound", 0);
    // The limit of playNow does not matter here, because an unknown key has nothing to play on
    // either path.
    player->playNow("no_such_sound");
    EXPECT_TRUE(audio.effects().empty());
    EXPECT_TRUE(log.contains("no_such_sound"));
}

TEST_F(Sounds, DelayedPlaysComeAfterTheirDelayAndThePraiseWordIsShown) {
    std::vector<std::string> praise;
    player->ShowEffectText = [&praise](const std::string& word) { praise.push_back(word); };
    // The longer delay is asked for first, so the recorded order shows that time decides and not
    // the order of the calls.
    player->Delayed_Play("swap", 0.5);
    player->DelayedPlay("Good", 0.3);
    clock.advanceSeconds(0.28);
    EXPECT_TRUE(audio.effects().empty());
    // The clock now stands at about 0.31 s, past the 0.3 s delay but short of 0.5 s.
    clock.advanceSeconds(0.03);
    EXPECT_EQ(audio.effects(), (std::vector<std::string>{"good"}));
    // The word is passed on as it was requested, with its capital, while the recorded clip is
    // "good". The swap sound adds no word.
    EXPECT_EQ(praise, (std::vector<std::string>{"Good"}));
    clock.advanceSeconds(0.2);
    EXPECT_EQ(audio.effects(), (std::vector<std::string>{"good", "swap"}));
}

TEST_F(Sounds, AMovesCascadeLevelChoosesItsPraiseWordSpokenAndShownLater) {
    std::vector<std::string> praise;
    player->ShowEffectText = [&praise](const std::string& word) { praise.push_back(word); };
    struct Case {
        int level;
        const char* word; // "" for none
    };
    // The cases sit on the edges: below 3 nothing is said, 5 and 6 share a word, and 7 and above
    // all give "wonderful".
    for (const Case c : {Case{0, ""}, Case{2, ""}, Case{3, "good"}, Case{4, "great"}, Case{5, "perfect"},
                         Case{6, "perfect"}, Case{7, "wonderful"}, Case{12, "wonderful"}}) {
        SCOPED_TRACE(c.level);
        praise.clear();
        audio.clear();
        player->PlayDoubleSonudLv(c.level);
        // Nothing may show at 0.28 s, and by 0.38 s both the word and its clip must have come.
        clock.advanceSeconds(0.28);
        EXPECT_TRUE(praise.empty());
        clock.advanceSeconds(0.1);
        const std::vector<std::string> expected =
            *c.word ? std::vector<std::string>{c.word} : std::vector<std::string>{};
        EXPECT_EQ(praise, expected);
        EXPECT_EQ(audio.effects(), expected);
    }
}

TEST_F(Sounds, SwitchingSoundOffMutesAndStoresBothSwitches) {
    EXPECT_FALSE(audio.effectsMuted());
    // The default of -1 tells a missing entry from a stored 0. In the store 0 means on and 1 means
    // off, the reverse of the SoundSwitch and MusicSwitch members, where true means on.
    EXPECT_EQ(store->getInt(DbKeys::SoundSwitch, -1), 0) << "the player stores the switches when it is made";
    EXPECT_EQ(store->getInt(DbKeys::MusicSwitch, -1), 0);
    player->SoundOFF();
    EXPECT_TRUE(audio.effectsMuted());
    EXPECT_EQ(store->getInt(DbKeys::SoundSwitch, -1), 1);
    // Switching the effects off leaves the music entry at 0.
    EXPECT_EQ(store->getInt(DbKeys::MusicSwitch, -1), 0);
    player->playNow("button");
    EXPECT_TRUE(audio.effects().empty());
    // The next run starts muted.
    remake();
    EXPECT_TRUE(audio.effectsMuted());
    EXPECT_FALSE(settings->SoundSwitch);
    player->SoundON();
    EXPECT_FALSE(audio.effectsMuted());
    EXPECT_EQ(store->getInt(DbKeys::SoundSwitch, -1), 0);
}

TEST_F(Sounds, TheSwitchesAreReadOncePerRun) {
    // The store is changed behind the back of settings that have already been read, so a second
    // load must keep the old value and only a new object sees the 1.
    store->setInt(DbKeys::MusicSwitch, 1);
    settings->loadSoundSetting();
    EXPECT_TRUE(settings->MusicSwitch) << "already read when the player was made";
    SoundSettings fresh(db);
    fresh.loadSoundSetting();
    EXPECT_FALSE(fresh.MusicSwitch);
    EXPECT_TRUE(fresh.SoundSwitch);
}

TEST_F(Sounds, TheLoadingOverlayMutesAndTheInitialisationFollowsTheSwitch) {
    player->LoadingOFF();
    EXPECT_TRUE(audio.effectsMuted());
    player->Init_Sound();
    EXPECT_FALSE(audio.effectsMuted());
    // This mutes the current run only. The stored switch stays at 0, so the player's own choice is
    // not overwritten.
    settings->mutedForRun = true;
    player->Init_Sound();
    EXPECT_TRUE(audio.effectsMuted());
    EXPECT_EQ(store->getInt(DbKeys::SoundSwitch, -1), 0) << "a muted run stores nothing of it";
}

} // namespace
} // namespace sl::test
