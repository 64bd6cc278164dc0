/*
 * Reads anchors from data in one of three forms: a preset's name, a pair of numbers, or four
 * numbers. The shape of the data picks the branch, with text tested first.
 */
#include "engine/gui/anchors_codec.h"

#include <array>

namespace engine {
namespace {

struct Preset {
    std::string_view name;
    float left, bottom, right, top;
};

constexpr std::array<Preset, 16> kPresets{{
    {"center", 0.5f, 0.5f, 0.5f, 0.5f},
    {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},
    {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},
    {"topLeft", 0, 1, 0, 1},
    {"topRight", 1, 1, 1, 1},
    {"bottomLeft", 0, 0, 0, 0},
    {"bottomRight", 1, 0, 1, 0},
    {"stretch", 0, 0, 1, 1},
    {"stretchX", 0, 0.5f, 1, 0.5f},
    {"stretchY", 0.5f, 0, 0.5f, 1},
    {"topEdge", 0, 1, 1, 1},
    {"bottomEdge", 0, 0, 1, 0},
    {"leftEdge", 0, 0, 0, 1},
    {"rightEdge", 1, 0, 1, 1},
}};

}  // namespace

void Codec<Anchors>::Read(Anchors& value, const Data& data, const ReadContext&) {
    if (data.IsText()) {
        const auto preset = std::ranges::find(kPresets, data.AsText(), &Preset::name);
        // The next line dereferences preset, so this relies on Fail not returning.
        if (preset == kPresets.end()) data.Fail("no anchor is named '" + data.AsText() + "'");
        // "topEdge" gives min (0, 1) and max (1, 1); y grows upwards.
        value = {{preset->left, preset->bottom}, {preset->right, preset->top}};
    } else if (data.AsList().size() == 2) {
        value = Anchors::At(ReadValue<Vec2>(data));
    } else {
        // A list of any length but two is read as four numbers: left, bottom, right, top.
        value = detail::Channels<Anchors>::Make(ReadValue<Vec4>(data));
    }
}

}  // namespace engine
