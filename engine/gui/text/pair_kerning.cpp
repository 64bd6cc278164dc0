/*
 * Looks up kerning in a raw OpenType glyph-positioning table. The constructor copies the table,
 * follows its feature list to the "kern" lookups and keeps the offsets of their pair subtables;
 * `Between` searches those on each query, reading the bytes in place. The other reads go through
 * `Reader::U16`, which checks the bounds, so a bad offset yields 0 instead of a read outside the
 * copy. Offsets rather than pointers are stored, so they still hold when the object is copied or
 * moved.
 */
#include "engine/gui/text/pair_kerning.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr unsigned kPairAdjustment = 2;
constexpr unsigned kExtension = 9;
constexpr unsigned kXAdvance = 0x4;
constexpr unsigned kXPlacement = 0x1;
constexpr std::size_t kKernTag = 0x6B65726E;  ///< "kern"

/// Big-endian numbers at offsets; anything past the end reads as 0.
struct Reader {
    std::span<const std::uint8_t> bytes;

    unsigned U16(std::size_t at) const {
        return at + 2 > bytes.size() ? 0 : static_cast<unsigned>(bytes[at] << 8 | bytes[at + 1]);
    }
    // The cast restores the sign: 0xFFB6 becomes -74.
    int S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::size_t U32(std::size_t at) const { return std::size_t{U16(at)} << 16 | U16(at + 2); }

    /// The index of `glyph` in a coverage table, if it is covered.
    std::optional<unsigned> Coverage(std::size_t table, unsigned glyph) const {
        const unsigned format = U16(table), count = U16(table + 2);
        for (unsigned i = 0; i < count; ++i) {
            if (format == 1 && U16(table + 4 + 2 * i) == glyph) return i;
            // Six bytes a range: first glyph, last glyph, index of the first. In a range from 10
            // to 20 that starts at index 5, glyph 12 has index 7.
            const std::size_t range = table + 4 + 6 * i;
            if (format == 2 && U16(range) <= glyph && glyph <= U16(range + 2)) {
                return U16(range + 4) + glyph - U16(range);
            }
        }
        return std::nullopt;
    }

    // A glyph that is not listed belongs to class 0, which can have pair values like the other
    // classes.
    unsigned Class(std::size_t table, unsigned glyph) const {
        const unsigned format = U16(table);
        if (format == 1) {
            const unsigned first = U16(table + 2), count = U16(table + 4);
            return glyph >= first && glyph - first < count ? U16(table + 6 + 2 * (glyph - first)) : 0;
        }
        const unsigned count = format == 2 ? U16(table + 2) : 0;
        for (unsigned i = 0; i < count; ++i) {
            const std::size_t range = table + 4 + 6 * i;
            if (U16(range) <= glyph && glyph <= U16(range + 2)) return U16(range + 4);
        }
        return 0;
    }

    /// The horizontal move that a pair's two value records make: the first glyph's advance and the second's place.
    int PairValue(std::size_t records, unsigned format1, unsigned format2) const {
        // The set bits of a format name the fields that are present, two bytes each, in bit order:
        // in format 0x5 one field comes before the advance, so it stands at offset 2.
        const auto fieldsBefore = [](unsigned format, unsigned field) { return std::popcount(format & (field - 1)); };
        int value = 0;
        if (format1 & kXAdvance) value += S16(records + 2 * fieldsBefore(format1, kXAdvance));
        const std::size_t second = records + 2 * std::popcount(format1 & 0xFF);
        if (format2 & kXPlacement) value += S16(second);
        return value;
    }

