#pragma once
// Encodes a composed sound as the bytes of an MP3 (LAME, mono, constant bit
// rate) or of a 16-bit PCM WAV file.

#include <string>

namespace artgen {

class Synth;

class SoundFile {
public:
    static std::string mp3(const Synth& sound);
    static std::string wav(const Synth& sound);
};

}  // namespace artgen
