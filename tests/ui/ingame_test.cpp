/*
 * Plays a level with three ingredients and checks what the ingame panel shows meanwhile: hints,
 * fill bars and progress dots. The fixture starts the level in its constructor, so a test begins
 * with it already started. Parts are looked up by name under the panel and read live, which gives
 * their state at that moment.
 */
#include "engine/gui/canvas_group.h"
#include "engine/gui/picture.h"
#include "tests/level/table_test.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/ingame/ui_progress_dots.h"

using namespace engine;
using namespace game;

namespace {

class IngameTest : public TableTest {
protected:
    IngameTest() {
        Start(R"("ingredientSetups": [{ "ingredientType": "Soot", "groupWithNextIngredient": true },
            { "ingredientType": "Berry" },
            { "ingredientType": "Salt", "playerSelectsIngredient": true, "selectionGroupName": "Any" }])");
    }

    static Object& Part(std::string_view name) { return *UI_Ingame::Panel().object().FindDescendant(name); }
    static float FillOf(std::string_view bar) {
        return Part(bar).FindChild("Fill")->GetComponent<Picture>()->FillAmount();
    }
};

TEST_F(IngameTest, AHintWaitsForItsDelayAndForTheFingerToRest) {
    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::Tap, 2);
    RunFor(1.9f);
    EXPECT_FALSE(Part("Tap").IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(Part("Tap").IsActive());

    // A held finger hides the hint and keeps it away. After the release it is back between 0.9 and
    // 1.1 seconds, sooner than the first delay of 2.
    Press({5, 400});
    RunFor(2);
    EXPECT_FALSE(Part("Tap").IsActive());
    Release();
    RunFor(0.9f);
    EXPECT_FALSE(Part("Tap").IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(Part("Tap").IsActive());
}

TEST_F(IngameTest, FollowingTheDraggingHandPutsTheIngredientInTheBowl) {
    bowl().bowlRadius = 2;
    const Object& hand = *Part("Swipe").FindChild("Hand");
    const Object& finger = *hand.FindChild("Down");
    ASSERT_TRUE(RunUntil([&] { return finger.IsActiveInTree(); }));
    // Copied at this moment, since hand is a live object that moves on towards the bowl.
    const Vec2 from = hand.transform().Position();
    ASSERT_TRUE(RunUntil([&] { return !finger.IsActive(); }));
    const Vec2 to = hand.transform().Position();

    Press(from);
    MoveTo(to);
    EXPECT_TRUE(ingredient().isCompleted());
}

TEST_F(IngameTest, TheFillBarIsDoneAtItsMarkAndKeepsItsFillWhileShown) {
    UI_Ingame::Panel().ToggleBlenderFill(true);
    UI_Ingame::Panel().SetBlenderFill(0.5f);
    EXPECT_FLOAT_EQ(FillOf("FillBar"), 0.2275f);
    UI_Ingame::Panel().SetBlenderFill(1.5f);
    UI_Ingame::Panel().ToggleBlenderFill(true);
    // The value rose by 1 and the bar by 0.5, from 0.2275 to 0.7275; toggling on what is already
    // shown does not reset it.
    EXPECT_FLOAT_EQ(FillOf("FillBar"), 0.7275f);
}

TEST_F(IngameTest, DotsFollowGroupsAndAPickerHidesThePanelAndItsPauseButton) {
    const auto& dots = UI_Ingame::ProgressDots().dots;
    ASSERT_EQ(dots.Count(), 4);
    EXPECT_FALSE(dots[1].image->object().IsActive()) << "the second group is the player's choice";

    // Soot and Berry form the first group, so the stir completes it and the player's choice comes
    // up, with the panel at alpha 0.
    Add(0);
    Add(1);
    Stir();
    RunFor(1);
    EXPECT_FLOAT_EQ(FillOf("Track"), 0.25f);
    EXPECT_EQ(UI_Ingame::Panel().object().GetComponent<CanvasGroup>()->Alpha(), 0);
    UI_Ingame::Panel().ClickedPause();

    ChooseIngredient({{2, "Soot"}});
    EXPECT_TRUE(dots[1].image->object().IsActive());
    UI_Ingame::Panel().ClickedPause();
    EXPECT_TRUE(CanvasController::Instance()->IsPopUpOpen());
}

}  // namespace
