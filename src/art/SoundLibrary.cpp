/*
 * Builds the game's sound clips by arithmetic, as short recipes that mix tones, bells and noise
 * into a float buffer. A request has its folder and extension stripped, is looked up in a table
 * built on first use, and gets a silent buffer of the recipe's length, which the recipe fills
 * before it is finished into a clip. Small helpers add single layers, family helpers combine those
 * into pops, cracks or sung vowels, and recipes place them in time. Times are in seconds; notes
 * are MIDI numbers until hz() converts them. Clips are not cached, so each request repeats the
 * whole work.
 */
#include "art/SoundLibrary.h"

#include "art/Synth.h"
#include "art/Vec2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sl::art {

namespace {

using Buffer = std::vector<float>;
using Tone = Synth::Tone;
using Noise = Synth::Noise;
using Env = Synth::Envelope;
using Wave = Synth::Wave;

float hz(float midi) {
    return Synth::midiToHz(midi);
}

// --- Layers ---------------------------------------------------------------------------------------
// Every sound is a few layers laid over one another: tones, bells and filtered noise.

struct Vibrato {
    float rate = 0.0f;  // Hz
    float depth = 0.0f; // in semitones
};

// The noise's one-pole filters: low-pass cut-off (0 for none, gliding to `lowPassEnd` over the noise's
// length when that is set) and high-pass cut-off.
struct Band {
    float lowPass = 0.0f;
    float highPass = 0.0f;
    float lowPassEnd = 0.0f;
};

// One tone from `freq`, gliding to `freqEnd` unless that is 0.
void tone(Buffer& b, float at, float length, float freq, float freqEnd, Wave wave, Env env, float gain,
          Vibrato vibrato = {}) {
    Synth::add(b, Tone{.start = at,
                       .length = length,
                       .freq = freq,
                       .freqEnd = freqEnd,
                       .wave = wave,
                       .env = env,
                       .gain = gain,
                       .vibratoRate = vibrato.rate,
                       .vibratoDepth = vibrato.depth});
}

void noise(Buffer& b, float at, float length, Env env, float gain, Band band, std::uint32_t seed) {
    Synth::add(b, Noise{.start = at,
                        .length = length,
                        .env = env,
                        .gain = gain,
                        .lowPass = band.lowPass,
                        .highPass = band.highPass,
                        .lowPassEnd = band.lowPassEnd,
                        .seed = seed});
}

// A struck sine with quieter partials at the given frequency ratios.
void bell(Buffer& b, float at, float length, float freq, Env env, float gain,
          const std::vector<float>& partials) {
    Synth::addBell(
        b, Tone{.start = at, .length = length, .freq = freq, .wave = Wave::Sine, .env = env, .gain = gain},
        partials);
}

// --- Families of sounds ---------------------------------------------------------------------------

// A candy pop: a quick downward chirp with a click on top.
void pop(Buffer& b, float at, float freq, float gain = 0.6f) {
    // The pitch falls from 1.8 times freq to freq itself, so the button's 700 Hz pop starts at
    // 1260 Hz; the quieter triangle layer makes the same fall an octave higher.
    tone(b, at, 0.12f, freq * 1.8f, freq, Wave::Sine, {0.002f, 0.04f}, gain);
    tone(b, at, 0.08f, freq * 3.6f, freq * 2.0f, Wave::Triangle, {0.001f, 0.02f}, gain * 0.3f);
    // Seeding from the pitch gives pops of different notes different clicks, while the same note
    // repeats its own; freq must not be negative for this cast.
    noise(b, at, 0.015f, {0.0005f, 0.004f}, gain * 0.4f, {.highPass = 2000.0f},
          static_cast<std::uint32_t>(freq));
}

void chime(Buffer& b, float at, float freq, float length, float gain = 0.4f) {
    // The envelope scales with the length, so a long chime also rings longer: 0.5 s gives 0.175 s
    // here. The partials at 2 and 3 are harmonics and the one at 4.2 is slightly off, which adds a
    // bell-like edge.
    bell(b, at, length, freq, {0.003f, length * 0.35f}, gain, {2.0f, 3.0f, 4.2f});
}

void clank(Buffer& b, float at, float freq, float gain = 0.4f) {
    // None of these ratios is a whole number, which makes the strike sound like metal rather than
    // a clear note.
    bell(b, at, 0.35f, freq, {0.001f, 0.08f}, gain, {2.76f, 5.4f, 8.93f});
    noise(b, at, 0.03f, {0.0005f, 0.008f}, gain * 0.5f, {.highPass = 3000.0f}, 7);
}

void whoosh(Buffer& b, float at, float length, float from, float to, float gain = 0.5f,
            std::uint32_t seed = 3) {
    // Three envelope values are shares of the length that add up to all of it, so the swell fits
    // the whoosh whatever its duration. The moving low-pass cut-off gives the direction: rising
    // opens the sound, falling closes it.
    noise(b, at, length, {length * 0.4f, length * 0.3f, 0.0f, length * 0.3f}, gain,
          {.lowPass = from, .highPass = 120.0f, .lowPassEnd = to}, seed);
}

void zap(Buffer& b, float at, float length, float from, float to, float gain = 0.35f) {
    tone(b, at, length, from, to, Wave::Saw, {0.002f, length * 0.5f}, gain);
    // Running 1 % sharp of the saw makes the two layers beat against each other, about 4 times a
    // second at 400 Hz, which roughens the sound.
    tone(b, at, length, from * 1.01f, to * 1.01f, Wave::Square, {0.002f, length * 0.4f}, gain * 0.4f);
}

void thud(Buffer& b, float at, float freq, float gain = 0.7f, float length = 0.25f) {
    // The drop from 2.5 times freq gives the hit its punch: the 70 Hz explosion starts at 175 Hz.
    // The noise lasts half as long and stays dull under its 900 Hz cut-off.
    tone(b, at, length, freq * 2.5f, freq, Wave::Sine, {0.001f, length * 0.3f}, gain);
    noise(b, at, length * 0.5f, {0.001f, length * 0.12f}, gain * 0.5f, {.lowPass = 900.0f}, 11);
}

void crack(Buffer& b, float at, float gain, std::uint32_t seed, float lowPass = 6000.0f) {
    for (int k = 0; k < 4; ++k) {
        // The seed also sets the spacing of the four snaps: 18, 23.4 or 28.8 ms for a remainder of
        // 0, 1 or 2, so changing a seed alters the rhythm as well as the grain.
        float t = at + static_cast<float>(k) * 0.018f * (1.0f + static_cast<float>(seed % 3) * 0.3f);
        // Each snap is weaker than the last, down to 0.46 of the gain, and has its own seed, so
        // one crack uses the four seeds from seed to seed + 3.
        noise(b, t, 0.03f, {0.0005f, 0.008f}, gain * (1.0f - 0.18f * static_cast<float>(k)),
              {.lowPass = lowPass, .highPass = 700.0f}, seed + static_cast<std::uint32_t>(k));
    }
}

void boing(Buffer& b, float at, float f0, float f1, float length, float gain = 0.5f) {
    tone(b, at, length, f0, f1, Wave::Triangle, {0.004f, length * 0.5f}, gain, {18.0f, 0.8f});
}

// Square-wave beeps of the counters and the shop till.
void beep(Buffer& b, float at, float length, float note, Env env) {
    tone(b, at, length, hz(note), 0.0f, Wave::Square, env, 0.3f);
}

// A wheel's pointer clicking past its pegs until `until`: `gap` apart at first, each gap `factor` times
// the one before but never below `minGap`.
void ticks(Buffer& b, float until, float gap, float factor, float minGap, std::uint32_t seed) {
    // The time advances by the old gap before the gap is changed, so the first interval is the one
    // passed in. A factor below 1 needs a minGap above 0: starting at 0.14 with 0.85, the gaps
    // would add up to only about 0.93, and a limit of 0.95 would never be reached.
    for (float t = 0.0f; t < until; t += gap, gap = std::max(minGap, gap * factor)) {
        noise(b, t, 0.012f, {0.0005f, 0.004f}, 0.6f, {.lowPass = 5000.0f, .highPass = 1500.0f}, seed);
    }
}

void arpeggio(Buffer& b, float at, float root, std::initializer_list<float> steps, float spacing,
              float length, float gain = 0.35f) {
    float t = at;
    // Steps are semitones above the root. In the recipes here the spacing is shorter than the
    // length, so the notes ring into one another; the phrase ends at at + (count - 1) * spacing +
    // length, which for the reward's four notes is 0.66 of its 0.7 s.
    for (float s : steps) {
        chime(b, t, hz(root + s), length, gain);
        t += spacing;
    }
}

// A sung vowel: harmonics of the note shaped by two formant peaks (like "ooh" or "ah").
void sing(Buffer& b, float at, float length, float note, float f1, float f2, float gain = 0.3f) {
    float f0 = hz(note);
    // Only harmonics below 4500 Hz are added, so low notes cost more tones: note 67 (392 Hz) takes
    // 11 and note 84 (1047 Hz) takes 4. The note's frequency must be above 0 or the loop would not
    // end.
    for (int k = 1; f0 * static_cast<float>(k) < 4500.0f; ++k) {
        float fk = f0 * static_cast<float>(k);
        // Two bell curves weigh each harmonic by its distance from f1 and f2, and a small floor
        // keeps the rest faintly present. In "good" (392 Hz, peaks at 320 and 800) the first
        // harmonic gets about 0.8, the second 0.62 and the third 0.05.
        float a = std::exp(-std::pow((fk - f1) / 130.0f, 2.0f)) +
                  0.6f * std::exp(-std::pow((fk - f2) / 220.0f, 2.0f)) + 0.05f / static_cast<float>(k);
        tone(b, at, length, fk, 0.0f, Wave::Sine, {0.03f, length, 0.6f, 0.08f}, gain * a, {5.5f, 0.25f});
    }
}

struct Recipe {
    // Only a view, so the text must outlive the table: the literals do, and the combo keys live in
    // comboNames().
    std::string_view key;
    // The buffer is made this long before make() runs, so check this value whenever a layer is
    // moved or stretched.
    float seconds;
    std::function<void(Buffer&)> make;
};

constexpr int kComboLevels = 12;

// Owns the text of the combo keys for the rest of the run, because the recipes hold only views;
// strings made inside the table's loop would be gone once it ended.
const std::array<std::string, kComboLevels>& comboNames() {
    static const std::array<std::string, kComboLevels> names = [] {
        std::array<std::string, kComboLevels> out;
        for (int level = 1; level <= kComboLevels; ++level) {
            out[static_cast<std::size_t>(level - 1)] = "combo_sound" + std::to_string(level);
        }
        return out;
    }();
    return names;
}

// The combo pops climb a major scale, one step per cascade level.
float comboNote(int level) {
    // Seven scale steps make an octave, then the pattern repeats 12 semitones higher: level 1 is
    // 72, level 7 is 83, level 8 is 84 and level 12 is 91. Levels start at 1; 0 would give an
    // index outside the array.
    static const std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    int idx = level - 1;
    return 72.0f + static_cast<float>(major[static_cast<std::size_t>(idx % 7)] + 12 * (idx / 7));
}

// Built once, on the first call, and shared by lookup and listing; the order here is the order
// keys() reports. The comboNames() array is finished during this build, so it is also destroyed
// after the table.
const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> table = [] {
        std::vector<Recipe> r{
            // Interface.
            {"button", 0.12f, [](Buffer& b) { pop(b, 0.0f, 700.0f, 0.5f); }},
            {"reward", 0.7f,
             [](Buffer& b) {
                 arpeggio(b, 0.0f, 84.0f, {0, 4, 7, 12}, 0.07f, 0.45f);
             }},
            {"cheer", 1.2f,
             [](Buffer& b) {
                 whoosh(b, 0.0f, 1.2f, 1500.0f, 3000.0f, 0.25f, 5);
                 for (float n : {60.0f, 64.0f, 67.0f, 72.0f}) {
                     chime(b, 0.1f, hz(n), 1.0f, 0.25f);
                 }
                 arpeggio(b, 0.35f, 84.0f, {0, 4, 7, 12, 16}, 0.06f, 0.6f, 0.2f);
             }},
            {"ui_shop_buy", 0.45f,
             [](Buffer& b) {
                 beep(b, 0.0f, 0.09f, 83.0f, {0.002f, 0.06f});
                 beep(b, 0.08f, 0.35f, 88.0f, {0.002f, 0.15f});
             }},
            {"ui_star", 0.6f,
             [](Buffer& b) {
                 chime(b, 0.0f, hz(91), 0.55f, 0.35f);
                 chime(b, 0.05f, hz(98), 0.45f, 0.2f);
             }},
            {"ui_win", 1.1f,
             [](Buffer& b) {
                 arpeggio(b, 0.0f, 72.0f, {0, 4, 7}, 0.12f, 0.3f, 0.3f);
                 // The chord comes in at 0.36 s, where a fourth note of the run would have been,
                 // so it lands on the beat.
                 for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) {
                     tone(b, 0.36f, 0.7f, hz(n), 0.0f, Wave::Pulse25, {0.01f, 0.4f, 0.3f, 0.2f}, 0.12f,
                          {5.0f, 0.15f});
                 }
             }},
            {"ui_winStar_1", 0.5f, [](Buffer& b) { chime(b, 0.0f, hz(88), 0.5f, 0.4f); }},
            {"ui_winStar_2", 0.5f,
             [](Buffer& b) {
                 chime(b, 0.0f, hz(91), 0.5f, 0.4f);
                 pop(b, 0.0f, hz(79), 0.2f);
             }},
            {"ui_winStar_3", 0.6f,
             [](Buffer& b) {
                 chime(b, 0.0f, hz(96), 0.6f, 0.4f);
                 chime(b, 0.04f, hz(100), 0.5f, 0.2f);
                 pop(b, 0.0f, hz(84), 0.2f);
             }},
            {"ui_lose", 1.0f,
             [](Buffer& b) {
                 float t = 0.0f;
                 // Each note lasts 0.22 s but the next follows after 0.2, which hides the joins.
                 // After these three, t is 0.6 and the last note slides from 64 down to 60 until
                 // the clip ends at 1.0.
                 for (float n : {67.0f, 66.0f, 65.0f}) {
                     tone(b, t, 0.22f, hz(n), 0.0f, Wave::Triangle, {0.01f, 0.2f}, 0.4f);
                     t += 0.2f;
                 }
                 tone(b, t, 0.4f, hz(64), hz(60), Wave::Triangle, {0.01f, 0.3f}, 0.4f, {6.0f, 0.4f});
             }},
            {"ui_infoboard_in", 0.35f, [](Buffer& b) { whoosh(b, 0.0f, 0.35f, 400.0f, 4000.0f, 0.6f, 21); }},
            {"ui_infoboard_out", 0.35f, [](Buffer& b) { whoosh(b, 0.0f, 0.35f, 4000.0f, 400.0f, 0.6f, 22); }},
            {"ui_level_unlock", 0.7f,
             [](Buffer& b) {
                 clank(b, 0.0f, 900.0f, 0.3f);
                 arpeggio(b, 0.12f, 79.0f, {0, 7, 12}, 0.08f, 0.45f, 0.3f);
             }},
            {"ui_reward_7days", 0.9f,
             [](Buffer& b) {
                 arpeggio(b, 0.0f, 77.0f, {0, 4, 7, 11, 12, 16, 19}, 0.06f, 0.5f, 0.25f);
             }},
            {"ui_box2", 0.6f,
             [](Buffer& b) {
                 thud(b, 0.0f, 110.0f, 0.5f, 0.2f);
                 arpeggio(b, 0.12f, 86.0f, {0, 5, 9}, 0.05f, 0.4f, 0.25f);
             }},
            {"fly_in", 0.3f,
             [](Buffer& b) {
                 whoosh(b, 0.0f, 0.3f, 800.0f, 6000.0f, 0.45f, 31);
                 chime(b, 0.22f, hz(93), 0.1f, 0.15f);
             }},
            {"ui_add_5moves", 0.55f,
             [](Buffer& b) {
                 for (int k = 0; k < 5; ++k) {
                     pop(b, static_cast<float>(k) * 0.08f, hz(76.0f + static_cast<float>(k) * 2.0f), 0.35f);
                 }
             }},
            {"ui_add_shill", 0.5f,
             [](Buffer& b) {
                 zap(b, 0.0f, 0.3f, 300.0f, 1600.0f, 0.25f);
                 chime(b, 0.25f, hz(93), 0.25f, 0.2f);
             }},
            {"ui_add_shill_c", 0.6f,
             [](Buffer& b) {
                 for (int k = 0; k < 8; ++k) {
                     chime(b, static_cast<float>(k) * 0.04f, hz(72.0f + static_cast<float>(k) * 2.0f), 0.3f,
                           0.18f);
                 }
             }},
            // The wheel speeds up to its fastest click, and slows down to a stop.
            {"wheel_rot_start", 1.0f, [](Buffer& b) { ticks(b, 0.95f, 0.14f, 0.85f, 0.04f, 41); }},
            {"wheel_rot_end", 1.0f,
             [](Buffer& b) {
                 // The gaps grow by a quarter each time, giving eight clicks with the last at
                 // about 0.6 s, so the closing chime at 0.72 stands clear of them.
                 ticks(b, 0.7f, 0.04f, 1.25f, 0.0f, 42);
                 chime(b, 0.72f, hz(84), 0.28f, 0.35f);
             }},
            // Board.
            {"switch_sound_2", 0.2f,
             [](Buffer& b) {
                 whoosh(b, 0.0f, 0.18f, 1200.0f, 3500.0f, 0.4f, 51);
                 pop(b, 0.02f, 520.0f, 0.2f);
             }},
            {"candy_fall4", 0.12f, [](Buffer& b) { thud(b, 0.0f, 180.0f, 0.5f, 0.1f); }},
            {"candy_shuffle", 0.6f,
             [](Buffer& b) {
                 whoosh(b, 0.0f, 0.6f, 600.0f, 2500.0f, 0.4f, 61);
                 for (int k = 0; k < 6; ++k) {
                     pop(b, 0.05f + static_cast<float>(k) * 0.08f,
                         hz(70.0f + static_cast<float>((k * 5) % 12)), 0.15f);
                 }
             }},
            {"candy_shuffling", 0.5f,
             [](Buffer& b) {
                 for (int k = 0; k < 10; ++k) {
                     noise(b, static_cast<float>(k) * 0.045f, 0.03f, {0.001f, 0.01f}, 0.4f,
                           {.lowPass = 3000.0f, .highPass = 600.0f}, 70U + static_cast<std::uint32_t>(k));
                 }
             }},
            {"good", 0.55f, [](Buffer& b) { sing(b, 0.0f, 0.5f, 67.0f, 320.0f, 800.0f); }},
            {"great", 0.55f, [](Buffer& b) { sing(b, 0.0f, 0.5f, 71.0f, 480.0f, 1900.0f); }},
            {"nice", 0.55f,
             [](Buffer& b) {
                 sing(b, 0.0f, 0.25f, 69.0f, 750.0f, 1200.0f);
                 sing(b, 0.22f, 0.3f, 74.0f, 300.0f, 2200.0f);
             }},
            {"perfect", 0.7f,
             [](Buffer& b) {
                 sing(b, 0.0f, 0.25f, 72.0f, 500.0f, 1500.0f);
                 sing(b, 0.24f, 0.42f, 76.0f, 550.0f, 1800.0f);
             }},
            {"amazing", 0.8f,
             [](Buffer& b) {
                 sing(b, 0.0f, 0.2f, 72.0f, 700.0f, 1200.0f);
                 sing(b, 0.18f, 0.24f, 76.0f, 450.0f, 2000.0f);
                 sing(b, 0.4f, 0.38f, 79.0f, 300.0f, 2300.0f);
             }},
            {"wonderful", 1.0f,
             [](Buffer& b) {
                 sing(b, 0.0f, 0.24f, 72.0f, 350.0f, 700.0f);
                 sing(b, 0.22f, 0.24f, 76.0f, 500.0f, 1400.0f);
                 sing(b, 0.44f, 0.5f, 84.0f, 320.0f, 800.0f);
                 arpeggio(b, 0.44f, 84.0f, {0, 4, 7, 12}, 0.05f, 0.4f, 0.12f);
             }},
            {"striped_created", 0.45f,
             [](Buffer& b) {
                 zap(b, 0.0f, 0.25f, 400.0f, 2000.0f, 0.25f);
                 chime(b, 0.2f, hz(96), 0.25f, 0.2f);
             }},
            {"candy_compose_c", 0.8f,
             [](Buffer& b) {
                 whoosh(b, 0.0f, 0.5f, 300.0f, 5000.0f, 0.35f, 81);
                 arpeggio(b, 0.25f, 79.0f, {0, 4, 7, 11, 14}, 0.05f, 0.45f, 0.2f);
             }},
            {"candy_count", 0.08f,
             [](Buffer& b) {
                 beep(b, 0.0f, 0.07f, 93.0f, {0.001f, 0.03f});
             }},
            {"wcc", 1.3f,
             [](Buffer& b) {
                 // The rush is still sounding when the thud and the darkening noise hit at 0.55 s,
                 // which hides the seam; the run that follows ends with the clip at 1.3 s.
                 whoosh(b, 0.0f, 0.6f, 200.0f, 6000.0f, 0.45f, 91);
                 thud(b, 0.55f, 60.0f, 0.8f, 0.7f);
                 noise(b, 0.55f, 0.7f, {0.002f, 0.25f}, 0.4f, {.lowPass = 3000.0f, .lowPassEnd = 300.0f}, 92);
                 arpeggio(b, 0.6f, 84.0f, {0, 7, 12, 16, 19}, 0.05f, 0.5f, 0.15f);
             }},
            {"line_blast", 0.4f,
             [](Buffer& b) {
                 zap(b, 0.0f, 0.35f, 1800.0f, 200.0f, 0.3f);
                 whoosh(b, 0.0f, 0.3f, 5000.0f, 800.0f, 0.25f, 101);
             }},
            {"striped_cross_1", 0.45f,
             [](Buffer& b) {
                 zap(b, 0.0f, 0.3f, 1600.0f, 250.0f, 0.25f);
                 zap(b, 0.08f, 0.3f, 1200.0f, 180.0f, 0.22f);
             }},
            {"wrapped_explosion", 0.6f,
             [](Buffer& b) {
                 thud(b, 0.0f, 70.0f, 0.8f, 0.5f);
                 noise(b, 0.0f, 0.5f, {0.001f, 0.15f}, 0.5f, {.lowPass = 2500.0f, .lowPassEnd = 400.0f}, 111);
             }},
            {"skill_x", 0.3f,
             [](Buffer& b) {
                 pop(b, 0.0f, 400.0f, 0.4f);
                 pop(b, 0.06f, 600.0f, 0.3f);
                 crack(b, 0.0f, 0.2f, 121);
             }},
            {"skill_c_match", 0.7f,
             [](Buffer& b) {
                 for (int k = 0; k < 10; ++k) {
                     // Since 7 and 12 share no factor, the ten steps give ten different notes
                     // within one octave, scattered without randomness: 84, 91, 86, 93, 88 and so
                     // on.
                     chime(b, static_cast<float>(k) * 0.045f, hz(84.0f + static_cast<float>((k * 7) % 12)),
                           0.2f, 0.15f);
                 }
                 whoosh(b, 0.0f, 0.6f, 2000.0f, 7000.0f, 0.2f, 131);
             }},
            {"skill_c_big", 1.2f,
             [](Buffer& b) {
                 thud(b, 0.0f, 55.0f, 0.8f, 0.9f);
                 noise(b, 0.0f, 1.0f, {0.002f, 0.35f}, 0.45f, {.lowPass = 4000.0f, .lowPassEnd = 250.0f},
                       141);
                 for (int k = 0; k < 12; ++k) {
                     chime(b, 0.1f + static_cast<float>(k) * 0.05f,
                           hz(79.0f + static_cast<float>((k * 5) % 24)), 0.3f, 0.12f);
                 }
             }},
            {"colorbomb_idle", 0.6f,
             [](Buffer& b) {
                 for (float n : {84.0f, 88.0f, 91.0f}) {
                     tone(b, 0.0f, 0.6f, hz(n), 0.0f, Wave::Sine, {0.15f, 0.3f, 0.5f, 0.2f}, 0.15f,
                          {7.0f, 0.3f});
                 }
             }},
            {"item_spoon", 0.4f,
             [](Buffer& b) {
                 clank(b, 0.0f, 1400.0f, 0.35f);
                 pop(b, 0.1f, 500.0f, 0.3f);
             }},
            {"item_straw", 0.45f,
             [](Buffer& b) {
                 for (int k = 0; k < 4; ++k) {
                     boing(b, static_cast<float>(k) * 0.08f, 300.0f + static_cast<float>(k) * 60.0f,
                           700.0f + static_cast<float>(k) * 90.0f, 0.09f, 0.3f);
                 }
             }},
            {"item_spray", 0.5f,
             [](Buffer& b) {
                 noise(b, 0.0f, 0.5f, {0.02f, 0.25f}, 0.5f, {.highPass = 3500.0f}, 151);
             }},
            {"flea_jump_to_candy", 0.3f,
             [](Buffer& b) {
                 boing(b, 0.0f, 300.0f, 900.0f, 0.14f);
                 // Picks up at 900 Hz and 0.14 s, where the upward slide stopped, so the two read
                 // as one leap and landing.
                 boing(b, 0.14f, 900.0f, 350.0f, 0.14f, 0.4f);
             }},
            {"flea_jump_to_remove", 0.35f,
             [](Buffer& b) {
                 boing(b, 0.0f, 1200.0f, 1800.0f, 0.1f, 0.35f);
                 pop(b, 0.1f, 350.0f, 0.5f);
             }},
            {"flea_jump_to_break", 0.3f,
             [](Buffer& b) {
                 crack(b, 0.0f, 0.4f, 161, 4000.0f);
                 boing(b, 0.02f, 600.0f, 200.0f, 0.2f, 0.3f);
             }},
            {"obstacle_woodbox", 0.3f,
             [](Buffer& b) {
                 tone(b, 0.0f, 0.2f, 240.0f, 200.0f, Wave::Triangle, {0.001f, 0.05f}, 0.5f);
                 noise(b, 0.0f, 0.08f, {0.001f, 0.02f}, 0.5f, {.lowPass = 1800.0f, .highPass = 200.0f}, 171);
             }},
            {"Candy_launcher_1", 0.5f,
             [](Buffer& b) {
                 tone(b, 0.0f, 0.45f, 200.0f, 900.0f, Wave::Pulse25, {0.05f, 0.4f, 0.5f, 0.05f}, 0.25f,
                      {20.0f, 0.5f});
             }},
            {"Candy_launcher_2", 0.3f,
             [](Buffer& b) {
                 zap(b, 0.0f, 0.22f, 1400.0f, 500.0f, 0.25f);
                 whoosh(b, 0.0f, 0.25f, 3000.0f, 800.0f, 0.25f, 181);
             }},
            {"circle_candy_grow", 0.35f,
             [](Buffer& b) {
                 tone(b, 0.0f, 0.3f, 400.0f, 1200.0f, Wave::Sine, {0.01f, 0.15f}, 0.4f, {25.0f, 0.6f});
             }},
            {"item_wobble_jelly", 0.45f,
             [](Buffer& b) {
                 // The end frequency of 0 means no glide, so all the movement comes from the
                 // vibrato: two semitones, nine times a second.
                 tone(b, 0.0f, 0.45f, 150.0f, 0.0f, Wave::Sine, {0.01f, 0.2f}, 0.6f, {9.0f, 2.0f});
             }},
            {"cake_1", 0.5f,
             [](Buffer& b) {
                 thud(b, 0.0f, 140.0f, 0.4f, 0.15f);
                 chime(b, 0.08f, hz(86), 0.35f, 0.3f);
             }},
            {"candy_remove", 0.15f, [](Buffer& b) { pop(b, 0.0f, 620.0f, 0.55f); }},
            {"chocolate_break", 0.35f,
             [](Buffer& b) {
                 crack(b, 0.0f, 0.5f, 191, 5000.0f);
                 thud(b, 0.0f, 120.0f, 0.3f, 0.15f);
             }},
            {"chain_break", 0.45f,
             [](Buffer& b) {
                 clank(b, 0.0f, 700.0f, 0.35f);
                 clank(b, 0.07f, 980.0f, 0.25f);
             }},
            {"pie_slice", 0.3f,
             [](Buffer& b) {
                 // The low-pass falls from 1200 to 400 Hz over a fixed 300 Hz high-pass, so the
                 // noise narrows to a thin band as it fades.
                 noise(b, 0.0f, 0.2f, {0.01f, 0.08f}, 0.45f,
                       {.lowPass = 1200.0f, .highPass = 300.0f, .lowPassEnd = 400.0f}, 201);
                 thud(b, 0.05f, 200.0f, 0.3f, 0.12f);
             }},
            {"candybar_collect", 0.5f,
             [](Buffer& b) {
                 crack(b, 0.0f, 0.2f, 211, 8000.0f);
                 chime(b, 0.1f, hz(88), 0.35f, 0.3f);
                 chime(b, 0.16f, hz(93), 0.3f, 0.2f);
             }},
            {"padlock_break", 0.5f,
             [](Buffer& b) {
                 noise(b, 0.0f, 0.02f, {0.0005f, 0.006f}, 0.6f, {.highPass = 2500.0f}, 231);
                 clank(b, 0.06f, 820.0f, 0.4f);
             }},
            {"fence_break", 0.35f,
             [](Buffer& b) {
                 crack(b, 0.0f, 0.45f, 241, 3000.0f);
                 tone(b, 0.0f, 0.12f, 320.0f, 180.0f, Wave::Triangle, {0.001f, 0.04f}, 0.4f);
             }},
            {"jam_splat", 0.3f,
             [](Buffer& b) {
                 noise(b, 0.0f, 0.25f, {0.002f, 0.07f}, 0.6f, {.lowPass = 900.0f, .lowPassEnd = 250.0f}, 251);
                 tone(b, 0.0f, 0.15f, 300.0f, 90.0f, Wave::Sine, {0.002f, 0.05f}, 0.4f);
             }},
            {"cookie_break", 0.35f,
             [](Buffer& b) {
                 crack(b, 0.0f, 0.45f, 261, 2500.0f);
                 crack(b, 0.07f, 0.3f, 271, 1800.0f);
             }},
        };
        for (int level = 1; level <= kComboLevels; ++level) {
            float note = comboNote(level);
            // note and level are captured by value because the function runs after the loop has
            // ended. The chime sits an octave above the pop, and its gain rises from 0.13 at level
            // 1 to 0.24 at level 12.
            r.push_back({comboNames()[static_cast<std::size_t>(level - 1)], 0.3f, [note, level](Buffer& b) {
                             pop(b, 0.0f, hz(note), 0.5f);
                             chime(b, 0.02f, hz(note + 12.0f), 0.22f,
                                   0.12f + 0.01f * static_cast<float>(level));
                         }});
        }
        return r;
    }();
    return table;
}

