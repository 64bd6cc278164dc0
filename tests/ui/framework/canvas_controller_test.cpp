/*
 * Builds a small canvas with layers for panels, popups and overlays, and drives its controller
 * through openings, closings and interruptions. Animations take several steps, and while any is
 * counted as running, a blocker on top takes the input. The tests therefore step part of the way
 * to look at or disturb an animation, then far enough for it to end.
 */
#include "ui/framework/canvas_controller.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/device/platform.h"
#include "engine/device/screen.h"
#include "engine/gui/pointer.h"
#include "engine/scene/time.h"
#include "tests/support/listening.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

namespace {

class CanvasControllerTest : public WorldTest {
protected:
    CanvasControllerTest() {
        // Pause extends nothing, so it has no animation, and Missions, Skins and RankUp are left
        // out for the tests that ask for what is missing. The child gameover has to be found for
        // Popups::GameOver despite the capitals.
        root = Spawn(R"({"components": {"Canvas": {}, "CanvasController": {
                "panels": "Panels", "popups": "Popups", "overlays": "Overlays", "interactionBlocker": "Blocker"}},
            "children": {
                "Panels": {"children": {"Main": {"extends": "UI/Panel", "components": {"UI_Panel": {}}}}},
                "Popups": {"children": {
                    "Settings": {"extends": "UI/Popup", "components": {"UI_Popup": {}}},
                    "gameover": {"extends": "UI/Popup", "components": {"UI_Popup": {}}},
                    "Pause": {"components": {"UI_Popup": {}}}}},
                "Overlays": {},
                "Blocker": {"components": {"NoImage": {}}}}})");
        manager = CanvasController::Instance();
    }

    bool IsShown(std::string_view name) const { return root->FindDescendant(name)->IsActive(); }
    // The blocker counts as up when it is what a touch in the middle of the screen would hit.
    bool IsBlocked() const { return HitTest(screen::Size() / 2) == manager->interactionBlocker; }

    Ref<Object> root;
    Ref<CanvasController> manager;
    int closings = 0;
    const Action countClosing = [this] { ++closings; };
};

TEST_F(CanvasControllerTest, AScreenBlocksInputWhileItMovesAndCallsBackOnceItsLayerIsEmpty) {
    // Game time stands still, yet the animations below still run to their end.
    time::SetScale(0);
    EXPECT_FALSE(manager->IsPopUpOpen());
    manager->Open(Panels::Main);
    Step(5);
    EXPECT_TRUE(IsBlocked());
    Step(40);
    EXPECT_FALSE(IsBlocked());

    manager->ClosePanel(Panels::Main, countClosing);
    Step(3);
    // A second close during the first takes its place: only this callback runs, and the count
    // stays at 1. The panel is already hidden by then, so the callback can open the next screen.
    manager->ClosePanel(Panels::Main, [this] {
        EXPECT_FALSE(IsShown("Main"));
        manager->Open(Popups::Settings);
    });
    EXPECT_EQ(CanvasController::AnimationCount(), 1);
    EXPECT_THAT(PlayingSounds(), testing::Contains("PopupClose"));
    Step(60);
    EXPECT_TRUE(IsShown("Settings"));
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(closings, 0);
}

TEST_F(CanvasControllerTest, OpeningHidesOnlyItsOwnLayer) {
    manager->Open(Panels::Main);
    manager->Open(Popups::GameOver);
    ASSERT_TRUE(IsShown("gameover"));
    manager->ClosePopup(Popups::GameOver, countClosing);
    // Opens in the same layer before the other popup has gone. The layer is never empty, so the
    // callback of that closing is dropped, while Main in its own layer stays.
    manager->Open(Popups::Settings);
    Step(60);
    EXPECT_TRUE(IsShown("Main") && IsShown("Settings") && !IsShown("gameover"));
    EXPECT_EQ(closings, 0);

    // The layer is cleared even though the new popup does not exist: Settings was open, and now
    // nothing is.
    manager->Open(Popups::Missions);
    EXPECT_FALSE(manager->IsPopUpOpen());
    EXPECT_EQ(Logged("No Popup with name: Missions"), 1);
}

TEST_F(CanvasControllerTest, ClosingWhatCannotAnimate) {
    // Takes no step between the call and the count, so only a callback made at once is seen. The
    // counter goes back to 0 for the next line.
    const auto callsBack = [this](const Action& close) { return close(), std::exchange(closings, 0) == 1; };
    // A panel that was never opened and an overlay that does not exist call back at once. A
    // missing panel and a popup that was never opened do not.
    EXPECT_TRUE(callsBack([this] { manager->ClosePanel(Panels::Main, countClosing); }));
    EXPECT_FALSE(callsBack([this] { manager->ClosePanel(Panels::Skins, countClosing); }));
    EXPECT_FALSE(callsBack([this] { manager->ClosePopup(Popups::Settings, countClosing); }));
    EXPECT_TRUE(callsBack([this] { manager->CloseOverlay(Overlays::RankUp, countClosing); }));

    manager->Open(Popups::Pause);
    EXPECT_TRUE(callsBack([this] { manager->ClosePopup(Popups::Pause, countClosing); }));
    EXPECT_FALSE(manager->IsPopUpOpen());
}

TEST_F(CanvasControllerTest, TheBlockerNeverStaysUp) {
    const Ref<UI_Popup> popup = manager->GetPopup<UI_Popup>();
    const Ref<Animator> animator = popup->object().GetComponent<Animator>();
    // Each round opens the popup again, so the one that destroys it has to come last.
    const Action interruptions[] = {
        [&] { manager->CloseAllPopups(); },
        [&] { manager->Open(Popups::Settings); },
        [&] { popup->Close(); },
        [&] { manager->CloseAllPopups(), popup->Close(); },
        [&] { animator->SetEnabled(false); },
        [&] { Destroy(popup->object()); },
    };
    for (const Action& interrupt : interruptions) {
        manager->Open(Popups::Settings);
        Step(4);
        // Makes sure that an animation is under way; without one there would be nothing to
        // interrupt.
        ASSERT_EQ(CanvasController::AnimationCount(), 1);
        interrupt();
        Step(45);
        EXPECT_FALSE(IsBlocked());
    }
    // An interrupted animation must be taken off the count once, not twice, or the count would
    // fall below 0 and be logged.
    EXPECT_EQ(Logged("Negative"), 0);

    CanvasController::SetAnimationCount(-1);
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    EXPECT_EQ(Logged("Negative animationCount!"), 1);
}

TEST_F(CanvasControllerTest, TheSafeAreaFollowsTheScreen) {
    Step();
    EXPECT_EQ(CanvasController::safeAreaRect().Size(), Vec2(screen::Size()));

    Service<Device>().model = "iPhone11,2";
    screen::SetSize({1125, 2436});
    // The area is worked out again during a step, not when the size is set.
    Step();
    // Leaves 48 free at both sides, 102 at the low end of y and 2436 - 2304 = 132 at the high end.
    EXPECT_TRUE(IsNear(CanvasController::safeAreaRect().Min(), {48, 102}));
    EXPECT_TRUE(IsNear(CanvasController::safeAreaRect().Max(), {1077, 2304}));
}

}  // namespace
