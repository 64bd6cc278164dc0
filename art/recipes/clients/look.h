#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace art::clients {

inline constexpr std::uint32_t kGold = 0xFFCF6B;

enum class HairStyle { Waves, Bun, Puffs, Bob };
enum class Print { Dots, Flowers, Stripes, Hearts };

/// What sets one client apart from the others. Colours are 0xRRGGBB.
struct Look {
    std::string name;
    HairStyle hairStyle;
    Print print;
    std::uint32_t skin;
    std::uint32_t hair;
    std::uint32_t brows;
    std::uint32_t iris;
    std::uint32_t dress;

    /// She comes to the game bare-faced; only her portrait is made up.
    struct Portrait {
        std::uint32_t backdrop;
        std::uint32_t lips;
        std::uint32_t cheeks;
        std::uint32_t lids;
    } portrait;
};

const std::array<Look, 4>& Looks();

}  // namespace art::clients
