/*
 * Moves one layer through its states in normalised time, where 1 is one run of the clip and a loop
 * counts on to 2, 3 and beyond. Enter, Scrub and Advance set the time through MoveTo, and
 * TakeDueEvent then hands out events through a counter that catches up with it. hasMoved and
 * hasEntered are raised here and cleared by Pose::Apply; until then they hold Advance back, so a
 * newly set position gets shown.
 */
#include "engine/animation/playhead.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Normalised time. Keeps rounding from making anything a frame late.
constexpr double kTolerance = 1e-5;

}  // namespace

Playhead::Playhead(const AnimatorController::Layer& layer) : layer(&layer) {
    if (layer.start) Enter(layer.states[*layer.start], 0, 0);
}

float Playhead::ClipTime() const {
    // In a looping clip of 4 seconds, a time of 2.25 gives 1 second.
    return static_cast<float>((state->clip.loops ? time - std::floor(time) : time) * state->clip.length);
}

bool Playhead::IsFinished() const {
    return !state || (!state->clip.loops && time >= 1);
}

float Playhead::Weight() const {
    // A fade of 0 is over at once, so SmoothStep never gets an empty range.
    return fadeElapsed >= fadeLength ? 1 : SmoothStep(0, fadeLength, fadeElapsed);
}

void Playhead::Enter(const State& next, double normalizedTime, float fade) {
    state = &next;
    fadeLength = fade;
    fadeElapsed = 0;
    hasEntered = true;
    MoveTo(normalizedTime);
    // An event exactly at the point of entry stays due, such as one at 0 when entering at 0.
    SkipEventsBefore(time);
}

void Playhead::Scrub(double normalizedTime) {
    const double before = time;
    MoveTo(normalizedTime);
    // Going back winds the counter back as well, so later events can come again. Going forwards
    // leaves it alone, and what was jumped over falls due.
    if (time < before) SkipEventsBefore(time);
}

void Playhead::Advance(float seconds, const AnimatorParameters& parameters) {
    // Wherever it has just been put is shown before it moves on.
    if (!state || hasEntered) return;
    // A time already moved since the last Pose::Apply stays put, and just the fade runs on. A
    // negative rate does not play backwards; the time stands still.
    const double step = hasMoved ? 0 : seconds * Rate(parameters);
    if (step > 0) MoveTo(time + step);
    if (fadeElapsed < fadeLength) {
        fadeElapsed += seconds;
        // A changing weight changes the pose even when the clip stands still.
        hasMoved = true;
    }
}

void Playhead::Follow(const AnimatorParameters& parameters) {
    if (!state || !state->timeParameter) return;
    const Vec2& range = state->timeRange;
    const double wanted = InverseLerp(range.x, range.y, parameters.Value(*state->timeParameter));
    // A parameter at rest must not raise hasMoved again, or the pose would count as driven.
    if (std::abs(wanted - time) > kTolerance) Scrub(wanted);
}

bool Playhead::TakeTransition(AnimatorParameters& parameters) {
    const auto isTriggered = [&](const auto& condition) { return parameters.IsTrigger(condition.parameter); };
    const auto take = [&](const AnimatorController::Transition& transition) {
        if (!IsOpen(transition, parameters)) return false;
        for (const auto& condition : transition.conditions) {
            // Triggers are used up only once the whole transition is open; until then they stay
            // set.
            if (isTriggered(condition)) parameters.SetValue(condition.parameter, 0);
        }
        Enter(layer->states[transition.to], 0, transition.fade);
        return true;
    };
    for (const auto& transition : layer->transitions) {
        // A flag that stays set must not restart its state for ever.
        const bool isThere = state == &layer->states[transition.to];
        // A trigger may restart the state it is in, because taking the transition clears it.
        if ((!isThere || std::ranges::any_of(transition.conditions, isTriggered)) && take(transition)) return true;
    }
    // The state's own transitions come after the layer's. The search stops at the first one taken,
    // so one call enters at most one state.
    return state && std::ranges::any_of(state->transitions, take);
}

const AnimationCall* Playhead::TakeDueEvent() {
    if (!state || TimeOfNextEvent() > time + kTolerance) return nullptr;
    // Gives one event per call, so a caller repeats until null. The counter runs on through the
    // turns of a loop.
    return &state->clip.events[nextEvent++ % state->clip.events.size()].call;
}

bool Playhead::NeedsFrames(const AnimatorParameters& parameters) const {
    return state && (Rate(parameters) > 0 || fadeElapsed < fadeLength || state->everyFrame);
}

/// Normalised time per second.
double Playhead::Rate(const AnimatorParameters& parameters) const {
    if (IsFinished() || state->timeParameter) return 0;
    const double factor = state->speedParameter ? parameters.Value(*state->speedParameter) : 1;
    return factor * state->speed / state->clip.length;
}

void Playhead::MoveTo(double normalizedTime) {
    // A clip that does not loop snaps to exactly 1 near its end, which IsFinished relies on.
    time = !state->clip.loops && normalizedTime > 1 - kTolerance ? 1 : std::max(normalizedTime, 0.0);
    hasMoved = true;
}

void Playhead::SkipEventsBefore(double normalizedTime) {
    nextEvent = 0;
    while (TimeOfNextEvent() < normalizedTime - kTolerance) ++nextEvent;
}

double Playhead::TimeOfNextEvent() const {
    const AnimationClip& clip = state->clip;
    const std::size_t count = clip.events.size();
    // Infinity is never due, which also keeps TakeDueEvent from dividing by a count of 0.
    if (count == 0 || (!clip.loops && nextEvent >= count)) return std::numeric_limits<double>::infinity();
    const std::size_t turn = nextEvent / count;
    // With two events, counter 5 is the second event of turn 2; at 1 second in a clip of 2
    // seconds, it falls at 2.5. The events must be in order of time, as the counter steps through
    // them by index.
    return static_cast<double>(turn) + clip.events[nextEvent % count].time / clip.length;
}

bool Playhead::IsOpen(const AnimatorController::Transition& transition, const AnimatorParameters& parameters) const {
    // The time includes the turns of a loop, so an `after` of 1.5 opens halfway through the second
    // turn.
    return time + kTolerance >= transition.after &&
           std::ranges::all_of(transition.conditions,
                               [&](const auto& condition) { return parameters.Holds(condition); });
}

}  // namespace engine
