/*
 * Mixes tones and filtered noise into a float buffer and turns the result into 16-bit samples. The
 * buffer's length is fixed when it is made: the add functions sum into what is there and drop
 * whatever falls past the end. Sums may exceed 1 while mixing, because the finishing step scales
 * by the measured peak. Finishing is therefore done once, after the last layer.
 */
#include "art/Synth.h"

#include "art/Vec2.h"

#include <algorithm>
#include <cmath>

namespace sl::art {

float Synth::Envelope::at(float t, float length) const {
    if (t < 0.0f || t > length) {
        return 0.0f;
    }
    // The loudness is a product of attack ramp, decay and release. With the default envelope and a
    // length of 0.2, t = 0.19 gives 1 * 0.291 * 0.5, about 0.146.
    float a = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    float body =
        t < attack ? 1.0f : sustain + (1.0f - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-4f));
    // A note shorter than its release never gets full loudness: length 0.01 with release 0.02
    // already starts this factor at 0.5.
    float tail = length - t < release && release > 0.0f ? (length - t) / release : 1.0f;
    return a * body * tail;
}

std::vector<float> Synth::silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(kRate)),
                              0.0f);
}

float Synth::midiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

float Synth::wave(Wave w, float phase) {
    float p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(2.0f * kPi * p);
    case Wave::Triangle:
        return 4.0f * std::abs(p - 0.5f) - 1.0f;
    case Wave::Square:
        // Softened edges keep it from buzzing.
        return std::tanh(std::sin(2.0f * kPi * p) * 4.0f);
    case Wave::Saw: {
        float s = 0.0f;
        // add() makes its own saw, so this sum of six harmonics serves only direct calls of
        // wave().
        for (int k = 1; k <= 6; ++k) {
            s += std::sin(2.0f * kPi * p * static_cast<float>(k)) / static_cast<float>(k);
        }
        return s * 0.6f;
    }
    case Wave::Pulse25:
        // The sine is below -0.7 for about a quarter of each turn, so the wave is low for that
        // quarter and high for the rest.
        return std::tanh((std::sin(2.0f * kPi * p) + 0.7f) * 3.0f) * 0.8f;
    }
    return 0.0f;
}

void Synth::add(std::vector<float>& buffer, const Tone& tone) {
    const float rate = static_cast<float>(kRate);
    auto first = static_cast<std::size_t>(std::max(0.0f, tone.start) * rate);
    auto count = static_cast<std::size_t>(tone.length * rate);
    // The glide is a constant ratio per sample; the vibrato a small swing around the pitch.
    double f = tone.freq;
    // Multiplying by this each sample lands on freqEnd after count steps. From 440 to 880 Hz in
    // 0.2 s there are 8820 steps of 2^(1/8820), passing 622 Hz halfway. The logarithm needs a
    // positive freq.
    double glide =
        tone.freqEnd > 0.0f && count > 0
            ? std::exp(std::log(static_cast<double>(tone.freqEnd) / tone.freq) / static_cast<double>(count))
            : 1.0;
    // Semitones become a relative swing through ln 2 / 12, a close fit for small depths: 1
    // semitone gives 0.0578, where the exact ratio is 1.0595.
    const float vibrato = tone.vibratoDepth / 12.0f * 0.6931472f;
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < buffer.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        double fi = f;
        if (vibrato > 0.0f) {
            fi *= 1.0 + static_cast<double>(vibrato * std::sin(2.0f * kPi * tone.vibratoRate * t));
        }
        float dt = static_cast<float>(fi / rate);
        // Summing the phase step by step keeps the wave continuous while the pitch moves;
        // computing it from t times the current pitch would make it jump. Wrapping to one turn
        // keeps the precision on long notes.
        phase += fi / rate;
        phase -= std::floor(phase);
        float p = static_cast<float>(phase);
        float v;
        if (tone.wave == Wave::Saw) {
            // A saw with its jump smoothed over one sample (polyBLEP), so it does not alias.
            v = 2.0f * p - 1.0f;
            // The two corrections bring the wave to 0 from both sides of the jump and fade out one
            // step away. With dt = 0.01 and p = 0.005, x is 0.5 and v goes from -0.99 to -0.74.
            if (p < dt) {
                float x = p / dt;
                v -= x + x - x * x - 1.0f;
            } else if (p > 1.0f - dt) {
                float x = (p - 1.0f) / dt;
                v -= x * x + x + x + 1.0f;
            }
            v *= 0.6f;
        } else {
            v = wave(tone.wave, p);
        }
        buffer[first + i] += v * tone.env.at(t, tone.length) * tone.gain;
        f *= glide;
    }
}

