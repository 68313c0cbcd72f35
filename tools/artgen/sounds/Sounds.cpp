// Every sound the game plays: short effects and praise jingles, and two
// looping tunes (the salon's and the wedding show's), composed note by note.
#include <functional>
#include <string>
#include <vector>

#include "Output.h"
#include "Registry.h"
#include "sounds/SoundFile.h"
#include "sounds/Synth.h"

namespace artgen {
namespace {

// Semitones from A4.
enum : int {
    C4 = -9,
    D4 = -7,
    E4 = -5,
    F4 = -4,
    G4 = -2,
    A4 = 0,
    Bb4 = 1,
    B4 = 2,
    C5 = 3,
    D5 = 5,
    E5 = 7,
    F5 = 8,
    G5 = 10,
    A5 = 12,
    Bb5 = 13,
    C6 = 15,
    D6 = 17,
    E6 = 19
};

// `beats` is the time until the next note starts; tune lets the note itself ring longer than that.
struct Note {
    int semitone;
    double beats;
};

// A melody over chords: `melody` is played in order; each chord root lasts four beats in the bass.
Synth tune(double beat, const std::vector<Note>& melody, const std::vector<int>& chordRoots) {
    // The roots alone set the length, four beats each, so the melody's beats must add up to the
    // same total: salonTune has 32 beats over 8 roots, and 32 * 0.375 gives 12 seconds.
    Synth s(beat * 4 * chordRoots.size());
    double t = 0;
    for (const Note& n : melody) {
        // Ringing for 1.6 times its slot blends each note into the next. A rest adds no sound, but
        // t still moves on.
        if (n.semitone > -100) s.note(t, n.beats * beat * 1.6, n.semitone, 0.5);
        t += n.beats * beat;
    }
    for (size_t bar = 0; bar < chordRoots.size(); ++bar) {
        const double start = bar * 4 * beat;
        const int root = chordRoots[bar];
        for (int b = 0; b < 4; ++b) {
            // Root and fifth (7 semitones up) alternate two octaves down: C4 gives -33, -26, -33,
            // -26.
            s.note(start + b * beat, beat * 0.9, (b % 2 ? root + 7 : root) - 24, 0.22, Wave::Triangle);
        }
        // Starts on the bar's third beat and ends at 3.5 of 4, so it stays clear of the next
        // chord.
        s.note(start + 2 * beat, beat * 1.5, root + 4 - 12, 0.12, Wave::Sine);
    }
    return s;
}

// Must stay at or below the -100 that tune tests for, far under the semitones used as pitches.
constexpr int kRest = -1000;

Synth salonTune() {
    // The closing rest lets the melody die away before the tune loops: the last D5 starts at 11.25
    // s and ends at 11.85 of 12.
    const std::vector<Note> melody = {
        {E5, 1}, {G5, 1}, {C6, 1}, {G5, 1}, {D5, 1}, {G5, 1}, {B4, 1}, {D5, 1}, {C5, 1},    {E5, 1},
        {A5, 2}, {F5, 1}, {A5, 1}, {C6, 2}, {G5, 1}, {E5, 1}, {C5, 1}, {E5, 1}, {D5, 1},    {B4, 1},
        {G4, 2}, {A4, 1}, {C5, 1}, {E5, 1}, {C5, 1}, {F5, 1}, {E5, 1}, {D5, 1}, {kRest, 1},
    };
    return tune(0.375, melody, {C4, G4 - 12, A4 - 12, F4, C4, G4 - 12, A4 - 12, F4});
}

Synth showTune() {
    const std::vector<Note> melody = {
        {C5, 1.5}, {F5, 0.5}, {F5, 2},  {C5, 1.5}, {G5, 0.5}, {E5, 2}, {C5, 1.5}, {A5, 0.5}, {A5, 1},
        {G5, 1},   {F5, 2},   {Bb5, 1}, {A5, 1},   {G5, 1},   {F5, 1}, {E5, 1},   {G5, 1},   {F5, 4},
    };
    // The final F5 starts at 10 s and would ring for 3.2 s; the buffer cuts it at 12 s, when its
    // decay has already brought it down to about 0.25%.
    return tune(0.5, melody, {F4, C4, D4, Bb4 - 12, F4, C4});
}

// Praise: a short rising arpeggio, each jingle on its own notes and voice.
Synth jingle(const std::vector<int>& notes, double step, Wave wave) {
    // The last note starts one step before the steps run out, so its 0.6 s always fit: four steps
    // of 0.12 make 1.08 s, with the last note from 0.36 to 0.96.
    Synth s(step * notes.size() + 0.6);
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        s.note(step * i, last ? 0.6 : step * 1.5, notes[i], last ? 0.6 : 0.45, wave);
    }
    return s;
}

Synth blip(double fromHz, double toHz, double length) {
    Synth s(length + 0.02);
    s.tone(0, length, fromHz, toHz, Wave::Sine, 0.8, 18);
    return s;
}

Synth shutter() {
    Synth s(0.35);
    s.noise(0, 0.05, 0.9, 0.9, 0.001, 0.03);
    s.tone(0, 0.03, 2400, 1800, Wave::Square, 0.3, 40);
    // The second click, 0.12 s after the first, is duller and lower, so the two don't sound like a
    // repeat.
    s.noise(0.12, 0.08, 0.7, 0.7, 0.001, 0.05);
    s.tone(0.12, 0.04, 1900, 1400, Wave::Square, 0.3, 40);
    return s;
}

// A friendly trill ring, twice.
Synth ring() {
    Synth s(2.2);
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 10; ++k) {
            // Ten pips of 0.06 s fill 0.6 s of each 1.1 s period. The buffer holds two whole
            // periods, so the second ring is followed by the same 0.5 s pause as the first.
            const double t = r * 1.1 + k * 0.06;
            s.tone(t, 0.06, k % 2 ? 1320 : 1050, k % 2 ? 1320 : 1050, Wave::Sine, 0.5, 2);
        }
    }
    return s;
}

