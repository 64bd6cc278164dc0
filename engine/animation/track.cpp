/*
 * Reads the keys of one property and works out its value at a given time. Each key becomes an
 * offset and a factor on what lies beneath, so Sample treats absolute, added, multiplied and rest
 * keys alike. The name is read before the values, because its sign and channel letter decide how
 * those are understood. Reading the values then settles the kind and vector size that later keys
 * are checked or sampled by.
 */
#include "engine/animation/track.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/data/codec.h"

namespace engine {
namespace {

constexpr std::string_view kChannelLetters = "xyzwrgba";

Ease ReadEase(const Data& name) {
    // Counts through the enum, so Elastic has to stay its last entry.
    for (int i = 0; i <= static_cast<int>(Ease::Elastic); ++i) {
        if (EqualsIgnoreCase(EnumName(static_cast<Ease>(i)), name.AsText())) return static_cast<Ease>(i);
    }
    name.Fail("no ease is named '" + name.AsText() + "'");
}

// [1, 2, 3] is a single value, while [[0, 1], [2, 3]] is a list of keys.
bool IsKeyList(const Data& written) {
    return written.IsList() && !written.AsList().empty() && written.AsList().front().IsList();
}

}  // namespace

Track::Track(std::string object, const Data& written, float delay) : object(std::move(object)), source(written) {
    const Relation relation = ReadName(written.Key());
    if (!IsKeyList(written)) {
        // A bare value becomes one key at time 0 that holds throughout; the delay does not apply
        // to it.
        keys.push_back(ReadKeyValue(written, relation));
        return;
    }
    for (const Data& entry : written.AsList()) {
        Key key = ReadKey(entry, relation);
        key.time += delay;
        // Equal times are refused too, because Sample and SlopeAt divide by the time between keys.
        if (!keys.empty() && key.time <= keys.back().time) entry.Fail("a key must be later than the one before it");
        keys.push_back(key);
    }
}

Track::Relation Track::ReadName(std::string_view name) {
    Relation relation = Relation::Absolute;
    if (name.ends_with('+') || name.ends_with('*')) {
        relation = name.back() == '+' ? Relation::Added : Relation::Multiplied;
        name.remove_suffix(1);
    }
    // Needs a dot before a single known letter and something before the dot: 'position.y' is
    // channel 1 of 'position', while 'light.size' stays whole.
    if (name.size() > 2 && name[name.size() - 2] == '.' && Contains(kChannelLetters, name.substr(name.size() - 1))) {
        // The letters of a colour follow those of a vector, so the remainder maps r to 0 just like
        // x.
        onlyChannel = static_cast<int>(kChannelLetters.find(name.back())) % kMaxChannels;
        name.remove_suffix(2);
    }
    property = name;
    return relation;
}

Track::Key Track::ReadKey(const Data& entry, Relation relation) {
    const std::vector<Data>& parts = entry.AsList();
    if (parts.size() != 2 && parts.size() != 3) entry.Fail("a key is [time, value] or [time, value, ease]");
    Key key = ReadKeyValue(parts[1], relation);
    key.time = parts[0].AsFloat();
    if (parts.size() == 3) key.ease = ReadEase(parts[2]);
    return key;
}

Track::Key Track::ReadKeyValue(const Data& value, Relation relation) {
    Key key;
    // Means the value beneath, whatever the sign in the name.
    if (value.IsText() && value.AsText() == "rest") {
        key.factor = Vec4(1);
    } else if (relation == Relation::Multiplied) {
        key.factor = ReadChannels(value);
    } else {
        key.offset = ReadChannels(value);
        // The comparison gives 1 or 0: over 3, a written 2 makes 5 when added and 2 when absolute.
        key.factor = Vec4(relation == Relation::Added);
    }
    return key;
}

Vec4 Track::ReadChannels(const Data& value) {
    // One number fills all channels and leaves vectorSize alone, so it can stand among keys that
    // are vectors.
    if (value.IsNumber()) return Vec4(value.AsFloat());
    if (value.IsFlag()) {
        kind = ValueKind::Flag;
        return Vec4(value.AsFlag());
    }
    if (onlyChannel >= 0) value.Fail("one channel takes one number");
    if (value.IsText()) {
        kind = ValueKind::Color;
        vectorSize = kMaxChannels;
        return ReadValue<Color>(value).ToVector();
    }
    const int size = static_cast<int>(value.AsList().size());
    // A vectorSize of 0 means that no key has set one yet; after that, lists must match it.
    if (size < 2 || size > kMaxChannels || (vectorSize != 0 && size != vectorSize))
        value.Fail("wrong number of numbers");
    kind = ValueKind::Vector;
    vectorSize = size;
    Vec4 channels;
    for (int i = 0; i < size; ++i) channels[i] = value.AsList()[i].AsFloat();
    return channels;
}

float Track::Sample(float time, int channel, float beneath, bool loops) const {
    // Finds the first key later than `time`, so a key counts as reached exactly at its own time.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return ValueAt(0, channel, beneath);
    const float from = ValueAt(next - 1, channel, beneath);
    // Past the last key its value holds. Flags do not blend and keep the earlier key's value until
    // the next is reached.
    if (next == keys.size() || kind == ValueKind::Flag) return from;

    const float span = keys[next].time - keys[next - 1].time;
    const float t = (time - keys[next - 1].time) / span;
    // The ease belongs to the key being travelled to, not the one being left.
    const float eased = LerpUnclamped(from, ValueAt(next, channel, beneath), Eased(keys[next].ease, t));
    if (keys[next].ease != Ease::Smooth) return eased;
    const float leaving = SlopeAt(next - 1, channel, beneath, loops);
    const float arriving = SlopeAt(next, channel, beneath, loops);
    // Smooth easing alone has slope 0 at both keys. This adds the slope terms of a cubic Hermite
    // curve, scaled by `span` because slopes are per second. They vanish at t = 0 and t = 1, so
    // the curve still meets both keys.
    return eased + span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

float Track::ValueAt(std::size_t key, int channel, float beneath) const {
    return keys[key].offset[channel] + keys[key].factor[channel] * beneath;
}

// Smooth motion flows through a key on its way and rests where it turns. The harmonic mean never overshoots.
float Track::SlopeAt(std::size_t key, int channel, float beneath, bool loops) const {
    const std::size_t last = keys.size() - 1;
    if (!loops && (key == 0 || key == last)) return 0;
    const auto slopeInto = [&](std::size_t end) {
        // A step has no motion to carry on, and its 0 makes the slope at the key 0 as well.
        if (keys[end].ease == Ease::Step) return 0.0f;
        const float rise = ValueAt(end, channel, beneath) - ValueAt(end - 1, channel, beneath);
        return rise / (keys[end].time - keys[end - 1].time);
    };
    // A loop treats its first and last key as one point: the way into the last key comes before
    // key 0, and the way into key 1 follows the last.
    const float before = slopeInto(key == 0 ? last : key);
    const float after = slopeInto(key == last ? 1 : key + 1);
    // Slopes of 1 and 3 give 1.5. Opposite or flat slopes give 0, and the test also keeps the sum
    // from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
