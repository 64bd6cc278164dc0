/*
 * Checks the finished sound and music files for peaks, loudness and clicks at the loop point.
 * ReadChannels splits a file's 16-bit samples by channel, three measures each boil one channel
 * down to a number, and the test holds those numbers to limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/resource_folders.h"

namespace {

using Channel = std::vector<double>;

// The layout of a plain WAV header: the channel count's low byte is at 22 and the samples begin at
// 44.
constexpr std::size_t kHeaderBytes = 44, kChannelCountByte = 22;
constexpr std::size_t kTenthOfASecond = 3200;  ///< Samples.

std::vector<Channel> ReadChannels(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(file), {});
    // A file too short to hold the channel count throws here instead of being read past its end.
    std::vector<Channel> channels(bytes.at(kChannelCountByte));
    // An odd byte at the end is left out. Samples alternate between channels, so in stereo samples
    // 0, 2, 4 go to the first.
    for (std::size_t i = 0; kHeaderBytes + 2 * i + 1 < bytes.size(); ++i) {
        std::int16_t sample;
        std::memcpy(&sample, &bytes[kHeaderBytes + 2 * i], sizeof sample);
        channels[i % channels.size()].push_back(sample / 32768.0);
    }
    return channels;
}

// Needs at least one sample, which is why the test asserts that first.
double PeakDecibels(const Channel& channel) {
    const auto [low, high] = std::ranges::minmax(channel);
    return 20 * std::log10(std::max(-low, high));
}

double LoudestMomentDecibels(const Channel& channel) {
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const double leaving = i < kTenthOfASecond ? 0 : channel[i - kTenthOfASecond];
        // A running sum: the newest square enters and the one a window ago leaves. A steady 0.1
        // gives 32 / 3200 = 0.01, or -20 dB.
        energy += channel[i] * channel[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / kTenthOfASecond);
}

/// How sharply the wave bends where its end meets its start, against the sharpest bend near by. A click stands out.
double SeamSharpness(const Channel& channel) {
    constexpr int kReach = 160;
    // Indices wrap round, so -1 is the last sample and 0 the first. The channel must have at least
    // 161 samples for this.
    const auto at = [&](int i) { return channel[(channel.size() + i) % channel.size()]; };
    // The small floor keeps silence from dividing by zero.
    double seam = 0, nearby = 1e-4;
    for (int i = -kReach; i < kReach; ++i) {
        double& sharpest = i == -1 || i == 0 ? seam : nearby;
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    }
    return seam / nearby;
}

// A sound that plays once begins and ends in silence, so it passes for a seamless loop too.
TEST(BakedSounds, HaveHeadroomEvenLoudnessAndNoClickAtTheirEnds) {
    for (const char* family : {"sounds", "music"}) {
        const std::filesystem::path folder = std::filesystem::path(game::ResourceFolders().back()) / family;
        ASSERT_FALSE(std::filesystem::is_empty(folder));
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            for (const Channel& channel : ReadChannels(file.path())) {
                ASSERT_FALSE(channel.empty());
                EXPECT_LT(PeakDecibels(channel), -1);
                EXPECT_NEAR(LoudestMomentDecibels(channel), -19.5, 2.5);
                EXPECT_LT(SeamSharpness(channel), 1.2);
            }
        }
    }
}

}  // namespace
