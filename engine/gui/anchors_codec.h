/*
 * Lets anchors be read from data and handled as four channels, in the order left, bottom, right,
 * top, which Get and Make must share.
 */
#pragma once

#include "engine/data/schema.h"
#include "engine/gui/anchors.h"

namespace engine {

template <>
struct Codec<Anchors> {
    static void Read(Anchors& value, const Data& data, const ReadContext&);
};

template <>
struct detail::Channels<Anchors> {
    static constexpr int kCount = 4;
    static Vec4 Get(const Anchors& value) { return {value.min, value.max}; }
    static Anchors Make(const Vec4& channels) { return {{channels.x, channels.y}, {channels.z, channels.w}}; }
};

}  // namespace engine
