/*
 * Plays sounds and music through SoundManager and checks them in two ways: by the state of the
 * audio sources, and by recording what the device puts out. Sounds are played by sources on the
 * manager's child objects, which are reused, and a SoundHandle stands for one play on such a
 * source. The tests cover the pool, handles that outlive their play, the pause around an
 * advertisement, muting, volumes and the settings. A recording needs OpenRecorder before the
 * sounds start.
 */
#include "core/game/audio/sound_manager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "core/game/audio/audio_source_ctrl.h"
#include "core/game/player/player_data.h"
#include "engine/scene/time.h"
#include "sdk/sdk.h"
#include "tests/support/listening.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SoundManagerTest : public WorldTest {
protected:
    SoundManagerTest() {
        SoundManager::Instance();
        Step();
    }

    // Music plays from a source on the manager's own object, while the pooled sources sit on its
    // children.
    static AudioSource& Music() { return *SoundManager::Instance()->object().GetComponent<AudioSource>(); }
    static int PoolSize() { return SoundManager::Instance()->object().ChildCount(); }
};

TEST_F(SoundManagerTest, EverySoundNameIsHeard) {
    AudioDevice::OpenRecorder();
    for (const std::string_view name : SoundNames::allIds) {
        // The music track is in a table of its own, and PlaySoundReturn looks up effects.
        if (name.empty() || name == MusicNames::BG_Music) continue;
        const SoundHandle sound = SoundManager::PlaySoundReturn(name);
        Step();
        EXPECT_GT(RecordLevel(0.3f).x, 0.002f) << name;
        sound.StopSound();
        // Recorded and thrown away, to give the sound time to fade before silence is measured.
        RecordLevel(0.05f);
        EXPECT_LT(RecordLevel(0.05f).x, 1e-4f) << name;
    }
}

TEST_F(SoundManagerTest, ThePoolGrowsOnlyWhenAllAreBusy) {
    for (int round = 0; round < 2; ++round) {
        // Eleven at once need eleven sources. The second round must find them free again, so the
        // pool still holds eleven at the end. The name in lower case also shows that case doesn't
        // matter.
        for (int i = 0; i < 11; ++i) SoundManager::PlaySound("pop");
        EXPECT_EQ(PlayingSounds(), std::vector<std::string>(11, "Pop"));
        RunFor(0.3f);
        EXPECT_THAT(PlayingSounds(), IsEmpty());
    }
    EXPECT_EQ(PoolSize(), 11);
}

TEST_F(SoundManagerTest, AHandleAndItsCallbackBelongToOnePlay) {
    int stops = 0;
    const SoundHandle pop = SoundManager::PlaySoundReturn("Pop", {}, 1, 0, [&] { ++stops; });
    const AudioSourceCtrl* slot = pop.Source();
    ASSERT_TRUE(RunUntil([&] { return stops == 1; }, 0.3f));
    EXPECT_FALSE(pop);

    const SoundHandle loop = SoundManager::PlayLooping("Blending");
    // The loop has to land on the source that pop used, or the calls through the old handle below
    // would prove nothing.
    ASSERT_EQ(loop.Source(), slot);
    // The play behind this handle is over, so neither call may reach the loop now on the same
    // source.
    pop.SetVolume(0);
    pop.StopSound();
    RunFor(3);
    EXPECT_TRUE(loop);
    EXPECT_GT(slot->audioSource().Volume(), 0);
    loop.StopSound();
    // Still 1: the callback went with the first play, and stopping the loop must not run it again.
    EXPECT_EQ(stops, 1);
}

TEST_F(SoundManagerTest, AnAdvertisementFreezesSoundsAndQueuesNewOnes) {
    AudioDevice::OpenRecorder();
    SoundManager::PlayMusic(MusicNames::BG_Music);
    const SoundHandle scoop = SoundManager::PlayLooping("Scoop");
    SoundManager::PlaySound("Pop");
    RunFor(0.1f);
    EXPECT_GT(RecordLevel(0.1f).x, 0.01f);
    const float musicTime = Music().Time();

    sdk::Ads().onPauseGame.Raise(true);
    scoop.SetPitch(2);
    SoundManager::PlaySound("Collect");
    SoundManager::PlaySound("Collect");
    const SoundHandle late = SoundManager::PlayLooping("Stirring");
    // Pop lasts less than 0.3 seconds, so if it were not frozen it would be gone after this.
    RunFor(1);
    // Skips the fade-out, so that only the silence after it is measured.
    RecordLevel(0.05f);
    EXPECT_LT(RecordLevel(0.1f).x, 1e-4f);

    sdk::Ads().onPauseGame.Raise(false);
    // The two frozen sounds go on, and the loop asked for during the pause has started along with
    // both one-shots, though those share a name.
    EXPECT_THAT(PlayingSounds(), ElementsAre("Scoop", "Pop", "Stirring", "Collect", "Collect"));
    // The pitch set during the pause does reach the frozen loop, but as 1.4 and not the 2 asked
    // for; the loop begun in the pause keeps 1.
    EXPECT_EQ(scoop.Source()->audioSource().Pitch(), 1.4f);
    EXPECT_EQ(late.Source()->audioSource().Pitch(), 1);
    EXPECT_TRUE(Music().IsPlaying());
    // Exactly equal, as the music must neither run on during the pause nor start over.
    EXPECT_EQ(Music().Time(), musicTime);
}

