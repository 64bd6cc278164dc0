#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_parameters.h"

namespace engine {

/// States and the ways between them, shared by every animator that plays them. See docs/animation.md.
class AnimatorController : public Asset {
public:
    struct Transition {
        int to = 0;
        std::vector<AnimatorParameters::Condition> conditions;
        float after = 0;  ///< Normalised time of the state that is left.
        float fade = 0;   ///< Seconds.
    };

    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
        std::optional<int> speedParameter;
        std::optional<int> timeParameter;
        Vec2 timeRange{0, 1};  ///< The values of `timeParameter` at the clip's start and end.
        bool restores = false;
        std::optional<AnimationCall> everyFrame;
        std::vector<Transition> transitions;
    };

    struct Layer {
        const State* FindState(std::string_view name) const;

        std::vector<State> states;
        std::optional<int> start;
        std::vector<Transition> transitions;  ///< From any state.
    };

    void Read(const Data& record);
    /// Throws if a track or an event finds nothing to work on in the tree of `root`.
    void CheckAgainst(Object& root) const;

    bool runsOnRealTime = false;
    AnimatorParameters parameters;
    std::vector<Layer> layers;
    std::vector<const Track*> properties;  ///< For each keyed property, the track that says most about its type.

private:
    void NumberProperties();
};

}  // namespace engine
