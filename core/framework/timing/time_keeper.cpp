/*
 * Static calls push timed requests onto the instance's stack or end them, and OnFrame turns what
 * is left there into one scale. Each request carries its own clock choice, start time and fades,
 * from which its weight is worked out anew in every frame. Ids come from a shared service that
 * counts up, so they do not depend on a request's place in the stack.
 */
#include "core/framework/timing/time_keeper.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kNoFade = -1;

struct TimeCommandIds {
    int _nextTimeIdx = 0;
};

// A fade of 0 or less gives 1 at once, which also avoids dividing by it.
float FadeFactor(float seconds, float fadeDuration) {
    return fadeDuration > 0 ? engine::Clamp01(seconds / fadeDuration) : 1;
}

}  // namespace

double TimeKeeper::TimeCommand::Clock() const {
    return useUnscaledTime ? engine::time::RealNow() : engine::time::Now();
}

// The weight is the lower of the two fades. With a fade-in of 1, a fade-out of 2 and a total of 5,
// it is 0.5 at 0.5 s, 1 at 2 s and (5 - 4) / 2 = 0.5 at 4 s.
void TimeKeeper::TimeCommand::UpdateWeight() {
    weight = FadeFactor(Elapsed(), fadeInDuration);
    if (totalDuration > 0) weight = std::min(weight, FadeFactor(totalDuration - Elapsed(), fadeOutDuration));
    if (HasFinished()) weight = 0;
}

int TimeKeeper::SetTimeScale(float timeScale, float duration, float fadeInDuration, float fadeOutDuration,
                             bool unscaledTime) {
    TimeCommand command{.timeIdx = engine::Service<TimeCommandIds>()._nextTimeIdx++,
                        .fadeInDuration = fadeInDuration,
                        .fadeOutDuration = fadeOutDuration,
                        .totalDuration = duration,
                        .useUnscaledTime = unscaledTime,
                        .targetTimeScale = timeScale};
    // Set only now, because Clock reads useUnscaledTime from the finished command.
    command.startTime = command.Clock();
    Instance()->timeStack.push_back(command);
    return command.timeIdx;
}

int TimeKeeper::SetTimeScale(float timeScale, float duration, bool unscaledTime) {
    return SetTimeScale(timeScale, duration, kNoFade, kNoFade, unscaledTime);
}

int TimeKeeper::SetTimeScale(float timeScale, bool unscaledTime, float fadeInDuration) {
    return SetTimeScale(timeScale, fadeInDuration, unscaledTime);
}

void TimeKeeper::StopTimeIdx(int timeIdx) {
    std::erase_if(Instance()->timeStack, [timeIdx](const TimeCommand& command) { return command.timeIdx == timeIdx; });
}

void TimeKeeper::StopTimeIdx(int timeIdx, float fadeOutDuration) {
    std::vector<TimeCommand>& stack = Instance()->timeStack;
    const auto command = std::ranges::find(stack, timeIdx, &TimeCommand::timeIdx);
    if (command == stack.end()) return;
    command->fadeOutDuration = fadeOutDuration;
    // Moves the end so that the fade-out starts now: stopped at 3 s with a fade of 2, the request
    // ends at 5 s.
    command->totalDuration = command->Elapsed() + fadeOutDuration;
    if (command->totalDuration <= 0) stack.erase(command);  // It would otherwise count as endless.
}

void TimeKeeper::ResetTimeScaling() {
    Instance()->timeStack.clear();
    engine::time::SetScale(1);
}

void TimeKeeper::OnFrame() {
    toRemove.clear();
    for (TimeCommand& command : timeStack) {
        command.UpdateWeight();
        if (command.HasFinished()) toRemove.push_back(command.timeIdx);
    }
    std::erase_if(timeStack, [this](const TimeCommand& command) {
        return std::ranges::find(toRemove, command.timeIdx) != toRemove.end();
    });

    // Empty rather than 1 at first, so a lone request for 2 can speed time up. A target of 0.5 at
    // weight 0.5 gives 0.75, which wins over 0.9; with no request the scale returns to 1.
    std::optional<float> slowest;
    for (const TimeCommand& command : timeStack) {
        const float scale = engine::Lerp(1.0f, command.targetTimeScale, command.weight);
        slowest = std::min(scale, slowest.value_or(scale));
    }
    engine::time::SetScale(slowest.value_or(1));
}

}  // namespace game
