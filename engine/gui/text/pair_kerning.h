#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The kerning pairs of a typeface's glyph-positioning table: how much closer or further apart two glyphs stand
/// than their advances say. Reads the lookups of the "kern" feature, of pairs listed one by one or by classes; a
/// table it does not understand, or cut short, leaves those pairs at 0 rather than failing.
class PairKerning {
public:
    PairKerning() = default;
    /// `table` is the whole glyph-positioning table, as the file holds it.
    explicit PairKerning(std::span<const std::uint8_t> table);

    /// In font units: negative brings `right` closer to `left`.
    int Between(unsigned left, unsigned right) const;
    bool IsEmpty() const { return lookups.empty(); }

private:
    std::vector<std::uint8_t> bytes;
    /// Where the pair-adjustment subtables of each lookup start, in the order they apply.
    std::vector<std::vector<std::size_t>> lookups;
};

}  // namespace engine
