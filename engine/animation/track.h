#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/data/data.h"
#include "engine/math/vector.h"

namespace engine {

inline constexpr int kMaxChannels = 4;

/// What a track's keys are written as.
enum class ValueKind { Number, Flag, Vector, Color };

/// The keys of one property of one object.
class Track {
public:
    /// `written` is a field of a clip, such as "position.y+": [[0, 0], [0.5, 2, "out"]].
    Track(std::string object, const Data& written, float delay);

    float EndTime() const { return keys.back().time; }
    bool Keys(int channel) const { return onlyChannel < 0 || channel == onlyChannel; }
    /// `beneath` is what the channel would be without this track.
    float Sample(float time, int channel, float beneath, bool loops) const;

    std::string object;
    std::string property;  ///< Without its channel and its sign.
    Data source;           ///< For messages.
    ValueKind kind = ValueKind::Number;
    int vectorSize = 0;
    int onlyChannel = -1;
    int propertyIndex = 0;  ///< Given by the controller; the same for all its tracks of this property.

private:
    enum class Relation { Absolute, Added, Multiplied };

    /// Its value is `offset + factor * beneath`.
    struct Key {
        float time = 0;
        Vec4 offset;
        Vec4 factor;
        Ease ease = Ease::Smooth;
    };

    Relation ReadName(std::string_view name);
    Key ReadKey(const Data& key, Relation relation);
    Key ReadKeyValue(const Data& value, Relation relation);
    Vec4 ReadChannels(const Data& value);

    float ValueAt(std::size_t key, int channel, float beneath) const;
    float SlopeAt(std::size_t key, int channel, float beneath, bool loops) const;

    std::vector<Key> keys;
};

}  // namespace engine
