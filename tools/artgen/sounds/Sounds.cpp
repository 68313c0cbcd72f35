// Every sound the game plays: short effects and praise jingles, the tools'
// soft answers, and two looping tunes (the salon's and the wedding show's),
// composed note by note.
#include <cmath>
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
// The tune loops: the bass is played legato and the notes still ringing at the end ring on
// into its start, so the repeat has no gap.
Synth tune(double beat, const std::vector<Note>& melody, const std::vector<int>& chordRoots) {
    const double seconds = beat * 4 * chordRoots.size();
    Synth s(seconds + beat * 4);
    double t = 0;
    for (const Note& n : melody) {
        if (n.semitone > -100) s.note(t, n.beats * beat * 1.6, n.semitone, 0.5);
        t += n.beats * beat;
    }
    constexpr double kLegato = 0.015;  // each bass note fades out under the next one's start
    for (size_t bar = 0; bar < chordRoots.size(); ++bar) {
        const double start = bar * 4 * beat;
        const int root = chordRoots[bar];
        for (int b = 0; b < 4; ++b) {
            s.note(start + b * beat, beat + kLegato, (b % 2 ? root + 7 : root) - 24, 0.22, Wave::Triangle);
        }
        s.note(start + 2 * beat, beat * 1.5, root + 4 - 12, 0.12, Wave::Sine);
    }
    s.loopAt(seconds);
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

// A looping stretch of air: the first `fade` seconds fade in while the same length, composed
// past the end, fades out over them, and a wobble of whole periods makes the seam unheard.
Synth hiss(double seconds, double cutoff, double wobbleHz) {
    constexpr double kFade = 0.1;
    Synth s(seconds + kFade);
    s.noise(0, seconds + kFade, cutoff, 0.8, kFade, kFade);
    s.tremolo(0, seconds + kFade, wobbleHz, 0.35);
    s.loopAt(seconds);
    return s;
}

// A looping soft band of noise (water, a brush): `wobbleHz` times `seconds` should be whole.
Synth rushLoop(double seconds, double low, double high, double wobbleHz, double depth) {
    constexpr double kFade = 0.3;
    Synth s(seconds + kFade);
    s.rush(0, seconds + kFade, low, high, 0.8, kFade, kFade);
    s.tremolo(0, seconds + kFade, wobbleHz, depth);
    s.loopAt(seconds);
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

double hz(int semitone) { return 440.0 * std::pow(2.0, semitone / 12.0); }

// --- the tools' answers: short and soft

// Two quick blade clicks.
Synth snip() {
    Synth s(0.22);
    for (int k = 0; k < 2; ++k) {
        const double t = k * 0.09;
        s.noise(t, 0.02, 0.9, 0.5, 0.001, 0.015);
        s.tone(t, 0.04, 3400, 2800, Wave::Square, 0.25, 60);
    }
    return s;
}

// A crackle of steam off something hot.
Synth sizzle() {
    Synth s(0.6);
    s.rush(0, 0.55, 0.25, 0.95, 0.7, 0.01, 0.3);
    s.tremolo(0, 0.55, 37, 0.6);
    return s;
}

// A puff of air with a tone gliding through it.
struct Puff {
    double seconds, airLength, low, high, attack;
    double toneStart, toneLength, fromHz, toHz;
    Wave wave;
    double toneDecay;
};

Synth puff(const Puff& p) {
    Synth s(p.seconds);
    s.rush(0, p.airLength, p.low, p.high, 0.6, p.attack, 0.2);
    s.tone(p.toneStart, p.toneLength, p.fromHz, p.toHz, p.wave, 0.45, p.toneDecay);
    return s;
}

// A squeeze of the bottle: a puff falling in pitch.
Synth squirt() { return puff({0.35, 0.25, 0.05, 0.5, 0.005, 0, 0.18, 700, 260, Wave::Sine, 12}); }

// A tiny tick and pip: a hair or a spot gone.
Synth pluck() {
    Synth s(0.22);
    s.tone(0, 0.05, 1800, 900, Wave::Sine, 0.6, 50);
    s.tone(0.01, 0.16, hz(E6), hz(E6), Wave::Triangle, 0.35, 25);
    return s;
}

// A soft thump: something laid on the skin.
Synth pat() {
    Synth s(0.2);
    s.tone(0, 0.12, 260, 150, Wave::Sine, 0.8, 30);
    s.noise(0, 0.04, 0.15, 0.4, 0.002, 0.03);
    return s;
}

// A page flipped over: a swoosh ending on a flick.
Synth pageTurn() {
    Synth s(0.3);
    s.rush(0, 0.22, 0.1, 0.7, 0.7, 0.06, 0.12);
    s.noise(0.19, 0.03, 0.8, 0.25, 0.002, 0.02);
    return s;
}

// --- the big moments

// The lid comes off: a whoosh rising.
Synth giftOpen() { return puff({0.6, 0.35, 0.05, 0.5, 0.05, 0.05, 0.45, 300, 900, Wave::Triangle, 4}); }

// The prize appears: a bright run up with a glitter on top.
Synth prize() {
    Synth s(1.0);
    const int notes[] = {G5, C6, E6, G5 + 12};
    for (int i = 0; i < 4; ++i) s.note(i * 0.08, i == 3 ? 0.7 : 0.3, notes[i], i == 3 ? 0.55 : 0.4);
    for (int k = 0; k < 6; ++k)
        s.tone(0.35 + k * 0.05, 0.05, k % 2 ? 3520 : 2960, k % 2 ? 3520 : 2960, Wave::Sine, 0.12, 20);
    return s;
}

// "She loves it!": ta-da on a major chord.
Synth delight() {
    Synth s(1.1);
    s.note(0, 0.16, G5, 0.45, Wave::Triangle);
    for (int n : {C5, E5, G5, C6}) s.note(0.14, 0.9, n, n == C6 ? 0.5 : 0.22, Wave::Triangle);
    return s;
}

// "Not quite": two soft notes sighing down, never a buzzer.
Synth notQuite() {
    Synth s(1.0);
    s.tone(0, 0.35, hz(E5), hz(D5), Wave::Sine, 0.5, 3);
    s.tone(0.32, 0.6, hz(D5), hz(B4), Wave::Sine, 0.5, 4);
    s.tremolo(0.32, 0.6, 5, 0.2);
    return s;
}

// The show begins: a little run up to a held note.
Synth showFanfare() { return jingle({G4, C5, E5, G5, C6}, 0.07, Wave::Triangle); }

// Each sound is composed and encoded by a job of its own; `peak` is its loudest sample (the
// soft answers of the tools below the rest).
struct Sound {
    const char* file;
    std::function<Synth()> compose;
    double peak = 0.8;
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
    {"shower.mp3", [] { return rushLoop(2.0, 0.03, 0.3, 1.5, 0.3); }, 0.7},
    {"blush.mp3", [] { return swish(); }},
    {"chunfengji.mp3", [] { return dryer(); }},
    {"buttonclothes.mp3", [] { return sparkle(); }},
    {"start.wav", [] { return startChime(); }},
    {"snip.mp3", snip, 0.5},
    {"sizzle.mp3", sizzle, 0.4},
    {"squirt.mp3", squirt, 0.5},
    {"pluck.mp3", pluck, 0.5},
    {"pat.mp3", pat, 0.5},
    {"brushing.mp3", [] { return rushLoop(2.0, 0.05, 0.4, 3, 0.8); }, 0.35},
    {"pageturn.mp3", pageTurn, 0.45},
    {"giftopen.mp3", giftOpen, 0.6},
    {"prize.mp3", prize, 0.6},
    {"delight.mp3", delight, 0.65},
    {"notquite.mp3", notQuite, 0.5},
    {"showstart.mp3", showFanfare, 0.6},
};

void writeSound(Output& out, const Sound& sound) {
    const Synth synth = sound.compose();
    const std::string file = sound.file;
    const bool wav = file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0;
    out.writeFile(file, wav ? SoundFile::wav(synth, sound.peak) : SoundFile::mp3(synth, sound.peak));
}

}  // namespace

ARTGEN_JOBS("sounds", [](WorkQueue& jobs) {
    // Capturing by reference is fine because kSounds has static storage and outlives this loop.
    for (const Sound& sound : kSounds) jobs.add([&sound](Output& out) { writeSound(out, sound); });
});

}  // namespace artgen
