#include "art/MusicComposer.h"

#include "art/Rng.h"
#include "art/Synth.h"
#include "art/Vec2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sl::art {

namespace {

using Wave = Synth::Wave;

struct Style {
    float bpm;
    int root; // MIDI note of the key's tonic (octave 4)
    bool minor;
    std::array<int, 4> chords; // scale degrees 0..6 of the four chords, one per bar, repeated
    int bars;                  // 4 or 8
    Wave lead;
    Wave pad;
    float swing; // 0 straight, up to 0.3 shuffled eighths
    bool drums;
    float drive; // drum and bass energy 0..1
    std::uint32_t seed;
};

// Track 6 is unused.
const std::array<Style, MusicComposer::kTracks> kStyles{{
    {120.0f, 60, false, {0, 4, 5, 3}, 8, Wave::Pulse25, Wave::Saw, 0.0f, true, 0.7f, 11}, // 0 level A: C
                                                                                          // major, I V vi IV
    {100.0f, 65, false, {0, 5, 3, 4}, 8, Wave::Triangle, Wave::Sine, 0.15f, true, 0.35f, 12}, // 1 map: F
                                                                                              // major, I vi
                                                                                              // IV V
    {128.0f, 67, false, {0, 3, 4, 0}, 8, Wave::Square, Wave::Saw, 0.0f, true, 0.9f, 13}, // 2 win: G major, I
                                                                                         // IV V I
    {132.0f, 57, true, {0, 5, 6, 0}, 8, Wave::Saw, Wave::Saw, 0.0f, true, 1.0f, 14}, // 3 boss: A minor, i VI
                                                                                     // VII i
    {80.0f, 62, true, {0, 3, 6, 2}, 4, Wave::Triangle, Wave::Sine, 0.0f, false, 0.2f, 15}, // 4 lose: D minor,
                                                                                           // i iv VII III
    {116.0f, 62, false, {0, 2, 3, 4}, 8, Wave::Triangle, Wave::Saw, 0.2f, true, 0.6f, 16}, // 5 level B: D
                                                                                           // major, I iii IV
                                                                                           // V
    {0.0f, 0, false, {0, 0, 0, 0}, 0, Wave::Sine, Wave::Sine, 0.0f, false, 0.0f, 0},       // 6 unused
    {96.0f, 63, false, {0, 3, 5, 4}, 8, Wave::Sine, Wave::Sine, 0.1f, false, 0.3f, 17}, // 7 title: Eb major,
                                                                                        // I IV vi V
}};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// A loop being written: two channels whose writes wrap round past the end.
class Loop {
  public:
    explicit Loop(std::size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}

    void tone(const Synth::Tone& tone) {
        // Render into a scratch buffer as long as the note, then wrap it into the loop.
        std::vector<float> scratch = Synth::silence(tone.length + 0.01f);
        Synth::Tone local = tone;
        local.start = 0.0f;
        Synth::add(scratch, local);
        mix(scratch, tone.start, tone.pan);
    }
    void noise(const Synth::Noise& noise, float pan) {
        std::vector<float> scratch = Synth::silence(noise.length + 0.01f);
        Synth::Noise local = noise;
        local.start = 0.0f;
        Synth::add(scratch, local);
        mix(scratch, noise.start, pan);
    }
    Sound finish() { return Synth::finishStereo(left_, right_, 0.7f); }

  private:
    void mix(const std::vector<float>& scratch, float start, float pan) {
        const std::size_t n = left_.size();
        auto first = static_cast<std::size_t>(std::lround(start * static_cast<float>(Synth::kRate)));
        float l = std::sqrt(0.5f * (1.0f - pan)), r = std::sqrt(0.5f * (1.0f + pan));
        for (std::size_t i = 0; i < scratch.size(); ++i) {
            std::size_t at = (first + i) % n;
            left_[at] += scratch[i] * l;
            right_[at] += scratch[i] * r;
        }
    }

