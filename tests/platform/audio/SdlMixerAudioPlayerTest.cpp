// The SDL_mixer backend on the dummy audio driver (as in CI): it opens, plays
// WAV music and effects with the expected states, and without a device it logs
// once and stays silent instead of failing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/TestScratch.h"
#include "platform/audio/SdlMixerAudioPlayer.h"

using platform::SdlMixerAudioPlayer;

namespace {

// Low byte first, as WAV files store numbers whatever the host's byte order. For example 22050 is
// 0x5622 and is written as 22 56.
void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
// The low half goes first, so all four bytes end up in little-endian order.
void put32(std::ofstream& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

// One second of a quiet 440 Hz square wave, 16-bit mono PCM.
void writeWav(const std::string& path) {
    const uint32_t rate = 22050, samples = rate;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes of the tag and the size itself: 36 further header bytes
    // plus two bytes a sample, here 36 + 44100 = 44136.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    // Bytes per second: 22050 samples of two bytes make 44100. It has to agree with the block size
    // of 2 and the 16 bits per sample written next.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    // The sign flips every 25 samples, so a full wave takes 50 and 22050 / 50 gives about 440 Hz.
    // The cast turns -2000 into its two's complement bit pattern, 63536.
    for (uint32_t i = 0; i < samples; ++i) put16(out, uint16_t((i / 25) % 2 ? 2000 : -2000));
}

class SdlMixerAudioPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        writeWav(wav);
        // SDL reads this variable when audio is initialised, so it must be set before a test calls
        // open().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    testscratch::ScratchDir dir{"mixer-test"};
    // Initialised from dir, so it must stay declared after it; logLines below depends on logs in
    // the same way.
    std::string wav = dir.file("tone.wav");
    testscratch::LogCapture logs;
    std::vector<std::string>& logLines = logs.lines;
};

TEST_F(SdlMixerAudioPlayerTest, MusicPlaysPausesResumesAndStops) {
    SdlMixerAudioPlayer player;
    ASSERT_TRUE(player.open());
    player.playMusic(wav, true);
    EXPECT_TRUE(player.isMusicPlaying());
    player.pauseMusic();
    EXPECT_FALSE(player.isMusicPlaying());
    player.resumeMusic();
    EXPECT_TRUE(player.isMusicPlaying());
    player.playMusic(wav, true);  // replacing the track keeps music going
    EXPECT_TRUE(player.isMusicPlaying());
    player.stopMusic();
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SdlMixerAudioPlayerTest, EffectsGetIncreasingIdsAndObeyStop) {
    SdlMixerAudioPlayer player;
    ASSERT_TRUE(player.open());
    auto first = player.playEffect(wav, true, 1, -1, 0.5f);
    auto second = player.playEffect(wav, false, 1, 0, 1);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    player.pauseEffect(first);
    player.resumeEffect(first);
    player.stopEffect(first);
    player.pauseAllEffects();
    player.resumeAllEffects();
    player.stopAllEffects();
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SdlMixerAudioPlayerTest, MissingFileLogsOnceAndPlaysNothing) {
    SdlMixerAudioPlayer player;
    ASSERT_TRUE(player.open());
    const std::string missing = dir.file("nothing.mp3");
    player.playEffect(missing, false, 1, 0, 1);
    player.playEffect(missing, false, 1, 0, 1);
    // The failed effect load does not silence this one: music reports its own failure, which makes
    // the second line.
    player.playMusic(missing, true);
    EXPECT_FALSE(player.isMusicPlaying());
    ASSERT_EQ(logLines.size(), 2u);  // one for the effect (remembered), one for the music
    // rfind with position 0 matches only at the start of the line, so the reason that follows the
    // file name may vary.
    EXPECT_EQ(logLines[0].rfind("AUDIO: cannot load " + missing, 0), 0u) << logLines[0];
}

TEST_F(SdlMixerAudioPlayerTest, WithoutADeviceLogsOneLineAndStaysSilent) {
    // Replaces the driver chosen in SetUp for the length of open() only; it is put back right
    // after, since the environment is shared by the whole process.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlMixerAudioPlayer player;
    EXPECT_FALSE(player.open());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    player.playMusic(wav, true);
    EXPECT_FALSE(player.isMusicPlaying());
    // Ids are handed out even without a device, so callers need no special case for silence.
    EXPECT_EQ(player.playEffect(wav, false, 1, 0, 1), 1u);
    player.stopAllEffects();
    // The single line comes from open(); the play and stop calls after it add none.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0].rfind("AUDIO: no audio device", 0), 0u) << logLines[0];
}

}  // namespace
