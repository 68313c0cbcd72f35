#pragma once
// A mono sound being composed: a buffer of samples in [-1, 1] at a fixed rate,
// with the few voices the game's effects and tunes are built from.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen {

enum class Wave { Sine, Triangle, Square, Bell };

class Synth {
public:
    static constexpr int kRate = 22050;

    explicit Synth(double seconds);

    // A tone gliding from `fromHz` to `toHz`, with a quick attack and an exponential decay.
    void tone(double start, double length, double fromHz, double toHz, Wave wave, double volume,
              double decay = 4.0);
    // A note by semitones from A4 (0 = 440 Hz), as a bell-like music-box voice.
    void note(double start, double length, int semitone, double volume, Wave wave = Wave::Bell);
    // Noise through a one-pole low-pass (cutoff 0..1), shaped by an attack/release envelope.
    void noise(double start, double length, double cutoff, double volume, double attack = 0.02,
               double release = 0.1);
    // Noise through two low-pass stages less a slow one: a soft band (water, a brush) with
    // no hiss on top and no rumble below. `low` and `high` are cutoffs 0..1, low < high.
    void rush(double start, double length, double low, double high, double volume, double attack = 0.02,
              double release = 0.1);
    // Multiplies a stretch by a slow wobble (air, water, hum).
    void tremolo(double start, double length, double hz, double depth);
    // Ends the sound at `seconds` and adds what rang on past that point onto its start, so the
    // sound repeats without a gap or a click: a looping tune's last notes ring into its first.
    void loopAt(double seconds);

    // Scales so the loudest sample reaches `peak`, then converts to 16-bit.
    std::vector<std::int16_t> pcm(double peak = 0.8) const;
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }

private:
    std::size_t index(double seconds) const;

    std::vector<double> samples_;
    std::uint32_t noiseState_ = 0x2545f491u;  // fixed seed: same bytes every run
};

}  // namespace artgen
