/*
 * Runs the countdown of a rewarded card as a routine that takes one step a frame. Reaching the end
 * raises onWatched before the closing animation starts, while closing the card early ends the
 * routine without raising it.
 */
#include "sdk/local/reward_card.h"

#include "engine/assets/describe.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/scene/time.h"

namespace sdk {

void RewardCard::Describe(engine::Schema<RewardCard>& schema) {
    schema.Base<Card>();
    schema.Field("seconds", &RewardCard::seconds);
    schema.Field("secondsLeft", &RewardCard::secondsLeft);
    schema.Field("progress", &RewardCard::progress);
}

engine::Routine RewardCard::CountDown() {
    for (float left = seconds; left > 0; left -= engine::time::kRealFrameTime) {
        // With 2 seconds in all, 1.5 left reads "2" and fills a quarter.
        secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        progress->SetFillAmount(1 - left / seconds);
        co_await engine::NextFrame();
        if (IsClosing()) co_return;
    }
    progress->SetFillAmount(1);
    onWatched.Raise();
    Play("Watched");  // It ends by closing the card.
}

}  // namespace sdk
