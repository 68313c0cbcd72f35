#pragma once
// Encodes a composed sound as the bytes of an MP3 (LAME, mono, variable bit
// rate) or of a 16-bit PCM WAV file.

#include <string>

namespace artgen {

class Synth;

class SoundFile {
public:
    // `peak`: the loudest sample, as a share of full scale.
    static std::string mp3(const Synth& sound, double peak);
    static std::string wav(const Synth& sound, double peak);
};

}  // namespace artgen
