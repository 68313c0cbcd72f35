#include "sounds/SoundFile.h"

#include <lame/lame.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "sounds/Synth.h"

namespace artgen {
namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// LAME fills tables that all its encoders share while it sets one up: one encoder at a time.
std::mutex lameMutex;

}  // namespace

std::string SoundFile::mp3(const Synth& sound, double peak) {
    std::vector<std::int16_t> pcm = sound.pcm(peak);
    std::lock_guard<std::mutex> lock(lameMutex);
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, Synth::kRate);
    lame_set_out_samplerate(lame, Synth::kRate);
    lame_set_mode(lame, MONO);
    // Variable bit rate: at this sample rate only then does the encoder write the "Info"
    // tag, which tells the decoder how much encoder delay and padding to drop, so the
    // tunes loop without a gap and the effects start at once.
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, 4);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    std::string bytes;
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return bytes;
    }
    std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), buffer.data(),
                               static_cast<int>(buffer.size()));
    if (n > 0) bytes.append(reinterpret_cast<char*>(buffer.data()), static_cast<size_t>(n));
    n = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    if (n > 0) bytes.append(reinterpret_cast<char*>(buffer.data()), static_cast<size_t>(n));
    // The stream opens with a blank frame kept for the tag; fill it in now that the stream is known.
    size_t tagBytes = lame_get_lametag_frame(lame, buffer.data(), buffer.size());
    if (tagBytes > 0 && tagBytes <= bytes.size()) {
        bytes.replace(0, tagBytes, reinterpret_cast<const char*>(buffer.data()), tagBytes);
    }
    lame_close(lame);
    return bytes;
}

std::string SoundFile::wav(const Synth& sound, double peak) {
    std::vector<std::int16_t> pcm = sound.pcm(peak);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string out = "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, Synth::kRate, 4);
    putLittleEndian(out, Synth::kRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : pcm) putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace artgen
