#pragma once
// Synth: a small mono synthesiser for the game's sound effects and music. Everything is
// mixed into one floating-point buffer, then written as 16-bit WAV.

#include <string>
#include <vector>

namespace sound {

enum class Wave { Sine, Triangle, Square, Saw };

struct Note {
    double start = 0;      // seconds
    double length = 0.1;   // seconds
    double freq = 440;     // Hz at the start
    double freqEnd = 0;    // Hz at the end (0: same as freq)
    Wave wave = Wave::Sine;
    double volume = 0.5;
    double attack = 0.005; // seconds
    double release = 0.05; // seconds of exponential-looking fade at the end
    double vibrato = 0;    // depth in semitones (5.5 Hz)
};

class Synth {
public:
    static constexpr int kRate = 44100;

    explicit Synth(double seconds);
    void note(const Note& n);
    /// Low-passed white noise, for thumps and hisses.
    void noise(double start, double length, double volume, double smoothing);
    /// Scales the mix so that its peak is `peak` (0..1).
    void normalise(double peak);
    /// Throws on failure.
    void writeWav(const std::string& path) const;

private:
    std::vector<double> m_samples;
};

/// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double midi(int note);

}  // namespace sound