// Pausing or going on where the wave stands would click, at every rewarded view.
TEST_F(SoundManagerTest, AnAdvertisementFadesTheMixOutAndBackInWithoutAClick) {
    AudioDevice::OpenRecorder();
    SoundManager::PlayMusic(MusicNames::BG_Music);
    const SoundHandle stirring = SoundManager::PlayLooping("Stirring");
    std::vector<float> left;
    const auto listen = [&](float seconds) {
        for (int frame = 0; frame < seconds * time::kFramesPerSecond; ++frame) {
            Step();
            const std::vector<float> heard = Service<AudioDevice>().Record(time::kRealFrameTime);
            // Samples come as left, right, left, right, so every second one is the left channel.
            for (std::size_t i = 0; i < heard.size(); i += 2) left.push_back(heard[i]);
        }
    };
    /// Of the wave, from the sample `from` on.
    const auto sharpestBend = [&](std::size_t from, float seconds) {
        float sharpest = 0;
        // The second difference is 0 on a straight line and large at a jump: 0, 0, 0.5 gives 0.5.
        // It also reads the sample after the last i, so the stretch has to lie within what was
        // recorded.
        for (std::size_t i = from + 1; i < from + seconds * AudioDevice::kRecordingRate; ++i)
            sharpest = std::max(sharpest, std::abs(left[i - 1] - 2 * left[i] + left[i + 1]));
        return sharpest;
    };

    listen(1);
    const std::size_t paused = left.size();
    sdk::Ads().onPauseGame.Raise(true);
    listen(0.5f);
    const std::size_t resumed = left.size();
    sdk::Ads().onPauseGame.Raise(false);
    listen(0.5f);
    // Starts half a second in and ends at 0.9, so it covers only the undisturbed mix. That is the
    // measure for both fades: neither may bend the wave more sharply than the sounds do by
    // themselves.
    const float steady = sharpestBend(paused / 2, 0.4f);
    EXPECT_LT(sharpestBend(paused, 0.1f), steady);
    EXPECT_LT(sharpestBend(resumed, 0.1f), steady);
    stirring.StopSound();
}

TEST_F(SoundManagerTest, MutingSilencesOnlyLoopsAndKeepsTheirVolume) {
    const SoundHandle loop = SoundManager::PlayLooping("Blending");
    const SoundHandle once = SoundManager::PlaySoundReturn("Win");
    const float full = loop.Source()->audioSource().Volume();
    SoundManager::SetMuteLoopingSounds(true);
    Step();
    // Set while muted, so the source stays at 0, but the value must be kept for later.
    loop.SetVolume(0.5f);
    EXPECT_EQ(loop.Source()->audioSource().Volume(), 0);
    EXPECT_GT(once.Source()->audioSource().Volume(), 0);

    SoundManager::SetMuteLoopingSounds(false);
    Step();
    // The 0.5 scales the loop's full volume and doesn't replace it.
    EXPECT_EQ(loop.Source()->audioSource().Volume(), full / 2);
}

// Pieces land in the bowl a frame apart: each copy of the clip still plays at its record's volume, and even five of
// the loudest, begun a frame after each other, stay clear of full scale.
TEST_F(SoundManagerTest, EveryOneShotPlaysAtItsRecordsVolume) {
    AudioDevice::OpenRecorder();
    const auto& table = SoundManager::Instance()->clipData;
    const float recorded = std::ranges::find(table, "Snap", &AudioData::clipName)->volume;
    std::vector<SoundHandle> copies;
    float peak = 0;
    for (int frame = 0; frame < engine::time::kFramesPerSecond; ++frame) {
        // One copy on each of frames 0 to 4; the loop then runs on to a full second to catch the
        // peak of all five.
        if (frame < 5) copies.push_back(SoundManager::PlaySoundReturn("Snap"));
        Step();
        for (const float sample : Service<AudioDevice>().Record(engine::time::kRealFrameTime))
            peak = std::max(peak, std::abs(sample));
        if (frame == 4) {
            for (const SoundHandle& copy : copies) {
                // All five plays must still be alive, so a later copy may not take the source of
                // an earlier one.
                ASSERT_TRUE(copy);
                EXPECT_EQ(copy.Source()->audioSource().Volume(), recorded);
            }
        }
    }
    // Without this a silent recording would pass the limit below.
    EXPECT_GT(peak, 0.01f);
    EXPECT_LT(peak, 1);
}

TEST_F(SoundManagerTest, UnknownNamesAndTheSettingsPlayNothing) {
    EXPECT_FALSE(SoundManager::PlayLooping("Kazoo"));
    SoundManager::PlayMusic("Polka");
    EXPECT_EQ(Logged("No clipData with name Kazoo"), 1);
    EXPECT_EQ(Logged("No musicData with name Polka"), 1);

    PlayerData::SetSoundEnabled(false);
    PlayerData::SetMusicEnabled(false);
    SoundManager::PlayMusic(MusicNames::BG_Music);
    SoundManager::PlayLooping("Blending");
    SoundManager::PauseSounds(true);
    SoundManager::PlaySound("Pop");
    // Sound is switched on before the pause ends, so a Pop queued while it was off would be heard
    // now. The setting has to count at the moment of the request.
    PlayerData::SetSoundEnabled(true);
    SoundManager::PauseSounds(false);
    EXPECT_THAT(PlayingSounds(), IsEmpty());
    EXPECT_FALSE(Music().IsPlaying());
}

}  // namespace
