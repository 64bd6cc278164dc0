// The baked clips behind the sound and music tables, read as the game reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/game/audio/sound_manager.h"
#include "engine/audio/loudness.h"
#include "engine/base/strings.h"
#include "tests/support/world_test.h"

using namespace game;

namespace {

using Channel = std::vector<double>;

// A peak of -1 decibel is about 0.89 of full scale.
constexpr double kCeilingDecibels = -1;
// Accepts -22 to -17.
constexpr double kLoudnessDecibels = -19.5, kLoudnessTolerance = 2.5;  ///< Of the loudest tenth of a second.
constexpr double kSharpestSeam = 1.2;                                  ///< Against the sharpest bend near by.
constexpr double kMostAlike = 0.95;  ///< Correlation of two clips over their common length.

std::vector<Channel> Channels(const engine::AudioClip& clip) {
    const std::vector<std::int16_t> samples = clip.ReadSamples();
    std::vector<Channel> channels(clip.ChannelCount());
    // Deals the interleaved samples out in turn: with two channels, 0, 2, 4 go to the first and 1,
    // 3, 5 to the second. Dividing by 32768 brings 16-bit values into the range from -1 to just
    // under 1.
    for (std::size_t i = 0; i < samples.size(); ++i) channels[i % channels.size()].push_back(samples[i] / 32768.0);
    return channels;
}

double PeakDecibels(const Channel& channel) {
    const auto [low, high] = std::ranges::minmax(channel);
    // The deeper side counts: a low of -0.8 and a high of 0.5 give a peak of 0.8. The channel must
    // not be empty, which the caller asserts first.
    return engine::Decibels(std::max(-low, high));
}

double LoudestMomentDecibels(const Channel& channel, int sampleRate) {
    const std::size_t window = sampleRate / 10;
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
        // A running sum: each step adds the new sample's energy and takes off that of the sample a
        // window ago, so the clip is passed over once. At 44100 samples a second the window is
        // 4410.
        const double leaving = i < window ? 0 : channel[i - window];
        energy += channel[i] * channel[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    // Energy over the window is a mean square, hence 10 and not 20 before the logarithm. A clip
    // shorter than the window is still divided by all of it, and so reads as quieter.
    return 10 * std::log10(most / window);
}

/// How sharply the wave bends where its end meets its start, against the sharpest bend near by. A click stands out.
double SeamSharpness(const Channel& channel) {
    constexpr int kReach = 160;
    // Joins the end to the start, so at(-1) is the last sample. The loop goes down to at(-161), so
    // the channel needs at least that many samples.
    const auto at = [&](int i) { return channel[(channel.size() + i) % channel.size()]; };
    // The small start value keeps silence from dividing 0 by 0, and keeps a tiny step between
    // silent ends from looking sharp.
    double seam = 0, nearby = 1e-4;
    for (int i = -kReach; i < kReach; ++i) {
        // Only the bends centred on the last sample, -1, and the first, 0, reach across the join;
        // the others are the measure for them.
        double& sharpest = i == -1 || i == 0 ? seam : nearby;
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    }
    return seam / nearby;
}

/// 1 for the same wave at any strength.
double Correlation(const Channel& first, const Channel& second) {
    // The energies start just above 0, so that a silent clip gives 0 and not 0 / 0.
    double both = 0, firstEnergy = 1e-12, secondEnergy = 1e-12;
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        both += first[i] * second[i];
        firstEnergy += first[i] * first[i];
        secondEnergy += second[i] * second[i];
    }
    // The absolute value makes a copy turned upside down count as a copy too.
    return std::abs(both) / std::sqrt(firstEnergy * secondEnergy);
}

// Reads each row of both tables into one list with its samples split by channel, so the tests can
// compare effects with music as well as with each other.
class SoundTableTest : public WorldTest {
protected:
    SoundTableTest() {
        for (const auto* table : {&SoundManager::Instance()->clipData, &SoundManager::Instance()->musicData}) {
            for (const AudioData& row : *table) rows.push_back({row.clipName, row.clip, Channels(*row.clip)});
        }
    }

    struct Row {
        std::string name;
        std::shared_ptr<engine::AudioClip> clip;
        std::vector<Channel> channels;
    };

    static bool Has(const std::vector<AudioData>& table, std::string_view name) {
        // A row without a loaded clip doesn't count, and the name must match in case too.
        return std::ranges::any_of(table, [&](const AudioData& row) { return row.clipName == name && row.clip; });
    }

    std::vector<Row> rows;
};

TEST_F(SoundTableTest, EveryNameHasItsOwnRowAndClip) {
    const SoundManager& manager = *SoundManager::Instance();
    for (const std::string_view name : SoundNames::allIds) {
        if (name.empty()) continue;
        // Music names are looked for only in the music table and all others only in the effects
        // table, so a row in the wrong one fails.
        const bool isMusic = std::ranges::count(MusicNames::allIds, name) > 0;
        EXPECT_TRUE(Has(isMusic ? manager.musicData : manager.clipData, name)) << name;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With j below i each pair is met once and no row meets itself. Case is ignored because
        // the manager finds sounds that way, so "Pop" and "pop" would clash.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(engine::EqualsIgnoreCase(rows[i].name, rows[j].name));
    }
}

// A sound that plays once begins and ends in silence, so it passes for a seamless loop too.
TEST_F(SoundTableTest, EveryClipHasHeadroomEvenLoudnessAndNoClickAtItsEnds) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stops the test here, as the measurements below need samples to work on.
        ASSERT_FALSE(row.channels.empty());
        for (const Channel& channel : row.channels) {
            ASSERT_FALSE(channel.empty());
            EXPECT_LT(PeakDecibels(channel), kCeilingDecibels);
            EXPECT_NEAR(LoudestMomentDecibels(channel, row.clip->SampleRate()), kLoudnessDecibels, kLoudnessTolerance);
            EXPECT_LT(SeamSharpness(channel), kSharpestSeam);
        }
    }
}

TEST_F(SoundTableTest, NoTwoRowsShareAClipOrACopyOfOne) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            SCOPED_TRACE(rows[i].name + " and " + rows[j].name);
            // Catches two rows that point to one clip; the correlation below catches the same
            // audio loaded as two clips, judged by the first channel.
            EXPECT_NE(rows[i].clip, rows[j].clip);
            EXPECT_LT(Correlation(rows[i].channels[0], rows[j].channels[0]), kMostAlike);
        }
    }
}

}  // namespace
