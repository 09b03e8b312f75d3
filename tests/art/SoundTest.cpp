/*
 * Checks the generated sound effects and music by measuring their samples rather than comparing
 * them with stored recordings. The sound tests take their keys from the Audio table, the library's
 * own key list or short literal lists, and judge length, loudness, end points and uniqueness. The
 * music tests share composed tracks through a static cache, so a track is built when a test first
 * asks for it, whichever test that is. Equality between two results is judged by a hash of their
 * samples.
 */
#include "DataTable.h"
#include "art/MusicComposer.h"
#include "art/SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

namespace sl::art {
namespace {

// Mixes in samples one by one, so their order counts; sample rate and channel count are not part
// of the hash. The cast to 16 unsigned bits keeps a negative sample from sign-extending: -1 enters
// as 0xFFFF and leaves the upper 48 bits alone.
std::uint64_t hashOf(const Sound& sound) {
    std::uint64_t h = 1469598103934665603ULL;
    for (std::int16_t s : sound.samples) {
        h ^= static_cast<std::uint16_t>(s);
        h *= 1099511628211ULL;
    }
    return h;
}

int peak(const Sound& sound) {
    int p = 0;
    for (std::int16_t s : sound.samples) {
        // Widening before abs lets -32768 give 32768, which 16 bits cannot hold.
        p = std::max(p, std::abs(static_cast<int>(s)));
    }
    return p;
}

TEST(Sounds, EveryAudioKeyHasASoundAndItsClipNameToo) {
    test::DataTable audio = test::DataTable::load("Audio");
    ASSERT_TRUE(audio.loaded());
    std::vector<std::string> missing;
    for (const auto& key : audio.keys()) {
        // Misses are collected so that one failure reports their number and the first key.
        if (!synthesizeSound(key)) {
            missing.push_back(key);
        }
        // The player loads "Audio/" + the clip name without ".mp3".
        EXPECT_TRUE(synthesizeSound("Audio/" + audio.value(key, "name"))) << key;
    }
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " keys without a sound, first: " << (missing.empty() ? "" : missing[0]);
    std::set<std::string> table(audio.keys().begin(), audio.keys().end());
    // The reverse direction: a sound whose key has no table row fails too.
    for (std::string_view key : SoundLibrary::keys()) {
        EXPECT_TRUE(table.count(std::string(key))) << key << " has a sound but no row in the Audio table";
    }
}

TEST(Sounds, ShortAudibleDistinctAndClickFree) {
    std::unordered_map<std::uint64_t, std::string> seen;
    int longOnes = 0;
    for (std::string_view key : SoundLibrary::keys()) {
        auto sound = synthesizeSound(key);
        ASSERT_TRUE(sound) << key;
        EXPECT_EQ(sound->sampleRate, 44100) << key;
        EXPECT_EQ(sound->channels, 1) << key;
        EXPECT_GT(sound->seconds(), 0.05) << key;
        EXPECT_LT(sound->seconds(), 1.5) << key;
        longOnes += sound->seconds() > 0.6 ? 1 : 0;
        EXPECT_GT(peak(*sound), 32767 / 2) << key << " is too quiet";
        // Starts and ends at silence: no click when it starts or is cut off at its end.
        EXPECT_LT(std::abs(sound->samples.front()), 200) << key;
        EXPECT_LT(std::abs(sound->samples.back()), 200) << key;
        // On a duplicate hash emplace inserts nothing and returns the earlier entry, which lets
        // the message name both keys.
        auto [it, fresh] = seen.emplace(hashOf(*sound), std::string(key));
        EXPECT_TRUE(fresh) << key << " sounds exactly like " << it->second;
    }
    // At most one sound in five may exceed 0.6 s: with 12 keys, two pass (10 <= 12) and three fail
    // (15 > 12).
    EXPECT_LE(longOnes * 5, static_cast<int>(SoundLibrary::keys().size()))
        << "most sounds should be under 0.6 s";
}

TEST(Sounds, UnknownKeysHaveNoSound) {
    for (const char* key : {"", "combo_sound0", "combo_sound13", "Button", "Audio/", ".mp3", "button.wav"}) {
        EXPECT_FALSE(synthesizeSound(key)) << key;
    }
}

TEST(Sounds, SynthesisIsRepeatable) {
    for (const char* key : {"wcc", "combo_sound7", "amazing", "cookie_break"}) {
        EXPECT_EQ(hashOf(*synthesizeSound(key)), hashOf(*synthesizeSound(key))) << key;
    }
}

// Each track composed once for all the music tests (composing takes a while in unoptimised builds).
const std::optional<Sound>& track(int index) {
    // References handed out stay valid as more tracks are added, because inserting into a std::map
    // does not move its entries. An empty result is cached as well.
    static std::map<int, std::optional<Sound>> made;
    auto it = made.find(index);
    if (it == made.end()) {
        it = made.emplace(index, synthesizeMusic(index)).first;
    }
    return it->second;
}

// One channel of an interleaved track.
std::vector<int> channel(const Sound& sound, int c) {
    std::vector<int> out;
    // In stereo, channel 1 reads samples 1, 3, 5 and so on. The channel count must be above zero,
    // or the index would not advance.
    for (std::size_t i = static_cast<std::size_t>(c); i < sound.samples.size();
         i += static_cast<std::size_t>(sound.channels)) {
        out.push_back(sound.samples[i]);
    }
    return out;
}

TEST(Music, SevenTracksByIndexAndNoneForSix) {
    for (int index : {-1, 6, 8, 100}) {
        EXPECT_FALSE(synthesizeMusic(index)) << index;
    }
    std::set<std::uint64_t> seen;
    for (int index : {0, 1, 2, 3, 4, 5, 7}) {
        const auto& music = track(index);
        ASSERT_TRUE(music) << index;
        EXPECT_EQ(music->sampleRate, 44100);
        EXPECT_EQ(music->channels, 2);
        EXPECT_GE(music->seconds(), 10.0) << index;
        EXPECT_LE(music->seconds(), 20.5) << index;
        EXPECT_TRUE(seen.insert(hashOf(*music)).second) << "track " << index << " repeats another";
        // Audible all the way through: no silent stretch of a second or more.
        std::vector<int> left = channel(*music, 0);
        // Back-to-back windows of 44100 samples, one second each at the rate checked above. A
        // shorter remainder is not measured: 10.5 s gives ten windows.
        for (std::size_t start = 0; start + 44100 <= left.size(); start += 44100) {
            double energy = 0.0;
            for (std::size_t i = start; i < start + 44100; ++i) {
                energy += static_cast<double>(left[i]) * left[i];
            }
            EXPECT_GT(std::sqrt(energy / 44100.0), 300.0) << "track " << index << " second " << start / 44100;
        }
    }
}

TEST(Music, TracksLoopWithoutAClick) {
    for (int index : {0, 1, 2, 3, 4, 5, 7}) {
        const auto& music = track(index);
        ASSERT_TRUE(music);
        for (int c = 0; c < 2; ++c) {
            std::vector<int> s = channel(*music, c);
            std::vector<int> steps;
            for (std::size_t i = 1; i < s.size(); ++i) {
                steps.push_back(std::abs(s[i] - s[i - 1]));
            }
            // Puts the 99th-percentile step at its sorted position, index 990 of 1000, without a
            // full sort. Using it instead of the maximum keeps a few sharp attacks from loosening
            // the limit.
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100),
                             steps.end());
            int typical = steps[steps.size() * 99 / 100];
            int jump = std::abs(s.front() - s.back());
            // The step from the last sample back to the first is no bigger than the music's own steps.
            EXPECT_LE(jump, std::max(typical, 64)) << "track " << index << " channel " << c;
        }
    }
}

TEST(Music, CompositionIsRepeatable) {
    // Calls the composer directly, since track() would return the same cached object twice.
    EXPECT_EQ(hashOf(*synthesizeMusic(3)), hashOf(*synthesizeMusic(3)));
}

TEST(Music, TracksAreKnownWithoutComposingAndAStoppedCompositionGivesNothing) {
    for (int index : {0, 1, 2, 3, 4, 5, 7})
        EXPECT_TRUE(MusicComposer::has(index)) << index;
    for (int index : {-1, 6, 8})
        EXPECT_FALSE(MusicComposer::has(index)) << index;
    std::stop_source stop;
    // Stopped before the call, and track 1 is a known index, so an empty result here comes from
    // the stop.
    stop.request_stop();
    EXPECT_FALSE(synthesizeMusic(1, stop.get_token()));
}

} // namespace
} // namespace sl::art
