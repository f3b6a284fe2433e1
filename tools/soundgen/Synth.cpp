/*
 * Builds a sound by adding notes and noise into one buffer of samples and saves it as a 16-bit
 * mono WAV file. The buffer's length is fixed at construction, and whatever runs past its end is
 * cut off. Since sounds are summed without a limit, normalise() belongs after the last of them and
 * before writeWav().
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace sound {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Phase counts whole cycles, so only its fraction matters.
double waveAt(Wave w, double phase) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * p);
        case Wave::Triangle: return 4 * std::abs(p - 0.5) - 1;
        case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
        case Wave::Saw: return (2 * p - 1) * 0.6;
    }
    return 0;
}

void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}
}  // namespace

double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Synth::Synth(double seconds) : m_samples(size_t(seconds * kRate), 0.0) {}

void Synth::note(const Note& n) {
    size_t first = size_t(n.start * kRate), count = size_t(n.length * kRate);
    double endFreq = n.freqEnd > 0 ? n.freqEnd : n.freq;
    double phase = 0;
    for (size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        double t = double(i) / kRate, u = t / n.length;
        // The glide is even in pitch, not in hertz: 400 to 1600 passes 800 halfway.
        double f = n.freq * std::pow(endFreq / n.freq, u);
        if (n.vibrato > 0) f *= std::pow(2.0, n.vibrato * std::sin(kTwoPi * 5.5 * t) / 12.0);
        // Summing the phase step by step keeps the wave unbroken while the frequency changes.
        phase += f / kRate;
        double env = std::min(1.0, t / std::max(n.attack, 1e-4));
        double left = n.length - t;
        if (left < n.release) env *= left / n.release;
        m_samples[first + i] += n.volume * env * waveAt(n.wave, phase);
    }
}

void Synth::noise(double start, double length, double volume, double smoothing) {
    size_t first = size_t(start * kRate), count = size_t(length * kRate);
    // A fixed seed makes each run give identical noise.
    uint32_t state = 12345;
    double y = 0;
    for (size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        double white = (state >> 8) / double(1 << 24) * 2 - 1;
        // Higher smoothing follows the white noise more slowly and sounds duller; 0.85 closes 15%
        // of the gap per sample.
        y += (white - y) * (1 - smoothing);
        double env = 1 - double(i) / count;
        m_samples[first + i] += volume * env * env * y;
    }
}

void Synth::normalise(double peak) {
    double top = 0;
    for (double s : m_samples) top = std::max(top, std::abs(s));
    // Silence has no peak to scale and would divide by zero.
    if (top <= 0) return;
    for (double& s : m_samples) s *= peak / top;
}

void Synth::writeWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    uint32_t bytes = uint32_t(m_samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes of the 44-byte header.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (double s : m_samples) put16(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767))));
    // Also catches a failed open, as the stream stays in its failed state.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace sound
