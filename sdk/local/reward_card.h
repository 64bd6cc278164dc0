#pragma once

#include "engine/base/event.h"
#include "sdk/local/card.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace sdk {

/// Stands in for a rewarded advertisement: it counts down, and closes by itself. Closing it sooner declines.
class RewardCard : public Card {
public:
    static void Describe(engine::Schema<RewardCard>& schema);

    /// The countdown has reached its end.
    engine::Event<> onWatched;

private:
    void OnStart() override { StartRoutine(CountDown()); }

    engine::Routine CountDown();

    float seconds = 2;
    engine::Ref<engine::Label> secondsLeft;
    engine::Ref<engine::Picture> progress;
};

}  // namespace sdk
