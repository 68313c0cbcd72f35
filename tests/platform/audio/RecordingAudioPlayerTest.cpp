// The recording player's lines (the headless trace depends on their wording) and
// the state it keeps, which game tests read to know what the player would hear.
#include <gtest/gtest.h>

#include "platform/audio/RecordingAudioPlayer.h"

using platform::RecordingAudioPlayer;
using EffectState = RecordingAudioPlayer::EffectState;

TEST(RecordingAudioPlayerTest, WritesOneLinePerCallWithIdsFromOne) {
    RecordingAudioPlayer player;
    std::vector<std::string> heard;
    // The listener gets each line as it is written; its copy is compared with the stored lines at
    // the end.
    player.setLineListener([&](const std::string& line) { heard.push_back(line); });

    player.playMusic("bg.mp3", true);
    player.playMusic("tick.mp3", false);
    // Music calls use up no ids: two came before this, and the first effect still gets 1. With
    // pitch 1, pan 0, gain 1 and no loop, its line holds just the file and the id.
    EXPECT_EQ(player.playEffect("buttonup.mp3", false, 1, 0, 1), 1u);
    // Here every setting differs from those plain values, so loop, pitch, pan and gain all appear
    // in the line.
    EXPECT_EQ(player.playEffect("dryer.mp3", true, 1.5f, -0.5f, 0.25f), 2u);
    player.pauseEffect(2);
    player.resumeEffect(2);
    player.stopEffect(2);
    player.pauseMusic();
    player.resumeMusic();
    player.stopMusic();
    player.pauseAllEffects();
    player.resumeAllEffects();
    player.stopAllEffects();

    const std::vector<std::string> expected = {
        "audio music bg.mp3 loop",
        "audio music tick.mp3 once",
        "audio effect buttonup.mp3 -> 1",
        "audio effect dryer.mp3 loop pitch 1.5 pan -0.5 gain 0.25 -> 2",
        "audio pauseEffect 2",
        "audio resumeEffect 2",
        "audio stopEffect 2",
        "audio pauseMusic",
        "audio resumeMusic",
        "audio stopMusic",
        "audio pauseAllEffects",
        "audio resumeAllEffects",
        "audio stopAllEffects",
    };
    EXPECT_EQ(player.getLines(), expected);
    EXPECT_EQ(heard, expected);
}

TEST(RecordingAudioPlayerTest, MusicReplacesPausesAndStops) {
    RecordingAudioPlayer player;
    EXPECT_FALSE(player.isMusicPlaying());
    player.resumeMusic();  // nothing to resume yet
    EXPECT_FALSE(player.isMusicPlaying());

    player.playMusic("bg1.mp3", true);
    player.pauseMusic();
    EXPECT_TRUE(player.isMusicPaused());
    player.playMusic("bg.mp3", true);  // a new track plays at once, even after a pause
    EXPECT_TRUE(player.isMusicPlaying());
    // The file name follows the replacement, so the paused "bg1.mp3" is forgotten and a later
    // resume could not bring it back.
    EXPECT_EQ(player.getMusicFile(), "bg.mp3");

    player.stopMusic();
    player.resumeMusic();  // a stopped track does not come back
    EXPECT_FALSE(player.isMusicPlaying());
    // A stopped track is neither playing nor paused. Both flags are checked because a resume acts
    // on the paused state, and the file name is emptied as well.
    EXPECT_FALSE(player.isMusicPaused());
    EXPECT_EQ(player.getMusicFile(), "");
}

TEST(RecordingAudioPlayerTest, EffectStatesFollowPauseResumeAndStop) {
    RecordingAudioPlayer player;
    auto a = player.playEffect("a.mp3", true, 1, 0, 1);
    auto b = player.playEffect("b.mp3", true, 1, 0, 1);
    auto c = player.playEffect("c.mp3", false, 1, 0, 1);

    // Stopping is final for an id: neither the single resume on the next line nor the resume of
    // all effects further down may revive it.
    player.stopEffect(c);
    player.resumeEffect(c);  // stopped stays stopped
    player.pauseAllEffects();
    // Resuming one id after pausing all of them affects that id alone, which leaves the three
    // effects in three different states.
    player.resumeEffect(a);
    EXPECT_EQ(player.getEffectState(a), EffectState::Playing);
    EXPECT_EQ(player.getEffectState(b), EffectState::Paused);
    EXPECT_EQ(player.getEffectState(c), EffectState::Stopped);

    player.resumeAllEffects();  // brings back the paused one only
    // The ids come back in the order they were started. Here a was resumed on its own and b by the
    // call above, while c is missing because it was stopped.
    EXPECT_EQ(player.getPlayingEffects(), (std::vector<RecordingAudioPlayer::EffectId>{a, b}));
    EXPECT_EQ(player.getEffectFile(b), "b.mp3");

    player.stopAllEffects();
    EXPECT_TRUE(player.getPlayingEffects().empty());
    // An id that was never handed out reads as Unknown, which keeps it apart from an effect that
    // has ended as Stopped.
    EXPECT_EQ(player.getEffectState(99), EffectState::Unknown);
}

TEST(RecordingAudioPlayerTest, InstalledPlayerIsTheOneTheGameReaches) {
    RecordingAudioPlayer player;
    // The installed player is a local object, so it has to be uninstalled before this test
    // returns, or the global access point would refer to a destroyed player.
    platform::AudioPlayer::setInstance(&player);
    platform::AudioPlayer::getInstance().playMusic("bg.mp3", true);
    platform::AudioPlayer::setInstance(nullptr);
    platform::AudioPlayer::getInstance().playMusic("lost.mp3", true);  // the silent fallback

    // One line only: the call made after uninstalling went elsewhere and left no trace here.
    EXPECT_EQ(player.getLines(), std::vector<std::string>{"audio music bg.mp3 loop"});
}
