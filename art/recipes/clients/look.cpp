/*
 * Holds the table of clients, built on the first call of Looks and shared by reference from then
 * on.
 */
#include "art/recipes/clients/look.h"

namespace art::clients {

// Each row follows the field order of Look, and the inner braces are the portrait's backdrop,
// lips, cheeks and lids. The colours share one type, so two in the wrong order still compile.
const std::array<Look, 4>& Looks() {
    // clang-format off
    static const std::array<Look, 4> looks{{
        //                                          skin      hair      brows     iris      dress
        {"rosie", HairStyle::Waves, Print::Dots,    0xF9CBB2, 0x80402A, 0x48261C, 0x3E9A8E, 0x8FD9CB,
         {0xFBC9DA, 0xE83568, 0xFF7C96, 0xB565C8}},
        {"daisy", HairStyle::Bun,   Print::Flowers, 0xFDD7C4, 0xD29455, 0x7A4C28, 0x4A8CDC, 0xA9C4FA,
         {0xC4F0DC, 0xF8609A, 0xFF8FA8, 0xF590A0}},
        {"zuri",  HairStyle::Puffs, Print::Stripes, 0x9A6042, 0x35222A, 0x2C1819, 0x9A5A2A, 0xFFCE54,
         {0xD9C9F7, 0xB81E50, 0xD0485C, 0xF5B840}},
        {"luna",  HairStyle::Bob,   Print::Hearts,  0xDDA276, 0x9C78D8, 0x503752, 0x7E8A3A, 0xFF8F9C,
         {0xFFE6B8, 0xF2553F, 0xF5705E, 0x30C4DC}},
    }};
    // clang-format on
    return looks;
}

}  // namespace art::clients
