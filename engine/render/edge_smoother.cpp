#include "engine/render/edge_smoother.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr int kFaintestEdge = 14;  ///< Of 255, in any one channel.
constexpr int kWholeShare = 256;

// Four pixels, which the processor works on at once.
using Channels = std::uint8_t __attribute__((vector_size(16)));
using Lanes = std::int32_t __attribute__((vector_size(16)));
constexpr int kPixelsAtOnce = sizeof(Channels) / sizeof(Pixel);

Channels Max(Channels a, Channels b) {
    return a > b ? a : b;
}

Channels Difference(const Pixel* first, const Pixel* second) {
    Channels a;
    Channels b;
    std::memcpy(&a, first, sizeof a);
    std::memcpy(&b, second, sizeof b);
    return Max(a, b) - (a < b ? a : b);
}

/// For each pixel, the greatest of its red, green and blue.
Lanes Contrast(Channels difference) {
    const auto lanes = std::bit_cast<Lanes>(difference);
    const Channels most = Max(std::bit_cast<Channels>(lanes >> 8), std::bit_cast<Channels>(lanes >> 16));
    return std::bit_cast<Lanes>(Max(difference, most)) & 0xFF;
}

/// Which side of an edge is the brighter, so that the two sides of a thin line are told apart.
std::uint8_t Facing(const Pixel& near, const Pixel& far) {
    return near.r + near.g + near.b >= far.r + far.g + far.b ? 1 : 2;
}

bool Any(auto mask) {
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(mask);
    return (halves[0] | halves[1]) != 0;
}

/// The area, over the pixel at `index` from the end of a run, under a line that falls from half a pixel at that end
/// to nothing in the middle of the run.
float CutOffArea(int index, int length) {
    const float middle = length * 0.5f;
    const float from = index;
    const float to = std::min(from + 1, middle);
    return (to - from) * (1 - (from + to) / length) * 0.5f;
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int share) {
    return (from * (kWholeShare - share) + to * share + kWholeShare / 2) / kWholeShare;
}

}  // namespace

void EdgeSmoother::Smooth(Image& image) {
    if (image.IsEmpty()) return;
    auto& [level, upright] = directions;
    level.along = upright.across = 1;
    level.across = upright.along = image.Width();
    FindEdges(image, level);
    FindEdges(image, upright);

    Pixel* pixels = &image.At(0, 0);
    touches.clear();
    SmoothRuns(pixels, level, upright);
    SmoothRuns(pixels, upright, level);
    for (const auto& [index, towards, share] : touches) {
        Pixel& p = pixels[index];
        p = {Mix(p.r, towards.r, share), Mix(p.g, towards.g, share), Mix(p.b, towards.b, share),
             Mix(p.a, towards.a, share)};
    }
}

void EdgeSmoother::FindEdges(const Image& image, Direction& direction) {
    direction.edges.clear();
    direction.isEdge.assign(image.Pixels().size(), false);
    const Pixel* pixels = image.Pixels().data();
    const int across = direction.across;
    // The rim of the picture is left out, so that every edge has the neighbours that it is compared with.
    for (int y = 1; y < image.Height() - 2; ++y) {
        const int rowEnd = (y + 1) * image.Width() - 2;
        for (int first = y * image.Width() + 1; first + kPixelsAtOnce <= rowEnd; first += kPixelsAtOnce) {
            const Pixel* near = pixels + first;
            const Channels difference = Difference(near, near + across);
            if (!Any(difference >= kFaintestEdge)) continue;

            // A step that is not the steepest of its slope is only shading.
            const Channels beside = Max(Difference(near - across, near), Difference(near + across, near + 2 * across));
            const Lanes contrast = Contrast(difference);
            const Lanes isEdge = (contrast >= kFaintestEdge) & (contrast >= Contrast(beside));
            for (int i = 0; i < kPixelsAtOnce; ++i) {
                if (!isEdge[i]) continue;
                direction.isEdge[first + i] = Facing(near[i], near[i + across]);
                direction.edges.push_back(first + i);
            }
        }
    }
}

void EdgeSmoother::SmoothRuns(const Pixel* pixels, const Direction& direction, const Direction& crossing) {
    const int along = direction.along;
    for (const int first : direction.edges) {
        const std::uint8_t facing = direction.isEdge[first];
        if (direction.isEdge[first - along] == facing) continue;
        int length = 1;
        while (direction.isEdge[first + length * along] == facing) ++length;
        SmoothEnd(pixels, first, along, length, direction, crossing);
        SmoothEnd(pixels, first + (length - 1) * along, -along, length, direction, crossing);
    }
}

void EdgeSmoother::SmoothEnd(const Pixel* pixels, int end, int inwards, int length, const Direction& direction,
                             const Direction& crossing) {
    const int across = crossing.along;
    const int riser = std::min(end, end - inwards);
    const bool isBelow = crossing.isEdge[riser];
    const bool isAbove = crossing.isEdge[riser + across];
    // Whether the same edge goes on one pixel further out, a row back or forth. The two sides of a line one pixel
    // thin step in the same place, so that their risers meet: only this tells their steps apart.
    const int beyond = end - inwards;
    const bool goesBack = direction.isEdge[beyond - across] == direction.isEdge[end];
    const bool goesForth = direction.isEdge[beyond + across] == direction.isEdge[end];

    bool stepsBack = isBelow;
    if (isBelow == isAbove) {
        if (!isBelow || goesBack == goesForth) return;
        stepsBack = goesBack;
    } else if (crossing.isEdge[stepsBack ? riser - across : riser + 2 * across] &&
               !(stepsBack ? goesBack : goesForth)) {
        return;  // A riser of more than one pixel makes a corner, or a run of its own.
    }

    for (int i = 0; 2 * i < length; ++i) {
        const int near = end + i * inwards;
        const int share = static_cast<int>(CutOffArea(i, length) * kWholeShare);
        touches.push_back({stepsBack ? near : near + across, pixels[stepsBack ? near + across : near], share});
    }
}

}  // namespace engine