    std::vector<float> left_;
    std::vector<float> right_;
};

int scaleNote(const Style& s, int degree) {
    const auto& scale = s.minor ? kMinor : kMajor;
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int idx = degree - octave * 7;
    return s.root + scale[static_cast<std::size_t>(idx)] + 12 * octave;
}

std::optional<Sound> compose(const Style& s, const std::stop_token& stop) {
    const float beat = 60.0f / s.bpm;
    const float bar = beat * 4.0f;
    const auto frames = static_cast<std::size_t>(
        std::lround(bar * static_cast<float>(s.bars) * static_cast<float>(Synth::kRate)));
    Loop loop(frames);
    Rng rng(s.seed);
    // The melody's rhythm: one pattern for odd bars, one for even bars; "1" starts a note.
    const std::array<std::array<int, 8>, 2> rhythm{{{1, 0, 1, 1, 1, 0, 1, 0}, {1, 1, 0, 1, 1, 0, 0, 0}}};
    int melodyDegree = 4;
    for (int b = 0; b < s.bars; ++b) {
        if (stop.stop_requested())
            return std::nullopt;
        float t0 = static_cast<float>(b) * bar;
        int chord = s.chords[static_cast<std::size_t>(b % 4)];
        // Pad: the chord's three notes, held for the bar.
        for (int k = 0; k < 3; ++k) {
            int note = scaleNote(s, chord + 2 * k);
            loop.tone({.start = t0,
                       .length = bar * 1.05f,
                       .freq = Synth::midiToHz(static_cast<float>(note)),
                       .wave = s.pad,
                       .env = {0.12f, 1.2f, 0.55f, 0.3f},
                       .gain = 0.07f,
                       .vibratoRate = 4.5f,
                       .vibratoDepth = 0.06f,
                       .pan = static_cast<float>(k - 1) * 0.5f});
        }
        // Bass: root on the beats, the fifth on the off-beat when driven.
        for (int q = 0; q < 4; ++q) {
            int note = scaleNote(s, chord) - 24 + ((q == 2 && s.drive > 0.5f) ? 7 : 0);
            loop.tone({.start = t0 + static_cast<float>(q) * beat,
                       .length = beat * 0.9f,
                       .freq = Synth::midiToHz(static_cast<float>(note)),
                       .wave = Wave::Triangle,
                       .env = {0.005f, beat * 0.5f},
                       .gain = 0.22f + 0.08f * s.drive});
        }
        // Arpeggio of chord notes in eighths, an octave up, quietly.
        for (int e = 0; e < 8; ++e) {
            int note = scaleNote(s, chord + 2 * (e % 3)) + 12;
            float swing = (e % 2 == 1) ? s.swing * beat * 0.5f : 0.0f;
            loop.tone({.start = t0 + static_cast<float>(e) * beat * 0.5f + swing,
                       .length = beat * 0.45f,
                       .freq = Synth::midiToHz(static_cast<float>(note)),
                       .wave = Wave::Sine,
                       .env = {0.003f, beat * 0.2f},
                       .gain = 0.05f,
                       .pan = (e % 2 == 0) ? -0.3f : 0.3f});
        }
        // Melody: steps near the last note, landing on chord notes on strong beats; the last bar
        // comes home to the tonic so the loop resolves before it starts again.
        const auto& pattern = rhythm[static_cast<std::size_t>(b % 2)];
        for (int e = 0; e < 8; ++e) {
            if (pattern[static_cast<std::size_t>(e)] == 0) {
                continue;
            }
            bool lastBar = b == s.bars - 1;
            if (lastBar && e >= 4) {
                if (e == 4) {
                    melodyDegree = 7;
                    float start = t0 + beat * 2.0f;
                    loop.tone({.start = start,
                               .length = beat * 1.9f,
                               .freq = Synth::midiToHz(static_cast<float>(scaleNote(s, melodyDegree) + 12)),
                               .wave = s.lead,
                               .env = {0.01f, beat * 1.2f, 0.3f, 0.15f},
                               .gain = 0.12f,
                               .vibratoRate = 5.0f,
                               .vibratoDepth = 0.15f,
                               .pan = 0.1f});
                }
                continue;
            }
            int step = static_cast<int>(rng.next() * 5.0f) - 2;
            melodyDegree = std::clamp(melodyDegree + step, 0, 11);
            if (e % 4 == 0) {
                // Strong beats snap to the nearest chord note.
                int best = melodyDegree, bestDist = 99;
                for (int k = -1; k < 5; ++k) {
                    int d = chord + 2 * k;
                    if (std::abs(d - melodyDegree) < bestDist && d >= 0 && d <= 11) {
                        best = d;
                        bestDist = std::abs(d - melodyDegree);
                    }
                }
                melodyDegree = best;
            }
            float swing = (e % 2 == 1) ? s.swing * beat * 0.5f : 0.0f;
            float length = beat * (pattern[static_cast<std::size_t>((e + 1) % 8)] == 0 ? 0.95f : 0.48f);
            loop.tone({.start = t0 + static_cast<float>(e) * beat * 0.5f + swing,
                       .length = length,
                       .freq = Synth::midiToHz(static_cast<float>(scaleNote(s, melodyDegree) + 12)),
                       .wave = s.lead,
                       .env = {0.008f, beat * 0.5f, 0.25f, 0.06f},
                       .gain = 0.11f,
                       .vibratoRate = 5.0f,
                       .vibratoDepth = 0.1f,
                       .pan = 0.1f});
        }
        // Drums: kick on 1 and 3, snare on 2 and 4, hats on the eighths.
        if (s.drums) {
            for (int q = 0; q < 4; ++q) {
                float tq = t0 + static_cast<float>(q) * beat;
                if (q % 2 == 0) {
                    loop.tone({.start = tq,
                               .length = 0.25f,
                               .freq = 130.0f,
                               .freqEnd = 45.0f,
                               .wave = Wave::Sine,
                               .env = {0.002f, 0.08f},
                               .gain = 0.35f * s.drive + 0.1f});
                } else {
                    loop.noise({.start = tq,
                                .length = 0.18f,
                                .env = {0.001f, 0.05f},
                                .gain = 0.12f * s.drive + 0.04f,
                                .lowPass = 5000.0f,
                                .highPass = 900.0f,
                                .seed = 7U + static_cast<std::uint32_t>(b * 4 + q)},
                               0.0f);
                }
            }
            for (int e = 0; e < 8; ++e) {
                float swing = (e % 2 == 1) ? s.swing * beat * 0.5f : 0.0f;
                loop.noise({.start = t0 + static_cast<float>(e) * beat * 0.5f + swing,
                            .length = 0.05f,
                            .env = {0.001f, 0.012f},
                            .gain = 0.05f + 0.03f * s.drive,
                            .highPass = 7000.0f,
                            .seed = 100U + static_cast<std::uint32_t>(b * 8 + e)},
                           0.35f);
            }
        }
    }
    return loop.finish();
}

} // namespace

bool MusicComposer::has(int index) {
    return index >= 0 && index < kTracks && kStyles[static_cast<std::size_t>(index)].bars > 0;
}

std::optional<Sound> MusicComposer::compose(int index, std::stop_token stop) {
    if (!has(index))
        return std::nullopt;
    return sl::art::compose(kStyles[static_cast<std::size_t>(index)], stop);
}

std::optional<Sound> synthesizeMusic(int index, std::stop_token stop) {
    return MusicComposer::compose(index, std::move(stop));
}

} // namespace sl::art
