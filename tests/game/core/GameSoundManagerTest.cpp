// The mute switch and the background rules, heard through the recording player.
#include <gtest/gtest.h>

#include "game/core/GameSoundManager.h"
#include "platform/audio/RecordingAudioPlayer.h"

using game::GameSoundManager;
using platform::RecordingAudioPlayer;
using EffectState = RecordingAudioPlayer::EffectState;

namespace {

// A store of its own for each test: the singleton keeps its switch for the process.
class FreshSoundManager : public GameSoundManager {};

// Puts a recorder in place of the process-wide audio player, so a test can read back what the
// manager asked for.
class GameSoundManagerTest : public testing::Test {
protected:
    void SetUp() override { platform::AudioPlayer::setInstance(&player); }
    // The recorder dies with the fixture, so the global pointer must let go of it first or it
    // would dangle.
    void TearDown() override { platform::AudioPlayer::setInstance(nullptr); }

    RecordingAudioPlayer player;
    FreshSoundManager sound;
};

// The muted request for bg.mp3 is dropped, not queued: bg1.mp3 stays loaded and paused, and
// unmuting resumes it.
TEST_F(GameSoundManagerTest, MutedMusicRequestKeepsTheOldTrackForUnmute) {
    sound.playBgSound("bg1.mp3");
    sound.pauseSound();
    sound.playBgSound("bg.mp3");
    EXPECT_TRUE(player.isMusicPaused());
    sound.resumeSound();
    EXPECT_EQ(player.getMusicFile(), "bg1.mp3");
    EXPECT_TRUE(player.isMusicPlaying());
}

TEST_F(GameSoundManagerTest, MutedEffectsAreNotStarted) {
    sound.pauseSound();
    sound.playEffect("buttonup.mp3");
    sound.playLoopEffect("dryer.mp3");
    EXPECT_TRUE(player.getPlayingEffects().empty());
}

// Turning the switch on sends no stop to a loop that is already running.
TEST_F(GameSoundManagerTest, MutingLetsPlayingEffectsGoOn) {
    sound.playLoopEffect("dryer.mp3");
    sound.pauseSound();
    EXPECT_EQ(player.getPlayingEffects().size(), 1u);
}

// One loop is remembered at a time. Starting second.mp3 takes the place of first.mp3, so it needs
// stopAllEffect here to end the older loop.
TEST_F(GameSoundManagerTest, StopLoopEffectStopsOnlyTheLatestLoop) {
    sound.playLoopEffect("first.mp3");
    auto first = player.getPlayingEffects().at(0);
    sound.playLoopEffect("second.mp3");
    auto second = player.getPlayingEffects().at(1);
    sound.stopLoopEffect("first.mp3");  // the name is not looked at
    EXPECT_EQ(player.getEffectState(first), EffectState::Playing);
    EXPECT_EQ(player.getEffectState(second), EffectState::Stopped);
    sound.stopAllEffect();
    EXPECT_EQ(player.getEffectState(first), EffectState::Stopped);
}

// A refused loop must not overwrite the remembered one, or stopLoopEffect could no longer reach
// first.mp3.
TEST_F(GameSoundManagerTest, MutedLoopRequestKeepsTheRememberedLoop) {
    sound.playLoopEffect("first.mp3");
    auto first = player.getPlayingEffects().at(0);
    sound.pauseSound();
    sound.playLoopEffect("second.mp3");
    sound.stopLoopEffect("second.mp3");
    EXPECT_EQ(player.getEffectState(first), EffectState::Stopped);
}

TEST_F(GameSoundManagerTest, StopLoopEffectBeforeAnyLoopDoesNothing) {
    sound.playEffect("buttonup.mp3");
    // Forgets the start of buttonup.mp3, so the lines hold nothing but what stopLoopEffect sends.
    player.clearLines();
    sound.stopLoopEffect("x.mp3");
    EXPECT_TRUE(player.getLines().empty());
}

// Coming back wakes the music alone; the loop is still paused afterwards.
TEST_F(GameSoundManagerTest, BackgroundPausesAllAndForegroundResumesOnlyMusic) {
    sound.playBgSound("bg.mp3");
    sound.playLoopEffect("dryer.mp3");
    auto loop = player.getPlayingEffects().at(0);
    sound.DidEnterBackground();
    EXPECT_TRUE(player.isMusicPaused());
    EXPECT_EQ(player.getEffectState(loop), EffectState::Paused);
    sound.WillEnterForeground();
    EXPECT_TRUE(player.isMusicPlaying());
    EXPECT_EQ(player.getEffectState(loop), EffectState::Paused);
}

// The music is paused for two reasons here, and coming back lifts just one of them: the mute
// switch still holds.
TEST_F(GameSoundManagerTest, ForegroundWhileMutedLeavesMusicPaused) {
    sound.playBgSound("bg.mp3");
    sound.pauseSound();
    sound.DidEnterBackground();
    sound.WillEnterForeground();
    EXPECT_TRUE(player.isMusicPaused());
}

}  // namespace
