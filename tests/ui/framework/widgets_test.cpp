/*
 * Spawns small widget scenes from inline JSON, taps them, and checks the texts, active flags and
 * sounds that follow. The fixture spawns the shared canvas and taps an object where it stands, and
 * the tests step the scene between spawning and the first tap. Callbacks write into local
 * variables captured by reference, from which a test reads how often they ran and what they saw.
 */
#include <gmock/gmock.h>

#include "core/game/text/localization.h"
#include "engine/assets/scenes.h"
#include "engine/device/screen.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "tests/support/listening.h"
#include "tests/support/world_test.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/widgets/next_btn_controller.h"
#include "ui/framework/widgets/toggle_button.h"

using namespace engine;
using namespace game;
using testing::ElementsAre, testing::UnorderedElementsAre;

namespace {

class WidgetsTest : public WorldTest {
protected:
    void LoadCanvas() {
        Spawn(R"({"extends": "UI/Canvas", "children": {"Screens": {"children": {
            "Panels": {"active": false}, "Overlays": {"active": false}}}}})");
        Step();
    }

    void Click(const Object& object) { Tap(object.transform().Position()); }
};

TEST_F(WidgetsTest, TheNextButtonKeepsItsListenersAndLeavesTheTableFree) {
    LoadCanvas();
    const Ref<NextBtnController> next = NextBtnController::instance();
    EXPECT_FALSE(next->GetActivity());
    int clicks = 0;
    next->AddListener([&] { ++clicks; });
    next->AddListener([&] {
        // The listener resets and hides the button from inside its own click, so the loop below
        // has to show it again before pressing it.
        ++clicks;
        next->ResetBtn();
        next->SetActivity(false);
    });
    LoadCanvas();
    ASSERT_EQ(FindComponents<NextBtnController>(), std::vector{next});

    for (int round = 0; round < 2; ++round) {
        next->SetActivity(true);
        RunFor(0.6f);
        // Half the width and 0.16 of the height: on a screen of 1000 by 2000 this is (500, 320).
        // No hit there means the shown button takes no touches meant for the table.
        EXPECT_FALSE(HitTest(Vec2(screen::Size()) * Vec2(0.5f, 0.16f)));
        Click(next->object().GetComponentInChildren<Button>()->object());
        EXPECT_THAT(PlayingSounds(), ElementsAre("MenuClick"));
    }
    // Two presses that each ran both listeners would count 4. The expected total is 2, although
    // both rounds press the button and both sound the click.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, TheAlertShowsItsTextsAndAnswers) {
    AddFile("TextData.json", R"({"alertData": [
        {"name": "0", "header": "Hello {0}", "body": "Keep {0}?", "buttons": ["Yes"]},
        {"name": "1", "header": "Again", "body": "", "buttons": ["Yes", "No"]}]})");
    LoadCanvas();
    const Ref<UI_GenericAlert> alert = CanvasController::GenericAlert();
    const auto part = [&](std::string_view name) { return alert->object().FindDescendant(name); };
    const auto openSecond = [&] { alert->Open(AlertTypes{1}, {}, {}, true, true); };

    alert->Open(AlertTypes{0}, {}, openSecond, true, true, {"Mia"});
    EXPECT_EQ(part("Title")->GetComponentInChildren<Label>()->Text(), "Hello Mia");
    // The argument fills the header alone: "Hello {0}" becomes "Hello Mia", while the body keeps
    // its braces as written.
    EXPECT_EQ(part("Body")->GetComponent<Label>()->Text(), "Keep {0}?");
    EXPECT_TRUE(part("Close")->IsActive() && !part("Button2")->IsActive() && !part("Button3")->IsActive());
    RunFor(0.6f);

    // A tap near the corner answers the first alert, and openSecond opens the next one out of that
    // answer.
    Tap({20, 20});
    RunFor(0.6f);
    ASSERT_TRUE(part("Button2")->IsActiveInTree());
    EXPECT_FALSE(part("Close")->IsActive());
    EXPECT_EQ(Logged("action count does not match btn text count??"), 1);

    Click(*part("Button2"));
    RunFor(0.6f);
    EXPECT_FALSE(alert->object().IsActive());
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
}

TEST_F(WidgetsTest, AToggleFlipsBeforeItTellsItsOwnerAndADeadButtonIsSilent) {
    const Ref<Object> root = Spawn(R"({"components": {"Canvas": {}}, "children": {"Switch": {
        "components": {"ButtonClick": {"clipName": "Pop"}, "Button": {}, "ToggleButton": {"onImg": "On", "offImg": "Off"}},
        "children": {"On": {}, "Off": {}}}}})");
    const Ref<ToggleButton> toggle = root->GetComponentInChildren<ToggleButton>();
    std::vector<bool> offWasShown;
    toggle->SetToggle(true);
    toggle->onClick = [&] { offWasShown.push_back(root->FindDescendant("Off")->IsActive()); };
    Step();

    Click(toggle->object());
    root->GetComponentInChildren<Button>()->SetInteractable(false);
    Click(toggle->object());
    // The toggle starts on; the tap turns it off, and the callback already finds Off active, hence
    // one true. The second tap meets a disabled button and adds neither an entry nor a sound.
    EXPECT_THAT(offWasShown, ElementsAre(true));
    EXPECT_FALSE(root->FindDescendant("On")->IsActive());
    EXPECT_THAT(PlayingSounds(), ElementsAre("Pop"));
}

// The button's click is heard whatever the press goes on to play.
TEST_F(WidgetsTest, APressClicksAlsoWhenWhatItDoesPlaysASoundOfItsOwn) {
    const Ref<Object> root = Spawn(R"({"components": {"Canvas": {}}, "children": {
        "Loud": {"extends": "UI/Kit/Button", "components": {"RectTransform": {"position": [0, 400]}}},
        "Quiet": {"extends": "UI/Kit/Button", "components": {"RectTransform": {"position": [0, -400]}}}}})");
    root->FindDescendant("Loud")->GetComponent<Button>()->onClick.Subscribe(
        [] { SoundManager::PlaySound(SoundNames::Pop); });
    Step();

    Click(*root->FindDescendant("Loud"));
    EXPECT_THAT(PlayingSounds(), UnorderedElementsAre("MenuClick", "Pop"));
    // Lets both sounds end, so that the next list holds the quiet button's click alone.
    RunFor(1);

    Click(*root->FindDescendant("Quiet"));
    EXPECT_THAT(PlayingSounds(), ElementsAre("MenuClick"));
}

}  // namespace
