// Every sound the game plays decodes to audible sound of a fitting length:
// short effects, praise jingles a little longer, the two tunes long enough to
// loop; none is louder than the ring of the phone, none clips, and the loops
// repeat without a gap.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each listed sound is decoded through SDL_mixer and its samples are measured for length, loudness
// and leading silence. The suite opens the audio device once, and the decoding tests skip
// themselves if that failed. These two constants are both the format asked of the device and the
// divisors that turn sample counts into seconds, so they must change together with it. The format
// tests read the first bytes of the files directly and need no device.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

class SoundAssetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to precede SDL_InitSubSystem, which picks the driver. The final 0 leaves a driver
        // already set in the environment in place.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The device is opened only if SDL's audio started; a failure of either leaves open_
        // false, and Mix_CloseAudio is then not called.
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) == 0;
        if (open_) Mix_Init(MIX_INIT_MP3);
    }
    static void TearDownTestSuite() {
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static bool open_;
};
bool SoundAssetTest::open_ = false;

struct Sound {
    const char* name;
    double minSeconds, maxSeconds;
};

const Sound kSounds[] = {
    {"bg.mp3", 8, 16},
    {"bg1.mp3", 8, 16},
    {"dialog1.mp3", 0.3, 3},
    {"dialog2.mp3", 0.3, 3},
    {"dialog3.mp3", 0.3, 3},
    {"dialog4.mp3", 0.3, 3},
    {"buttonup.mp3", 0.02, 1},
    {"buttondown.mp3", 0.02, 1},
    {"takephotos.mp3", 0.1, 2},
    {"phone.mp3", 0.5, 4},
    {"mogu.mp3", 0.1, 2},
    {"jump.mp3", 0.05, 2},
    {"mianmo.mp3", 0.5, 4},
    {"shower.mp3", 0.5, 4},
    {"blush.mp3", 0.1, 2},
    {"chunfengji.mp3", 0.5, 4},
    {"buttonclothes.mp3", 0.1, 2},
    {"start.wav", 0.3, 3},
    {"snip.mp3", 0.05, 1},
    {"sizzle.mp3", 0.1, 1},
    {"squirt.mp3", 0.1, 1},
    {"pluck.mp3", 0.05, 1},
    {"pat.mp3", 0.05, 1},
    {"brushing.mp3", 0.5, 4},
    {"pageturn.mp3", 0.1, 1},
    {"giftopen.mp3", 0.2, 2},
    {"prize.mp3", 0.3, 2},
    {"delight.mp3", 0.3, 2},
    {"notquite.mp3", 0.3, 2},
    {"showstart.mp3", 0.3, 2},
};

// The sounds played over and over: the two tunes and the tools' loops.
const char* const kLoops[] = {"bg.mp3", "bg1.mp3", "shower.mp3", "mianmo.mp3", "brushing.mp3"};

std::string pathOf(const char* name) { return (std::filesystem::path(WEDDING_ASSET_DIR) / name).string(); }

// The left channel of a sound as the mixer plays it (empty when it does not decode).
std::vector<std::int16_t> decodeLeft(const char* name) {
    std::vector<std::int16_t> left;
    Mix_Chunk* chunk = Mix_LoadWAV(pathOf(name).c_str());
    if (!chunk) return left;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    const size_t frames = chunk->alen / sizeof(std::int16_t) / kChannels;
    for (size_t i = 0; i < frames; ++i) left.push_back(samples[i * kChannels]);
    Mix_FreeChunk(chunk);
    return left;
}