// Reduces a resource path to the table's key, so "Audio/button.mp3" and "button" mean the same;
// the result is a view into the caller's text.
std::string_view normalise(std::string_view key) {
    constexpr std::string_view folder = "Audio/", extension = ".mp3";
    if (key.substr(0, folder.size()) == folder) {
        key.remove_prefix(folder.size());
    }
    // The size test comes first because the subtraction would wrap round for a shorter key; a key
    // that is just the extension is left as it is.
    if (key.size() > extension.size() && key.substr(key.size() - extension.size()) == extension) {
        key.remove_suffix(extension.size());
    }
    return key;
}

} // namespace

// Lists the bare keys in table order, combos last. The span and its views stay valid because the
// list, the recipes and the combo names are all static.
std::span<const std::string_view> SoundLibrary::keys() {
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> out;
        for (const Recipe& r : recipes()) {
            out.push_back(r.key);
        }
        return out;
    }();
    return list;
}

bool SoundLibrary::has(std::string_view key) {
    key = normalise(key);
    // Compares the same stripped key as synthesize(), so the two agree on which sounds exist.
    return std::ranges::any_of(recipes(), [key](const Recipe& r) { return r.key == key; });
}

std::optional<Sound> SoundLibrary::synthesize(std::string_view key) {
    key = normalise(key);
    for (const Recipe& r : recipes()) {
        if (r.key == key) {
            // Silence of the full length comes first, since the recipes only lay sounds into it;
            // finish() then turns the mixed floats into the returned 16-bit clip.
            Buffer buffer = Synth::silence(r.seconds);
            r.make(buffer);
            return Synth::finish(buffer);
        }
    }
    return std::nullopt;
}

std::optional<Sound> synthesizeSound(std::string_view key) {
    return SoundLibrary::synthesize(key);
}

} // namespace sl::art
