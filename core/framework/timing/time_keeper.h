#pragma once

#include <vector>

#include "core/framework/singletons/singleton_component.h"

namespace game {

/// Blends requests for slow motion into the time scale; the slowest wins. Once it exists it sets the scale in every
/// frame, over whatever anyone else has set.
class TimeKeeper : public SingletonCreate<TimeKeeper> {
public:
    /// Each gives the request's id. A duration of 0 or less is endless, and such a fade is none.
    static int SetTimeScale(float timeScale, float duration, float fadeInDuration, float fadeOutDuration,
                            bool unscaledTime);
    static int SetTimeScale(float timeScale, float duration, bool unscaledTime);
    /// Despite its name, the last argument is the request's whole duration.
    static int SetTimeScale(float timeScale, bool unscaledTime, float fadeInDuration);

    static void StopTimeIdx(int timeIdx);
    static void StopTimeIdx(int timeIdx, float fadeOutDuration);
    static void ResetTimeScaling();

private:
    struct TimeCommand {
        double Clock() const;
        float Elapsed() const { return static_cast<float>(Clock() - startTime); }
        void UpdateWeight();
        bool HasFinished() const { return totalDuration > 0 && Elapsed() > totalDuration; }

        int timeIdx = 0;
        double startTime = 0;
        float fadeInDuration = 0;
        float fadeOutDuration = 0;
        float totalDuration = 0;
        bool useUnscaledTime = false;
        float targetTimeScale = 1;
        float weight = 0;
    };

    void OnFrame() override;

    std::vector<TimeCommand> timeStack;
    std::vector<int> toRemove;  ///< The ids that have finished, in the frame at hand.
};

}  // namespace game