Synth boing() {
    Synth s(0.5);
    s.tone(0, 0.45, 180, 720, Wave::Triangle, 0.8, 5);
    // Has to follow the tone, since tremolo only scales samples already in the buffer.
    s.tremolo(0, 0.45, 22, 0.5);
    return s;
}

Synth hiss(double seconds, double cutoff, double wobbleHz) {
    Synth s(seconds);
    s.noise(0, seconds, cutoff, 0.8, 0.05, 0.05);
    s.tremolo(0, seconds, wobbleHz, 0.35);
    return s;
}

Synth dryer() {
    Synth s(2.0);
    s.noise(0, 2.0, 0.25, 0.7, 0.05, 0.05);
    // Decay 0 holds the hum level for the full two seconds; the default would let it fade.
    s.tone(0, 2.0, 120, 120, Wave::Triangle, 0.3, 0);
    s.tone(0, 2.0, 240, 240, Wave::Sine, 0.15, 0);
    return s;
}

Synth swish() {
    Synth s(0.5);
    // Swells for 0.15 s, holds until 0.20 and fades out by 0.45.
    s.noise(0, 0.45, 0.35, 0.8, 0.15, 0.25);
    return s;
}

Synth sparkle() {
    Synth s(0.7);
    const int notes[] = {C6, E6, G5 + 12, C6 + 12};
    for (int i = 0; i < 4; ++i) s.note(i * 0.07, 0.4, notes[i], 0.4);
    return s;
}

Synth startChime() {
    Synth s(1.3);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) s.note(i * 0.12, 0.9, notes[i], 0.5);
    return s;
}

// The four praise jingles.
Synth praise1() { return jingle({C5, E5, G5, C6}, 0.12, Wave::Bell); }
Synth praise2() { return jingle({G4, C5, E5, G5, E5, G5 + 2}, 0.1, Wave::Triangle); }
Synth praise3() { return jingle({F5, A5, C6, A5, F5 + 12}, 0.11, Wave::Bell); }
// F5 + 1 is F sharp, which the enum has no name for.
Synth praise4() { return jingle({D5, F5 + 1, A5, D6}, 0.14, Wave::Sine); }

// Each sound is composed and encoded by a job of its own.
struct Sound {
    // The ending also picks the encoder, see writeSound.
    const char* file;
    std::function<Synth()> compose;
};

const Sound kSounds[] = {
    {"bg.mp3", [] { return salonTune(); }},
    {"bg1.mp3", [] { return showTune(); }},
    {"dialog1.mp3", praise1},
    {"dialog2.mp3", praise2},
    {"dialog3.mp3", praise3},
    {"dialog4.mp3", praise4},
    {"buttonup.mp3", [] { return blip(620, 940, 0.08); }},
    {"buttondown.mp3", [] { return blip(900, 560, 0.09); }},
    {"takephotos.mp3", [] { return shutter(); }},
    {"phone.mp3", [] { return ring(); }},
    {"mogu.mp3", [] { return boing(); }},
    {"jump.mp3", [] { return blip(320, 960, 0.22); }},
    {"mianmo.mp3", [] { return hiss(1.6, 0.08, 2.5); }},
    {"shower.mp3", [] { return hiss(2.0, 0.5, 7); }},
    {"blush.mp3", [] { return swish(); }},
    {"chunfengji.mp3", [] { return dryer(); }},
    {"buttonclothes.mp3", [] { return sparkle(); }},
    {"start.wav", [] { return startChime(); }},
};

void writeSound(Output& out, const Sound& sound) {
    const Synth synth = sound.compose();
    const std::string file = sound.file;
    // The size check keeps size() - 4 from wrapping around on a short name. Names without a
    // lower-case ".wav" ending are encoded as MP3.
    const bool wav = file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0;
    out.writeFile(file, wav ? SoundFile::wav(synth) : SoundFile::mp3(synth));
}

}  // namespace

ARTGEN_JOBS("sounds", [](WorkQueue& jobs) {
    // Capturing by reference is fine because kSounds has static storage and outlives this loop.
    for (const Sound& sound : kSounds) jobs.add([&sound](Output& out) { writeSound(out, sound); });
});

}  // namespace artgen
