// Sounds as the baker saves them and the game reads them back.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art/toolkit/sound/vorbis.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/faults.h"
#include "tests/support/world_test.h"

namespace art::sound {
namespace {

/// A chord that swells and dies away, one note to each channel.
std::vector<Clip> Chord(int channels, float seconds) {
    std::vector<Clip> chord(channels, Clip(seconds));
    for (int c = 0; c < channels; ++c) {
        std::vector<float>& samples = chord[c].samples;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double t = TimeOf(i);
            const double swell = std::sin(std::numbers::pi * t / seconds);
            samples[i] = static_cast<float>(0.6 * swell * std::sin(2 * std::numbers::pi * (440 + 220 * c) * t));
        }
    }
    return chord;
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

using VorbisTest = WorldTest;

// Loops and lead-ins are timed by their length, so the decoded sound must neither start late nor run on.
TEST_F(VorbisTest, ReadsBackEverySampleInPlaceAndCloseToWhatWasSaved) {
    for (const int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const std::vector<Clip> saved = Chord(channels, 0.77f);
        AddFile(fmt::format("Chord{}.ogg", channels), Text(EncodeVorbis(saved, 0.6f)));

        const auto clip = engine::resources::Load<engine::AudioClip>(fmt::format("Chord{}", channels));
        ASSERT_EQ(clip->ChannelCount(), channels);
        EXPECT_EQ(clip->SampleRate(), kSampleRate);
        EXPECT_FLOAT_EQ(clip->Length(), saved[0].Seconds());

        const std::vector<std::int16_t> samples = clip->ReadSamples();
        ASSERT_EQ(samples.size(), saved[0].samples.size() * channels);
        for (int c = 0; c < channels; ++c) {
            double signal = 0, error = 0;
            for (std::size_t i = 0; i < saved[c].samples.size(); ++i) {
                const double wanted = saved[c].samples[i], got = samples[i * channels + c] / 32768.0;
                signal += wanted * wanted;
                error += (got - wanted) * (got - wanted);
            }
            EXPECT_GT(10 * std::log10(signal / error), 30) << "decibels of signal over error in channel " << c;
        }
    }
}

TEST_F(VorbisTest, AFileWithoutItsHeadersIsADataError) {
    const std::string whole = Text(EncodeVorbis(Chord(2, 0.5f), 0.6f));
    AddFile("Words.ogg", "no sound in here");
    AddFile("Headless.ogg", whole.substr(0, 100));  // Cut inside the headers, before any sound.
    EXPECT_THROW(engine::resources::Load<engine::AudioClip>("Words"), engine::DataError);
    EXPECT_THROW(engine::resources::Load<engine::AudioClip>("Headless"), engine::DataError);
}

}  // namespace
}  // namespace art::sound