    // `nullopt` lets the search go on to the next subtable, while a found 0 ends it.
    std::optional<int> PairIn(std::size_t subtable, unsigned left, unsigned right) const {
        const std::optional<unsigned> index = Coverage(subtable + U16(subtable + 2), left);
        if (!index) return std::nullopt;
        const unsigned format1 = U16(subtable + 4), format2 = U16(subtable + 6);
        const std::size_t recordSize = 2 * (std::popcount(format1 & 0xFF) + std::popcount(format2 & 0xFF));

        if (U16(subtable) == 1) {
            if (*index >= U16(subtable + 8)) return std::nullopt;
            const std::size_t set = subtable + U16(subtable + 10 + 2 * *index);
            const unsigned count = U16(set);
            for (unsigned i = 0; i < count; ++i) {
                // Two bytes for the right glyph, then both value records.
                const std::size_t pair = set + 2 + i * (2 + recordSize);
                if (U16(pair) == right) return PairValue(pair + 2, format1, format2);
            }
            return std::nullopt;
        }
        if (U16(subtable) == 2) {
            const unsigned class1 = Class(subtable + U16(subtable + 8), left);
            const unsigned class2 = Class(subtable + U16(subtable + 10), right);
            const unsigned class1Count = U16(subtable + 12), class2Count = U16(subtable + 14);
            if (class1 >= class1Count || class2 >= class2Count) return std::nullopt;
            // Rows go by the left class, columns by the right: classes 2 and 3 with 5 columns give
            // record 13, at 16 + 13 * 2 = 42 if a record takes 2 bytes.
            return PairValue(subtable + 16 + (class1 * class2Count + class2) * recordSize, format1, format2);
        }
        return std::nullopt;
    }
};

/// The lookups that the "kern" feature of any script names, each once and in the order of the list.
std::vector<unsigned> KernLookups(const Reader& read) {
    const std::size_t features = read.U16(6);
    std::vector<unsigned> lookups;
    for (unsigned i = 0, count = read.U16(features); i < count; ++i) {
        const std::size_t record = features + 2 + 6 * i;
        if (read.U32(record) != kKernTag) continue;
        const std::size_t feature = features + read.U16(record + 4);
        for (unsigned j = 0, indices = read.U16(feature + 2); j < indices; ++j) {
            lookups.push_back(read.U16(feature + 4 + 2 * j));
        }
    }
    // Several scripts can name the same lookup, and a repeat would add its kerning twice in
    // `Between`.
    std::ranges::sort(lookups);
    const auto repeated = std::ranges::unique(lookups);
    lookups.erase(repeated.begin(), repeated.end());
    return lookups;
}

}  // namespace

PairKerning::PairKerning(std::span<const std::uint8_t> table) : bytes(table.begin(), table.end()) {
    const Reader read{bytes};
    // An empty table reads as version 0 and ends here too.
    if (read.U16(0) != 1) return;
    const std::size_t lookupList = read.U16(8);
    for (const unsigned index : KernLookups(read)) {
        if (index >= read.U16(lookupList)) continue;
        const std::size_t lookup = lookupList + read.U16(lookupList + 2 + 2 * index);
        const unsigned type = read.U16(lookup);
        std::vector<std::size_t>& subtables = lookups.emplace_back();
        for (unsigned i = 0, count = read.U16(lookup + 4); i < count; ++i) {
            std::size_t subtable = lookup + read.U16(lookup + 6 + 2 * i);
            // An extension subtable only points to the real one, by a 32-bit offset from its own
            // start. One that wraps another type is skipped below.
            if (type == kExtension && read.U16(subtable + 2) == kPairAdjustment) {
                subtable += read.U32(subtable + 4);
            } else if (type != kPairAdjustment) {
                continue;
            }
            if (subtable < bytes.size()) subtables.push_back(subtable);
        }
        // An empty lookup left in the list would make `IsEmpty` false and keep `Font::Kerning`
        // from the face's older table.
        if (subtables.empty()) lookups.pop_back();
    }
}

int PairKerning::Between(unsigned left, unsigned right) const {
    const Reader read{bytes};
    int total = 0;
    // Within one lookup the first subtable that knows the pair decides; separate lookups add up.
    for (const std::vector<std::size_t>& subtables : lookups) {
        for (const std::size_t subtable : subtables) {
            if (const std::optional<int> value = read.PairIn(subtable, left, right)) {
                total += *value;
                break;
            }
        }
    }
    return total;
}

}  // namespace engine
