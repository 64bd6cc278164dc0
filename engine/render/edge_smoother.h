#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// Morphological anti-aliasing: finds the staircases in a finished picture and blends each step by the area that a
/// straight edge through it would cut off. It touches only edges, so on a software renderer it costs a tenth of any
/// shader that must read every pixel. Keep one, to keep its memory.
class EdgeSmoother {
public:
    void Smooth(Image& image);

private:
    /// Edges that run one way. An edge is named by the index of the pixel below it, or left of it.
    struct Direction {
        int along = 0;   ///< From a pixel to the next along the edge.
        int across = 0;  ///< From a pixel to the one on the other side.
        std::vector<int> edges;
        std::vector<std::uint8_t> isEdge;  ///< 0, or which side is the brighter: 1 near, 2 far.
    };

    struct Touch {
        int pixel;
        Pixel towards;
        int share;  ///< Of 256.
    };

    static void FindEdges(const Image& image, Direction& direction);
    void SmoothRuns(const Pixel* pixels, const Direction& direction, const Direction& crossing);
    void SmoothEnd(const Pixel* pixels, int end, int inwards, int length, const Direction& direction,
                   const Direction& crossing);

    std::array<Direction, 2> directions;
    std::vector<Touch> touches;
};

}  // namespace engine
