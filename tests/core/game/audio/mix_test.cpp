// The sounds that a level plays at once, mixed by the real device over the music.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/game/audio/sound_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/loudness.h"
#include "engine/scene/time.h"
#include "tests/support/listening.h"
#include "tests/support/world_test.h"

using namespace game;
using engine::AudioDevice;

namespace {

constexpr float kFullScale = 1;
/// The busiest moment of a level may stand this far above the music, but no further: it must still be heard.
constexpr double kMostOverMusicDecibels = 7;
constexpr float kMomentSeconds = 1.5f;

/// What plays together at the busiest moment of one part of a level.
struct Moment {
    const char* name;
    std::vector<std::string_view> loops;
    std::vector<std::string_view> shots;  ///< All at once, which is as loud as they get.
};

const Moment kMoments[] = {
    {"adding and stirring", {"Shake", "Stirring"}, {"CollisionSound", "CollisionSound", "CollisionSound", "Bleep"}},
    {"pouring a liquid", {"Pour", "Stirring"}, {"ScoopHoney", "ScoopCollisionHoney"}},
    {"blending", {"Blending"}, {"FallIntoBlender", "LidClose", "CollisionSound", "CollisionSound"}},
    {"cutting", {}, {"Cut2", "CollisionSound", "Bleep"}},
    {"grating", {"Grating_Short"}, {"Bleep"}},
    {"melting", {"Melting", "SlimePour"}, {"Snap"}},
    {"filling the container", {"SlimePourLong"}, {"SpoonFly", "LidOpen"}},
    {"making up the client", {"Rumbling", "Reactions", "EndLevelLipstick"}, {"Kiss", "PowderApply2"}},
    {"winning", {"Rumbling", "Reactions"}, {"Win", "Collect"}},
    {"counting the rewards", {"ScoreCount"}, {"score_counter_loop", "Claim_x2", "pop_upNew", "PopupOpen"}},
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

class MixTest : public WorldTest, public testing::WithParamInterface<Moment> {
protected:
    MixTest() {
        AudioDevice::OpenRecorder();
        SoundManager::Instance();
        Step();
    }

    /// Left and right interleaved, a frame at a time, as the game runs.
    std::vector<float> Listen(float seconds) {
        std::vector<float> samples;
        for (int frame = 0; frame < engine::time::kFramesPerSecond * seconds; ++frame) {
            Step();
            const std::vector<float> heard = engine::Service<AudioDevice>().Record(engine::time::kRealFrameTime);
            samples.insert(samples.end(), heard.begin(), heard.end());
        }
        return samples;
    }

    std::vector<float> ListenToMoment(const Moment& moment) {
        std::vector<SoundHandle> loops;
        for (const std::string_view loop : moment.loops) loops.push_back(SoundManager::PlayLooping(loop));
        for (const std::string_view shot : moment.shots) SoundManager::PlaySound(shot);
        std::vector<float> samples = Listen(kMomentSeconds);
        for (const SoundHandle& loop : loops) loop.StopSound();
        RunFor(3);  // Until every one-shot has ended.
        return samples;
    }

    static double RootMeanSquare(const std::vector<float>& samples) {
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        return std::sqrt(energy / static_cast<double>(samples.size()));
    }

    static float Peak(const std::vector<float>& samples) {
        return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
    }
};

TEST_P(MixTest, NeitherClipsNorDrownsTheMusic) {
    SoundManager::PlayMusic(MusicNames::BG_Music);
    const double music = RootMeanSquare(Listen(SoundManager::Instance()->musicData.at(0).clip->Length()));
    const std::vector<float> together = ListenToMoment(GetParam());
    EXPECT_LT(std::abs(Peak(together)), kFullScale);

    SoundManager::StopMusic();
    const double effects = RootMeanSquare(ListenToMoment(GetParam()));
    EXPECT_LT(engine::Decibels(effects / music), kMostOverMusicDecibels);
    EXPECT_THAT(PlayingSounds(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Level, MixTest, testing::ValuesIn(kMoments), [](const auto& moment) {
    std::string name = moment.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

}  // namespace