// The root mean square of `count` samples from `first`, wrapping round the end as a loop does.
double rmsOf(const std::vector<std::int16_t>& samples, size_t first, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) {
        const double s = samples[(first + i) % samples.size()];
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

TEST_F(SoundAssetTest, EverySoundDecodesToAudibleSoundOfItsLength) {
    if (!open_) GTEST_SKIP() << "no audio output to decode with: " << Mix_GetError();
    for (const Sound& sound : kSounds) {
        Mix_Chunk* chunk = Mix_LoadWAV(pathOf(sound.name).c_str());
        ASSERT_NE(chunk, nullptr) << sound.name << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // Mix_LoadWAV converts to the device's format, so the buffer holds 16-bit samples with
        // left and right interleaved. 176400 bytes are 88200 samples, or 44100 per channel: one
        // second.
        const size_t count = chunk->alen / sizeof(std::int16_t);
        const double seconds = static_cast<double>(count) / kChannels / kRate;
        int loudest = 0;
        for (size_t i = 0; i < count; ++i)
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        // The figures are already copied out, so the chunk can go before the checks; samples must
        // not be read after this.
        Mix_FreeChunk(chunk);
        EXPECT_GE(seconds, sound.minSeconds) << sound.name;
        EXPECT_LE(seconds, sound.maxSeconds) << sound.name;
        EXPECT_GT(loudest, 3000) << sound.name << " is silent";
    }
}

// The encoder's delay (about 50 ms of silence) is dropped by the decoder, so effects
// answer a tap at once and the tunes loop without a gap.
TEST_F(SoundAssetTest, EverySoundStartsAtOnce) {
    if (!open_) GTEST_SKIP() << "no audio output to decode with: " << Mix_GetError();
    // At 44100 Hz in stereo this is 882 interleaved samples; 50 ms of encoder delay would be 4410
    // and fail.
    constexpr double kMostLeadSeconds = 0.01;
    for (const Sound& sound : kSounds) {
        Mix_Chunk* chunk = Mix_LoadWAV(pathOf(sound.name).c_str());
        ASSERT_NE(chunk, nullptr) << sound.name << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const size_t count = chunk->alen / sizeof(std::int16_t);
        size_t first = 0;
        while (first < count && std::abs(static_cast<int>(samples[first])) < 300) ++first;
        // If no sample reaches 300, first equals count, and the whole length of the sound counts
        // as lead.
        Mix_FreeChunk(chunk);
        EXPECT_LE(static_cast<double>(first) / kChannels / kRate, kMostLeadSeconds) << sound.name;
    }
}

// Loudness in 50 ms windows. The loudest sound before the tools' answers came was the phone's ring
// (about 17 200); the encoder may overshoot the composed peak a little, but never to full scale.
TEST_F(SoundAssetTest, NoSoundIsLouderThanThePhoneAndNoneClips) {
    if (!open_) GTEST_SKIP() << "no audio output to decode with: " << Mix_GetError();
    constexpr size_t kWindow = kRate / 20;
    constexpr double kLoudestWindow = 17500;
    constexpr int kMostPeak = 31500;
    for (const Sound& sound : kSounds) {
        const std::vector<std::int16_t> samples = decodeLeft(sound.name);
        ASSERT_GT(samples.size(), kWindow) << sound.name;
        double loudest = 0;
        for (size_t first = 0; first + kWindow <= samples.size(); first += kWindow / 4)
            loudest = std::max(loudest, rmsOf(samples, first, kWindow));
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LE(loudest, kLoudestWindow) << sound.name;
        EXPECT_LE(peak, kMostPeak) << sound.name << " comes close to clipping";
    }
}

// A loop never falls silent, and on either side of its seam (its last 10 ms, its first 10 ms) it
// is no quieter than anywhere inside: no gap as when a tune's notes stopped short of its end.
TEST_F(SoundAssetTest, LoopsRepeatWithoutAGap) {
    if (!open_) GTEST_SKIP() << "no audio output to decode with: " << Mix_GetError();
    constexpr size_t kWindow = kRate / 100;
    constexpr double kSilence = 300;  // 1 % of full scale
    for (const char* name : kLoops) {
        const std::vector<std::int16_t> samples = decodeLeft(name);
        ASSERT_GT(samples.size(), 10 * kWindow) << name;
        double quietest = 1e9;
        for (size_t first = kWindow; first + 2 * kWindow <= samples.size(); first += kWindow / 2)
            quietest = std::min(quietest, rmsOf(samples, first, kWindow));
        const double end = rmsOf(samples, samples.size() - kWindow, kWindow);
        const double start = rmsOf(samples, 0, kWindow);
        EXPECT_GE(quietest, kSilence) << name << " falls silent inside";
        EXPECT_GE(std::min(end, start), std::max(0.8 * quietest, kSilence))
            << name << ": " << end << " before the seam, " << start << " after it, " << quietest
            << " at the quietest inside";
    }
}

TEST(SoundFileFormat, StartChimeIsAPlainPcmWave) {
    std::ifstream in(pathOf("start.wav"), std::ios::binary);
    ASSERT_TRUE(in) << "start.wav missing";
    char header[44] = {};
    in.read(header, sizeof header);
    ASSERT_EQ(in.gcount(), 44);
    EXPECT_EQ(std::string(header, 4), "RIFF");
    EXPECT_EQ(std::string(header + 8, 8), "WAVEfmt ");
    EXPECT_EQ(header[20], 1) << "not PCM";
    // "data" lies at byte 36 only when a 16-byte format block comes first and no other chunk
    // stands between them.
    EXPECT_EQ(std::string(header + 36, 4), "data");
}

TEST(SoundFileFormat, MusicAndEffectsAreMp3Frames) {
    for (const Sound& sound : kSounds) {
        const std::string name = sound.name;
        // The length test comes first because size() - 4 would wrap around for a shorter name. It
        // is the suffix that leaves out "start.wav".
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".mp3") != 0) continue;
        std::ifstream in(pathOf(sound.name), std::ios::binary);
        ASSERT_TRUE(in) << name << " missing";
        // Zeroed, so a file too short to fill both bytes fails the checks below.
        unsigned char sync[2] = {};
        in.read(reinterpret_cast<char*>(sync), 2);
        // An MPEG audio frame starts with eleven set bits (no ID3 tag is written).
        EXPECT_EQ(sync[0], 0xff) << name;
        // The mask keeps the top three bits, which with the eight of the first byte make eleven:
        // 0xfb & 0xe0 is 0xe0.
        EXPECT_EQ(sync[1] & 0xe0, 0xe0) << name;
    }
}

}  // namespace
