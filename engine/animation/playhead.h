#pragma once

#include "engine/animation/animator_controller.h"

namespace engine {

/// Where one layer of an animator is: its state, its time and the events it has passed.
class Playhead {
public:
    using State = AnimatorController::State;

    explicit Playhead(const AnimatorController::Layer& layer);

    /// Null before its first state.
    const State* Current() const { return state; }
    double NormalizedTime() const { return time; }
    /// Seconds into the clip.
    float ClipTime() const;
    bool IsFinished() const;
    /// How much of the current state shows over the pose it took over from, in 0..1.
    float Weight() const;

    void Enter(const State& next, double normalizedTime, float fade);
    /// Moves within the current state. Only a move forwards passes events.
    void Scrub(double normalizedTime);
    void Advance(float seconds, const AnimatorParameters& parameters);
    /// Moves to where the state's time parameter says, if it has one.
    void Follow(const AnimatorParameters& parameters);
    bool TakeTransition(AnimatorParameters& parameters);
    /// The next event that it has passed; null when there is none.
    const AnimationCall* TakeDueEvent();
    /// Whether time alone will change anything.
    bool NeedsFrames(const AnimatorParameters& parameters) const;

    // For the pose, which clears them.
    bool hasMoved = false;
    bool hasEntered = false;

private:
    double Rate(const AnimatorParameters& parameters) const;
    void MoveTo(double normalizedTime);
    void SkipEventsBefore(double normalizedTime);
    double TimeOfNextEvent() const;
    bool IsOpen(const AnimatorController::Transition& transition, const AnimatorParameters& parameters) const;

    const AnimatorController::Layer* layer;
    const State* state = nullptr;
    double time = 0;            ///< Normalised; a loop counts its turns.
    std::size_t nextEvent = 0;  ///< Counted through the turns too.
    float fadeLength = 0;
    float fadeElapsed = 0;
};

}  // namespace engine
