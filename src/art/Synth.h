#pragma once

#include "art/Sound.h"

#include <cstdint>
#include <vector>

namespace sl::art {

// Building blocks for synthesised sounds, all writing into a float buffer (one channel, -1..1) at
// 44100 Hz. Times are in seconds from the start of the buffer; everything is deterministic.
class Synth {
  public:
    static constexpr int kRate = 44100;
    enum class Wave { Sine, Triangle, Square, Saw, Pulse25 };

    // A note's loudness over time: attack to full, then an exponential fall with `decay` seconds per
    // factor e, an optional sustain level held until `release` before the end.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.15f;
        float sustain = 0.0f;
        float release = 0.02f;
        float at(float t, float length) const;
    };

    struct Tone {
        float start = 0.0f;
        float length = 0.2f;
        float freq = 440.0f;
        float freqEnd = 0.0f; // 0: no glide; else an exponential glide to this frequency
        Wave wave = Wave::Sine;
        Envelope env{};
        float gain = 0.5f;
        float vibratoRate = 0.0f;  // Hz
        float vibratoDepth = 0.0f; // in semitones
        float pan = 0.0f;          // -1 left … 1 right, used by stereo mixes
    };

    struct Noise {
        float start = 0.0f;
        float length = 0.1f;
        Envelope env{};
        float gain = 0.3f;
        // One-pole filters applied to the noise: low-pass cut-off (0 for none) and high-pass cut-off.
        float lowPass = 0.0f;
        float highPass = 0.0f;
        // When set, the low-pass cut-off glides to this value over the noise's length (whooshes).
        float lowPassEnd = 0.0f;
        std::uint32_t seed = 1;
    };

    static std::vector<float> silence(float seconds);
    static void add(std::vector<float>& buffer, const Tone& tone);
    // A bell or metal strike: the tone plus partials at the given frequency ratios, each quieter
    // and shorter.
    static void addBell(std::vector<float>& buffer, const Tone& tone, const std::vector<float>& ratios);
    static void add(std::vector<float>& buffer, const Noise& noise);
    // Sum of the wave at phase p (in turns).
    static float wave(Wave w, float phase);
    static float midiToHz(float note);
    // Scales to the given peak, fades the first and last milliseconds to silence and converts.
    static Sound finish(const std::vector<float>& buffer, float peak = 0.8f);
    static Sound finishStereo(const std::vector<float>& left, const std::vector<float>& right,
                              float peak = 0.8f);
};

} // namespace sl::art
