#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/playhead.h"

namespace engine {

/// Mixes an animator's layers and writes the result into its tree.
class Pose {
public:
    Pose(const AnimatorController& controller, Object& root);

    void Apply(std::span<Playhead> playheads);
    /// Puts back what it has written, and writes no more.
    void Release();

private:
    /// A channel is empty where a layer has no say.
    using Channels = std::array<std::optional<float>, kMaxChannels>;

    struct LayerValue {
        Channels shown;
        Channels fadingFrom;
    };

    struct Property {
        const Vec4& Rest();

        std::optional<AnimatedProperty> target;
        bool isSwitch = false;
        bool isRootActivity = false;
        std::optional<Vec4> rest;  ///< Read when it is first needed, so that code can place a new object first.
        std::vector<LayerValue> layers;
        Channels keyed;  ///< By the layer being mixed.
        Channels mixed;
        Channels written;
        bool isDriven = false;  ///< Keyed by a state that has moved.
    };

    void SampleLayer(const Playhead& playhead);
    static void MixLayer(Property& property, std::size_t layer, const Playhead& playhead);
    static void Write(Property& property);

    std::vector<Property> properties;
    bool isReleased = false;
};

}  // namespace engine
