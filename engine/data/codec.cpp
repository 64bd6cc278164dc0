/*
 * Turns authored data into rotations, rectangles, colours and curves, and colours back into data.
 * Where several forms are allowed, the kind of the data picks one, and ReadValue reads the numbers
 * inside. What fits no form ends in Fail, which throws with the place in the file.
 */
#include "engine/data/codec.h"

#include <charconv>

namespace engine {
namespace {

constexpr const char* kChannelNames[] = {"r", "g", "b", "a"};

Color ReadHexColor(const Data& data) {
    const std::string& text = data.AsText();
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    // The length is tested first, so that the characters indexed after it exist. Parsing stops at
    // the first character that is no hex digit, so "#12G456" ends short of `end` and fails.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
        data.Fail("'" + text + "' is no colour; write #RRGGBB or #RRGGBBAA");
    }
    // "#FF000080" gives the bits FF000080: the shift leaves FF0000 for the colour, and the low
    // byte, 128, becomes an alpha of about 0.5.
    return hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255) : Color::Hex(bits);
}

Curve ReadKeys(const std::vector<Data>& list) {
    std::vector<Curve::Key> keys;
    for (const Data& key : list) {
        const auto numbers = ReadValue<std::vector<float>>(key);
        if (numbers.size() < 2 || numbers.size() > 4) key.Fail("a key is a time, a value and up to two slopes");
        // Equal times pass; only a step backwards fails.
        if (!keys.empty() && numbers[0] < keys.back().time) key.Fail("keys must be in order of time");
        // With three numbers the last is the one slope, used on both sides; with four it is the
        // outgoing slope. With two, the slopes set here are overwritten below.
        keys.push_back({numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0, numbers.back()});
    }
    // A second pass, because SmoothSlope is handed the whole list and so needs every key in place.
    for (int i = 0; i < std::ssize(keys); ++i) {
        if (list[i].AsList().size() == 2) keys[i].inSlope = keys[i].outSlope = Curve::SmoothSlope(keys, i);
    }
    return Curve(std::move(keys));
}

}  // namespace

void Codec<Quat>::Read(Quat& value, const Data& data, const ReadContext&) {
    value = FromEuler(ReadValue<Vec3>(data));
}

void Codec<Rect>::Read(Rect& value, const Data& data, const ReadContext&) {
    const auto numbers = ReadValue<Vec4>(data);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Codec<Color>::Read(Color& value, const Data& data, const ReadContext&) {
    if (data.IsText()) {
        value = ReadHexColor(data);
    } else if (data.IsList()) {
        value = Color::FromVector(ReadValue<Vec4>(data));
    } else {
        // Starts from the present colour, so {"a": 0.5} changes the alpha and leaves the other
        // channels.
        Vec4 channels = value.ToVector();
        for (int i = 0; i < 4; ++i) {
            if (const Data& channel = data[kChannelNames[i]]; !channel.IsNull()) channels[i] = channel.AsFloat();
        }
        value = Color::FromVector(channels);
    }
}

Data Codec<Color>::Write(const Color& value) {
    Data record = Data::Record();
    for (int i = 0; i < 4; ++i) record.Set(kChannelNames[i], value.ToVector()[i]);
    return record;
}

void Codec<Curve>::Read(Curve& value, const Data& data, const ReadContext&) {
    if (data.IsNumber()) {
        value = Curve::Constant(data.AsFloat());
    } else if (!data.IsText()) {
        value = ReadKeys(data.AsList());
    } else if (data.AsText() == "linear") {
        value = Curve::Linear();
    } else if (data.AsText() == "easeInOut") {
        value = Curve::EaseInOut();
    } else {
        data.Fail("'" + data.AsText() + "' is no curve; write linear, easeInOut, a number or a list of keys");
    }
}

}  // namespace engine