void Synth::addBell(std::vector<float>& buffer, const Tone& tone, const std::vector<float>& ratios) {
    add(buffer, tone);
    float gain = tone.gain;
    for (float ratio : ratios) {
        // Loudness follows the order of the list, not the ratio: a gain of 0.5 gives partials of
        // 0.275, then 0.151. Decay follows the ratio, so ratio 4 halves it.
        gain *= 0.55f;
        Tone partial = tone;
        partial.freq = tone.freq * ratio;
        partial.freqEnd = tone.freqEnd > 0.0f ? tone.freqEnd * ratio : 0.0f;
        partial.gain = gain;
        partial.env.decay = tone.env.decay / std::sqrt(ratio);
        add(buffer, partial);
    }
}

void Synth::add(std::vector<float>& buffer, const Noise& noise) {
    const float rate = static_cast<float>(kRate);
    auto first = static_cast<std::size_t>(std::max(0.0f, noise.start) * rate);
    auto count = static_cast<std::size_t>(noise.length * rate);
    // Equal seeds repeat the same noise, so layers meant to sound independent need different ones.
    std::uint32_t state = noise.seed * 2654435761U + 12345U;
    float low = 0.0f, lowPrev = 0.0f, high = 0.0f;
    for (std::size_t i = 0; i < count && first + i < buffer.size(); ++i) {
        state = state * 1664525U + 1013904223U;
        // The upper 24 bits fit a float exactly and map to -1 up to just below 1.
        float white = static_cast<float>(state >> 8) / static_cast<float>(1U << 23) - 1.0f;
        float t = static_cast<float>(i) / rate;
        float v = white;
        if (noise.lowPass > 0.0f) {
            float cut = noise.lowPass;
            if (noise.lowPassEnd > 0.0f) {
                // The cut-off moves by equal ratios: from 200 to 3200 Hz it is at 800 halfway.
                cut = noise.lowPass *
                      std::pow(noise.lowPassEnd / noise.lowPass, t / std::max(noise.length, 1e-4f));
            }
            float k = 1.0f - std::exp(-2.0f * kPi * cut / rate);
            low += (v - low) * k;
            v = low;
        }
        if (noise.highPass > 0.0f) {
            float k = std::exp(-2.0f * kPi * noise.highPass / rate);
            // Only changes of the input get through and a constant level dies away. lowPrev holds
            // this filter's previous input, with or without the low-pass.
            high = k * (high + v - lowPrev);
            lowPrev = v;
            v = high;
        }
        buffer[first + i] += v * noise.env.at(t, noise.length) * noise.gain;
    }
}

namespace {

std::vector<std::int16_t> toSamples(const std::vector<float>& buffer, float scale) {
    std::vector<std::int16_t> out(buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        float v = std::clamp(buffer[i] * scale, -1.0f, 1.0f);
        out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return out;
}

float peakOf(const std::vector<float>& buffer) {
    float peak = 0.0f;
    for (float v : buffer) {
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

// Short fades at both ends so a clip never starts or stops with a click.
void fadeEnds(std::vector<float>& buffer) {
    // That is 88 samples, about 2 ms. The quarter limit keeps the two fades apart in tiny clips:
    // 100 samples get 25 at each end.
    const std::size_t fade =
        std::min<std::size_t>(buffer.size() / 4, static_cast<std::size_t>(Synth::kRate) / 500);
    for (std::size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(fade);
        buffer[i] *= g;
        buffer[buffer.size() - 1 - i] *= g;
    }
}

} // namespace

Sound Synth::finish(const std::vector<float>& buffer, float peak) {
    std::vector<float> work = buffer;
    // Fading before measuring means a peak inside the fades does not hold down the rest of the
    // clip.
    fadeEnds(work);
    float p = peakOf(work);
    Sound sound;
    sound.sampleRate = kRate;
    sound.channels = 1;
    sound.samples = toSamples(work, p > 0.0f ? peak / p : 1.0f);
    return sound;
}

Sound Synth::finishStereo(const std::vector<float>& left, const std::vector<float>& right, float peak) {
    // Both sides share one scale, which preserves their balance: peaks of 1.6 and 0.4 become 0.8
    // and 0.2. The ends are not faded here.
    float p = std::max(peakOf(left), peakOf(right));
    float scale = p > 0.0f ? peak / p : 1.0f;
    std::vector<std::int16_t> l = toSamples(left, scale), r = toSamples(right, scale);
    Sound sound;
    sound.sampleRate = kRate;
    sound.channels = 2;
    // Samples alternate left and right, and the longer side is cut to the shorter.
    sound.samples.resize(std::min(l.size(), r.size()) * 2);
    for (std::size_t i = 0; i * 2 < sound.samples.size(); ++i) {
        sound.samples[i * 2] = l[i];
        sound.samples[i * 2 + 1] = r[i];
    }
    return sound;
}

} // namespace sl::art
