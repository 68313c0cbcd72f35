/*
 * Builds a mono sound in one buffer of floating-point samples and turns it into 16-bit PCM. The
 * generating methods add their output to what is already there, so voices overlap freely and may
 * exceed 1 until the final scaling. Tremolo and loop folding instead rework the samples present
 * when they are called, so they come after the sounds they affect. The conversion leaves the
 * buffer unchanged.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

double waveAt(Wave wave, double phase) {
    const double s = std::sin(kTwoPi * phase);
    switch (wave) {
        case Wave::Sine:
            return s;
        case Wave::Triangle:
            return 2.0 * std::fabs(2.0 * (phase - std::floor(phase + 0.5))) - 1.0;
        case Wave::Square:
            return s >= 0 ? 0.6 : -0.6;
        case Wave::Bell:
            // The weights add up to 1, keeping the sum within -1 to 1; the 3.01 partial drifts
            // slowly against the others.
            return 0.7 * s + 0.2 * std::sin(kTwoPi * phase * 2.0) + 0.1 * std::sin(kTwoPi * phase * 3.01);
    }
    return s;
}

}  // namespace

Synth::Synth(double seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0) {}

// Clamps to the buffer, so whatever a caller places past the end is cut off rather than written
// out of bounds.
size_t Synth::index(double seconds) const {
    return std::min(samples_.size(), static_cast<size_t>(std::max(0.0, seconds) * kRate));
}

void Synth::tone(double start, double length, double fromHz, double toHz, Wave wave, double volume,
                 double decay) {
    const size_t begin = index(start), end = index(start + length);
    double phase = 0;
    for (size_t i = begin; i < end; ++i) {
        const double t = static_cast<double>(i - begin) / kRate;
        const double progress = t / length;
        const double hz = fromHz + (toHz - fromHz) * progress;
        // Summing the phase per sample keeps the wave continuous while the pitch glides.
        phase += hz / kRate;
        const double attack = std::min(1.0, t / 0.005);
        const double release = std::min(1.0, (length - t) / 0.01);
        samples_[i] += volume * attack * release * std::exp(-decay * t) * waveAt(wave, phase);
    }
}

void Synth::note(double start, double length, int semitone, double volume, Wave wave) {
    const double hz = 440.0 * std::pow(2.0, semitone / 12.0);
    tone(start, length, hz, hz, wave, volume, 3.0);
}

void Synth::noise(double start, double length, double cutoff, double volume, double attack, double release) {
    const size_t begin = index(start), end = index(start + length);
    double low = 0;
    for (size_t i = begin; i < end; ++i) {
        // The state carries over between calls and is shared with the band noise, so adding or
        // reordering noise calls changes the later ones.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        const double white =
            static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        low += cutoff * (white - low);
        const double t = static_cast<double>(i - begin) / kRate;
        const double envelope = std::min({1.0, t / attack, (length - t) / release});
        samples_[i] += volume * envelope * low;
    }
}

void Synth::rush(double start, double length, double low, double high, double volume, double attack,
                 double release) {
    const size_t begin = index(start), end = index(start + length);
    double first = 0, second = 0, slow = 0;
    for (size_t i = begin; i < end; ++i) {
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        const double white =
            static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        // Two low-passes at `high` trim the top, then subtracting a slower one at `low` removes
        // the bottom. Both are per-sample smoothing shares, not Hz.
        first += high * (white - first);
        second += high * (first - second);
        slow += low * (second - slow);
        const double t = static_cast<double>(i - begin) / kRate;
        const double envelope = std::min({1.0, t / attack, (length - t) / release});
        samples_[i] += volume * envelope * (second - slow);
    }
}

void Synth::loopAt(double seconds) {
    const size_t length = index(seconds);
    if (length == 0) return;
    // With 1.7 s composed and a loop at 1.6 s, the last 0.1 s is added onto the first 0.1 s.
    for (size_t i = length; i < samples_.size(); ++i) samples_[(i - length) % length] += samples_[i];
    samples_.resize(length);
}

void Synth::tremolo(double start, double length, double hz, double depth) {
    const size_t begin = index(start), end = index(start + length);
    for (size_t i = begin; i < end; ++i) {
        const double t = static_cast<double>(i - begin) / kRate;
        // Gain swings between 1 - depth and 1: depth 0.5 starts at 0.75 and dips to 0.5.
        samples_[i] *= 1.0 - depth * 0.5 * (1.0 + std::sin(kTwoPi * hz * t));
    }
}

std::vector<std::int16_t> Synth::pcm(double peak) const {
    // The tiny floor avoids dividing by zero when the buffer is silent.
    double loudest = 1e-9;
    for (double s : samples_) loudest = std::max(loudest, std::fabs(s));
    const double gain = peak / loudest;
    std::vector<std::int16_t> out(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples_[i] * gain, -1.0, 1.0) * 32767.0));
    }
    return out;
}

}  // namespace artgen
