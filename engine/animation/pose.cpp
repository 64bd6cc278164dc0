/*
 * Blends the layers from the first upwards into one optional value per channel, then writes the
 * result to the objects. For each playhead, SampleLayer fills `keyed` from the clip and MixLayer
 * folds it into `mixed`; Write compares that with `written` to see what has changed. The rest
 * value stands in where no layer has a say, and Release goes through Write as well to bring it
 * back.
 */
#include "engine/animation/pose.h"

#include <utility>

namespace engine {

Pose::Pose(const AnimatorController& controller, Object& root) {
    // Keeps the order of controller.properties, since SampleLayer looks a property up by its
    // track's propertyIndex.
    for (const Track* track : controller.properties) {
        Property& property = properties.emplace_back();
        property.target = FindAnimatedProperty(root, *track);
        property.isSwitch = track->kind == ValueKind::Flag;
        property.isRootActivity = track->object == "." && track->property == "active";
        property.layers.resize(controller.layers.size());
    }
}

void Pose::Apply(std::span<Playhead> playheads) {
    for (Property& property : properties) {
        if (property.target && !property.target->owner) property.target.reset();
        property.mixed = {};
        property.isDriven = false;
    }
    for (std::size_t layer = 0; layer < playheads.size(); ++layer) {
        Playhead& playhead = playheads[layer];
        if (!playhead.Current()) continue;
        SampleLayer(playhead);
        for (Property& property : properties) {
            if (property.target) MixLayer(property, layer, playhead);
        }
        // Cleared only now, because SampleLayer reads hasMoved and MixLayer reads hasEntered for
        // each property.
        playhead.hasMoved = playhead.hasEntered = false;
    }
    // A write that switches an object runs game code, which may put this animator away.
    for (Property& property : properties) {
        // isReleased is tested before each write, so that a Release set off by one write is not
        // undone by the next.
        if (property.target && !isReleased) Write(property);
    }
}

void Pose::Release() {
    isReleased = true;
    for (Property& property : properties) {
        if (!property.target || !property.target->owner || property.isRootActivity) continue;
        property.mixed = {};
        property.isDriven = false;
        // With `mixed` empty, channels written before go back to rest, and a property never
        // written is skipped.
        Write(property);
    }
}

const Vec4& Pose::Property::Rest() {
    if (!rest) rest = target->get();
    return *rest;
}

void Pose::SampleLayer(const Playhead& playhead) {
    const AnimationClip& clip = playhead.Current()->clip;
    const float time = playhead.ClipTime();
    for (const Track& track : clip.tracks) {
        Property& property = properties[track.propertyIndex];
        if (!property.target) continue;
        property.isDriven |= playhead.hasMoved;
        for (int i = 0; i < property.target->channelCount; ++i) {
            if (!track.Keys(i)) continue;
            // Tracks of one clip build on each other, then on the layers below, then on rest. Over
            // a lower layer's 3, an added 2 gives 5.
            const float beneath = property.keyed[i].value_or(property.mixed[i].value_or(property.Rest()[i]));
            property.keyed[i] = track.Sample(time, i, beneath, clip.loops);
        }
    }
}

void Pose::MixLayer(Property& property, std::size_t layer, const Playhead& playhead) {
    auto& [shown, fadingFrom] = property.layers[layer];
    // Starts from what this layer last showed, even halfway through another fade, so an
    // interrupted fade does not jump.
    if (playhead.hasEntered) fadingFrom = shown;
    // The first layer keeps its last value in channels the new state does not key, unless that
    // state restores. Higher layers let go of them.
    const bool holds = layer == 0 && !playhead.Current()->restores;
    // A switch cannot be half on, so it changes at once.
    const float weight = property.isSwitch ? 1 : playhead.Weight();

    for (int i = 0; i < property.target->channelCount; ++i) {
        std::optional<float> value = std::exchange(property.keyed[i], std::nullopt);
        if (!value && holds) {
            value = shown[i];
        } else if (weight < 1 && (value || fadingFrom[i])) {
            // A missing end of the fade is replaced by what lies beneath: from 4 to nothing over
            // 0, a weight of 0.5 gives 2.
            const float beneath = property.mixed[i].value_or(property.Rest()[i]);
            const float from = fadingFrom[i].value_or(beneath);
            const float to = value.value_or(beneath);
            value = property.target->isRotation ? LerpAngle(from, to, weight) : Lerp(from, to, weight);
        }
        shown[i] = value;
        if (value) property.mixed[i] = value;
    }
}

void Pose::Write(Property& property) {
    // A driven property is written even if its value is the same, which overrides changes made
    // elsewhere; otherwise such changes stay.
    if (!property.isDriven && property.mixed == property.written) return;
    // Angles do not read back as they were written, so there the rest pose stands in for the other channels.
    Vec4 value = property.target->isRotation ? property.Rest() : property.target->get();
    for (int i = 0; i < kMaxChannels; ++i) {
        // A channel that has just lost its value is still in `written` and so returns to rest
        // once. Rest() is evaluated even when `mixed` has a value, so it is read before the first
        // write.
        if (property.mixed[i] || property.written[i]) value[i] = property.mixed[i].value_or(property.Rest()[i]);
    }
    property.written = property.mixed;
    property.target->set(value);
}

}  // namespace engine
