// Tiny synthesiser for the asset generators: soft tones with envelopes and
// gentle overtones mixed into a mono buffer, written as 16-bit PCM WAV. The
// sounds are meant for children, so the helpers favour round, quiet timbres.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace assets {

/// Attack and release in seconds; the tone decays exponentially between them at `decay` per second.
struct Envelope {
    float attack = 0.005f;
    float release = 0.05f;
    float decay = 6.0f;
};

/// Strengths of the 1st to 4th harmonics; the default is a soft, flute-like tone.
struct Timbre {
    float h1 = 1.0f, h2 = 0.25f, h3 = 0.08f, h4 = 0.0f;
};

class Sound {
public:
    explicit Sound(float seconds, int sampleRate = 44100)
        : rate(sampleRate), samples(static_cast<size_t>(std::max(seconds, 0.0f) * sampleRate), 0.0f) {}

    int Rate() const { return rate; }
    const std::vector<float>& Samples() const { return samples; }

    /// Adds a tone starting at `start` seconds that glides from `freqFrom` to `freqTo` Hz.
    void AddTone(float start, float duration, float freqFrom, float freqTo, float amplitude,
                 Envelope env = {}, Timbre timbre = {}) {
        size_t first = static_cast<size_t>(std::max(start, 0.0f) * rate);
        size_t count = static_cast<size_t>(duration * rate);
        double phase = 0;
        for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
            float t = static_cast<float>(i) / rate;
            float k = duration > 0 ? t / duration : 0;
            // Exponential glide sounds even to the ear, unlike a linear one.
            float freq = freqFrom * std::pow(freqTo / std::max(freqFrom, 1.0f), k);
            phase += 2.0 * 3.14159265358979 * freq / rate;
            float v = timbre.h1 * std::sin(static_cast<float>(phase)) +
                      timbre.h2 * std::sin(static_cast<float>(2 * phase)) +
                      timbre.h3 * std::sin(static_cast<float>(3 * phase)) +
                      timbre.h4 * std::sin(static_cast<float>(4 * phase));
            samples[first + i] += v * amplitude * Gain(t, duration, env);
        }
    }
    /// A short breath of filtered noise (for soft taps), `brightness` 0 to 1.
    void AddNoise(float start, float duration, float amplitude, float brightness, Envelope env = {}) {
        size_t first = static_cast<size_t>(std::max(start, 0.0f) * rate);
        size_t count = static_cast<size_t>(duration * rate);
        std::uint32_t seed = 12345;
        float low = 0;
        for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            float white = static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) * 2 - 1;
            low += (white - low) * std::clamp(brightness, 0.01f, 1.0f);
            float t = static_cast<float>(i) / rate;
            samples[first + i] += low * amplitude * Gain(t, duration, env);
        }
    }
    /// One-pole low-pass over the whole buffer to take the edge off.
    void Soften(float cutoffHz) {
        float a = 1.0f - std::exp(-2.0f * 3.14159265f * cutoffHz / rate);
        float y = 0;
        for (auto& s : samples)
            s = y += (s - y) * a;
    }
    /// Scales so that the loudest sample reaches `peak` (0 to 1).
    void Normalize(float peak) {
        float m = 0;
        for (float s : samples)
            m = std::max(m, std::fabs(s));
        if (m <= 0)
            return;
        for (auto& s : samples)
            s *= peak / m;
    }

    /// Writes 16-bit mono PCM, creating the folders on the way.
    bool SaveWav(const std::string& path) const {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream f(path, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "AudioSynth: cannot write %s\n", path.c_str());
            return false;
        }
        auto u32 = [&f](std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                f.put(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        auto u16 = [&f](std::uint16_t v) {
            f.put(static_cast<char>(v & 0xff));
            f.put(static_cast<char>(v >> 8));
        };
        std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
        f.write("RIFF", 4);
        u32(36 + dataBytes);
        f.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(static_cast<std::uint32_t>(rate));
        u32(static_cast<std::uint32_t>(rate * 2));
        u16(2);
        u16(16);
        f.write("data", 4);
        u32(dataBytes);
        for (float s : samples) {
            auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
            u16(static_cast<std::uint16_t>(v));
        }
        return static_cast<bool>(f);
    }

private:
    static float Gain(float t, float duration, const Envelope& env) {
        float g = std::exp(-env.decay * t);
        if (env.attack > 0 && t < env.attack)
            g *= t / env.attack;
        float left = duration - t;
        if (env.release > 0 && left < env.release)
            g *= std::max(left, 0.0f) / env.release;
        return g;
    }

    int rate;
    std::vector<float> samples;
};

/// Frequency in Hz of a MIDI note number (60 is middle C).
inline float Note(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

}  // namespace assets
