/*
 * Gives the flat pictures one set of colours: single ones, which the painter uses as defaults for
 * borders, lips and shadows, and four-shade tones for shaded bodies.
 */
#pragma once

// The colours of everything flat, as 0xRRGGBB.

#include <cstdint>

namespace art::flat {

/// The shades of one material.
struct Tone {
    // The tones below are filled in by position, so the order of these members must not change.
    // Shading starts from the middle shade, moves to the light one towards the light and higher
    // up, and to the dark one on the far side.
    std::uint32_t light;
    std::uint32_t mid;
    std::uint32_t dark;
    std::uint32_t line;  ///< Outlines.
};

inline constexpr std::uint32_t kPaper = 0xFFFFFF;
inline constexpr std::uint32_t kPaperLip = 0xEBCFE2;
inline constexpr std::uint32_t kPlum = 0x6B3A6E;

inline constexpr Tone kPink{0xFF8FBC, 0xF84E93, 0xC72E72, 0xB02466};
inline constexpr Tone kLilac{0xC9B2FF, 0xA27CF0, 0x7B55CC, 0x6240AE};
inline constexpr Tone kMint{0x86EDBE, 0x35C98E, 0x1E9E70, 0x15805C};
inline constexpr Tone kGold{0xFFE566, 0xFFB92E, 0xDE8A14, 0xB5650C};
inline constexpr Tone kBlue{0x96DCFF, 0x4DB2F5, 0x2F88D2, 0x246CB0};
inline constexpr Tone kGrey{0xE0D9E4, 0xBDB2C6, 0x978AA3, 0x7C6E89};
inline constexpr Tone kRed{0xFF7A8C, 0xF0305A, 0xBE1848, 0x9A1240};
inline constexpr Tone kCoral{0xFFBC96, 0xFF8A62, 0xDE6045, 0xB5472F};
inline constexpr Tone kRose{0xFFDCEA, 0xFFB3D1, 0xF088B4, 0xCC5C90};
inline constexpr Tone kCream{0xFFFFFF, 0xFFF4F2, 0xE6C8DA, 0xB98CB0};
inline constexpr Tone kSkin{0xFFE3CE, 0xFBC7A8, 0xEA9C82, 0xBC6A5C};
inline constexpr Tone kGreen{0xA4E884, 0x5CC45E, 0x37994C, 0x287A40};
inline constexpr Tone kChestnut{0xC07A4E, 0x96502F, 0x6E3422, 0x56281C};
inline constexpr Tone kBronze{0xF6C595, 0xDB9458, 0xB06A38, 0x8C4E28};
inline constexpr Tone kSilver{0xFAFCFF, 0xCDD6EA, 0x9BA6C8, 0x737EA6};

}  // namespace art::flat
