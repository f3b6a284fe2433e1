// Synthesises the game's sounds as WAV files (the build encodes them to MP3):
//   ia_soundgen <output folder>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Synth.h"

using sound::midi;
using sound::Note;
using sound::Synth;
using sound::Wave;

namespace {

// The values of a note are start, length, frequency, end frequency, wave, volume, attack, release
// and optionally vibrato, with times in seconds and frequencies in hertz.
Synth button() {
    Synth s(0.12);
    s.note({0, 0.09, 1200, 700, Wave::Sine, 0.8, 0.002, 0.07});
    s.note({0, 0.03, 2400, 2000, Wave::Triangle, 0.25, 0.001, 0.02});
    return s;
}

Synth gotGold() {
    Synth s(0.45);
    // An end frequency of 0 means a steady pitch. The next note enters at 0.07, just before this
    // one ends at 0.08.
    s.note({0, 0.08, midi(83), 0, Wave::Square, 0.35, 0.002, 0.03});
    s.note({0.07, 0.35, midi(88), 0, Wave::Square, 0.35, 0.002, 0.3});
    s.note({0.07, 0.35, midi(100), 0, Wave::Sine, 0.15, 0.002, 0.3});
    return s;
}

Synth collision() {
    Synth s(0.25);
    s.noise(0, 0.16, 0.9, 0.85);
    // A sine falling from 150 to 55 Hz gives the hit its weight under the noise burst.
    s.note({0, 0.2, 150, 55, Wave::Sine, 0.9, 0.002, 0.15});
    return s;
}

Synth gotItem() {
    Synth s(0.5);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        s.note({i * 0.07, i == 3 ? 0.25 : 0.09, midi(notes[i]), 0, Wave::Triangle, 0.6, 0.003, 0.06});
    s.note({0.21, 0.25, midi(96), 0, Wave::Sine, 0.2, 0.003, 0.2});
    return s;
}

Synth gameover() {
    Synth s(1.4);
    const int notes[] = {67, 66, 65, 64};
    // Each note is a semitone lower; the last is held, slides from 64 down to 60 and wavers by up
    // to 0.4 semitone.
    for (int i = 0; i < 4; ++i)
        s.note({i * 0.28, i == 3 ? 0.6 : 0.3, midi(notes[i]), i == 3 ? midi(60) : 0, Wave::Triangle, 0.6,
                0.01, 0.1, i == 3 ? 0.4 : 0.0});
    return s;
}

Synth gamewin() {
    Synth s(1.5);
    const int notes[] = {72, 76, 79, 84};
    // The fourth note ends at 0.36 + 0.14 = 0.5, exactly where the held chord comes in.
    for (int i = 0; i < 4; ++i) s.note({i * 0.12, 0.14, midi(notes[i]), 0, Wave::Square, 0.35, 0.003, 0.05});
    for (int n : {72, 76, 79, 84}) s.note({0.5, 0.9, midi(n), 0, Wave::Triangle, 0.35, 0.01, 0.6, 0.15});
    return s;
}

Synth upgrade() {
    Synth s(0.7);
    s.note({0, 0.45, 400, 1600, Wave::Triangle, 0.6, 0.01, 0.1});
    // Four rising notes, three semitones apart, begin while the sweep is still sounding.
    for (int i = 0; i < 4; ++i) s.note({0.3 + i * 0.07, 0.15, midi(88 + i * 3), 0, Wave::Sine, 0.3, 0.002, 0.12});
    return s;
}

Synth mainLoop() {
    // Four bars of soft chords with a gentle arpeggio; 16 s that loop cleanly.
    const double bar = 4.0;
    Synth s(4 * bar);
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int b = 0; b < 4; ++b) {
        for (int n : chords[b])
            s.note({b * bar, bar, midi(n - 12), 0, Wave::Sine, 0.18, 0.6, 0.6, 0.05});
        s.note({b * bar, bar, midi(chords[b][0] - 24), 0, Wave::Triangle, 0.16, 0.3, 0.5});
        for (int k = 0; k < 8; ++k) {
            // Notes 3 to 5 repeat the chord an octave up: 60, 64, 67 becomes 60, 64, 67, 72, 76,
            // 79, 60, 64, before the octave added below.
            int n = chords[b][k % 3] + (k >= 3 && k < 6 ? 12 : 0);
            s.note({b * bar + k * 0.5, 0.45, midi(n + 12), 0, Wave::Triangle, 0.12, 0.02, 0.35});
        }
    }
    return s;
}

// The name becomes the file name, and peak is the level its loudest sample is scaled to.
struct Sound {
    const char* name;
    Synth (*make)();
    double peak;
};

const Sound kSounds[] = {
    {"button", button, 0.7},   {"gotGold", gotGold, 0.7},   {"collision", collision, 0.85},
    {"gotItem", gotItem, 0.7}, {"gameover", gameover, 0.7}, {"gamewin", gamewin, 0.75},
    {"upgrade", upgrade, 0.7}, {"main", mainLoop, 0.5},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        for (const Sound& snd : kSounds) {
            Synth s = snd.make();
            // Must come before writeWav, which clips samples beyond 1: overlapping notes simply
            // add up and can exceed it.
            s.normalise(snd.peak);
            s.writeWav(std::string(argv[1]) + "/" + snd.name + ".wav");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ia_soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
