/*
 * Reads an animation clip from its record into tracks and timed events. Read hands each field to
 * its reader, and SettleLength runs last because the length depends on what they have collected.
 * Afterwards the events are sorted and none lies beyond the length.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kAtTheEnd = std::numeric_limits<float>::infinity();
/// Of a clip that is only a pose: over by the next frame.
constexpr float kShortestLength = 0.001f;

/// "Left, Right" is two names.
std::vector<std::string> SplitNames(std::string_view list) {
    // The search for the next name starts at the last comma and skips commas and spaces. When
    // nothing follows, min keeps remove_prefix within the list, and an empty name is added.
    std::vector<std::string> names;
    for (std::size_t comma = 0; comma != list.npos;) {
        list.remove_prefix(std::min(list.find_first_not_of(", ", comma), list.size()));
        comma = list.find(',');
        names.emplace_back(list.substr(0, comma));
    }
    return names;
}

}  // namespace

void AnimationClip::Read(const Data& record) {
    for (const Data& field : record.AsRecord()) {
        if (field.IsNull()) continue;
        if (field.Key() == "tracks") {
            // "on" is looked up here, so it may stand before or after "tracks".
            for (const Data& properties : field.AsRecord()) ReadTracks(properties, record["on"]);
        } else if (field.Key() == "events") {
            for (const Data& event : field.AsList()) ReadEvent(event);
        } else if (field.Key() == "loop") {
            loops = field.AsFlag();
        } else if (field.Key() != "length" && field.Key() != "on") {
            field.Fail("an animation has no '" + field.Key() + "'");
        }
    }
    SettleLength(record["length"]);
}

void AnimationClip::ReadTracks(const Data& properties, const Data& subject) {
    if (properties.IsNull()) return;
    const Data& stagger = properties["stagger"];
    // The key "." stands for the objects listed in "on", if there are any.
    const bool isForSubject = properties.Key() == "." && !subject.IsNull();
    float delay = 0;
    for (const std::string& object : SplitNames(isForSubject ? subject.AsText() : properties.Key())) {
        for (const Data& keys : properties.AsRecord()) {
            if (&keys != &stagger && !keys.IsNull()) tracks.emplace_back(object, keys, delay);
        }
        // Each object starts later than the one before: "A, B, C" with a stagger of 0.1 gets the
        // delays 0, 0.1 and 0.2.
        if (!stagger.IsNull()) delay += stagger.AsFloat();
    }
}

void AnimationClip::ReadEvent(const Data& event) {
    const std::vector<Data>& parts = event.AsList();
    if (parts.size() != 2 && parts.size() != 3) event.Fail("an event is [time, call] or [time, call, argument]");
    const float time = parts[0].IsText() && parts[0].AsText() == "end" ? kAtTheEnd : parts[0].AsFloat();
    events.push_back({time, AnimationCall(parts[1], parts.size() == 3 ? parts[2] : Data())});
}

void AnimationClip::SettleLength(const Data& written) {
    // Events at the same time keep their written order, and "end", being infinite, sorts last.
    std::ranges::stable_sort(events, {}, &TimedCall::time);
    length = kShortestLength;
    for (const TimedCall& event : events) {
        if (event.time != kAtTheEnd) length = std::max(length, event.time);
    }
    if (written.IsNull()) {
        for (const Track& track : tracks) length = std::max(length, track.EndTime());
    } else if (written.AsFloat() >= length) {
        // A written length may cut tracks short, but not events: with an event at 0.5, a length of
        // 0.3 fails.
        length = written.AsFloat();
    } else {
        written.Fail("the length must be above 0 and reach the last event");
    }
    // Gives "end" its real time. With tracks that end at 2 and no written length, it becomes 2.
    for (TimedCall& event : events) event.time = std::min(event.time, length);
}

}  // namespace engine
