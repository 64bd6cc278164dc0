/*
 * Drives the interface with a simulated finger and checks what is hit, clicked, toggled or
 * scrolled. The fixture's helpers show a button or a scrolling list on a fresh canvas and hook its
 * clicks to one counter. Press, MoveTo and Release make up a gesture, and the tests let frames
 * pass between them where a hold, a glide or a removal matters. The counter runs on through a
 * test, so expected values include earlier clicks.
 */
#include "engine/gui/pointer.h"

#include "engine/gui/button.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/toggle.h"
#include "engine/scene/time.h"
#include "tests/engine/gui/gui_test.h"

namespace engine {
namespace {

// The centre of the 200 by 400 canvas, where rectangles without an anchor of their own are
// centred.
const Vec2 kMiddle{100, 200};

class GuiPointerTest : public WithCanvas<WorldTest> {
protected:
    void CountClicks() {
        // Subscribes to the button on the current canvas, so it has to be called again after each
        // Show that makes a new one.
        Get<Button>("Button").onClick.Subscribe([this] { ++clicks; });
    }

    void ShowButton() {
        // Icon lies over the middle of the button and has a Picture that catches the pointer, so a
        // tap there reaches the button through its child.
        Show(R"("Button": {"components": {"RectTransform": {"size": 100}, "Button": {}},
                           "children": {"Icon": {"components": {"RectTransform": {"size": 20}, "Picture": {}}}}})");
        CountClicks();
    }

    /// A window 200 high, at the top of content that is all one button.
    ScrollView& ShowList(int contentHeight) {
        // The window covers y from 100 to 300. Content hangs from its top edge by a pivot at the
        // top, which makes the offset 0 at the start of the list whatever the height.
        Show(R"("View": {"components": {"RectTransform": {"size": 200}, "ScrollView": {"content": "Button"}},
                         "children": {"Button": {"components": {"Button": {},
                             "RectTransform": {"anchor": "topEdge", "pivot": [0.5, 1]}}}}})");
        RectOf("Button").SetHeight(contentHeight);
        CountClicks();
        return Get<ScrollView>("View");
    }

    /// Leaves the finger down.
    void Drag(float step, int frames) {
        // Positions are counted from the middle and not from the last move, so the finger ends
        // step * frames away.
        Press(kMiddle);
        for (int frame = 1; frame <= frames; ++frame) MoveTo(kMiddle + Vec2(0, step * frame));
    }

    // Grows as the content moves up, towards the end of the list.
    float Scrolled() const { return RectOf("Button").AnchoredPosition().y; }
    static std::string NameAt(Vec2 point) { return HitTest(point) ? HitTest(point)->Name() : "nothing"; }

    int clicks = 0;
};

TEST_F(GuiPointerTest, TheTopmostCatcherIsHit) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Picture": {}})", "Top"},
        {R"("components": {"Picture": {"color": "#00000000"}, "CanvasGroup": {"alpha": 0}})", "Top"},
        {R"("components": {"Button": {"interactable": false}})", "Top"},
        {R"("components": {"Picture": {}}, "active": false)", "Below"},
        {R"("components": {"Picture": {}}, "scale": 0)", "Below"},
        {R"("components": {"Picture": {"enabled": false}})", "Below"},
        {R"("components": {"Picture": {"catchesPointer": false}})", "Below"},
        {R"("components": {"Label": {"text": "Hi"}})", "Below"},
        {R"("components": {"RectTransform": {"size": [10, 200]}, "Picture": {}}, "rotation": [0, 0, -45])", "Top"},
        {R"("components": {"RectTransform": {"size": [10, 200]}, "Picture": {}}, "rotation": [0, 0, 45])", "Below"},
        {R"("components": {"RectTransform": {"size": 100}, "Picture": {}, "ClipMask": {"cornerRadius": 50}})", "Below"},
        {R"("components": {"CanvasGroup": {"catchesPointer": false}},
            "children": {"Inner": {"components": {"Picture": {}}}})",
         "Below"},
    };
    // The probe is 45 right of and 45 above the centre, about 64 away. That is within the square
    // of 100 but outside the circle its corner radius of 50 leaves, and it lies on the bar turned
    // by -45 degrees but not on the one turned by 45.
    for (const auto& [top, expected] : cases) {
        Show(R"("Below": {"components": {"Picture": {}}}, "Top": {)" + top + "}");
        EXPECT_EQ(NameAt(kMiddle + Vec2(45)), expected) << top;
        // Earlier canvases stay in the world, so each is hidden before the next case. The check
        // for "nothing" below relies on it as well.
        canvas->SetActive(false);
    }
    EXPECT_EQ(NameAt(kMiddle), "nothing");

    // The card is shown first but has the higher sort order, so order of creation must not decide.
    Show(R"("Card": {"components": {"Picture": {}}})", 10);
    Show(R"("Game": {"components": {"Picture": {}}})");
    EXPECT_EQ(NameAt(kMiddle), "Card");
}

TEST_F(GuiPointerTest, AClickIsAPressAndAReleaseOnOneInteractableButton) {
    ShowButton();
    // The hit itself is on Icon; the click target is the nearest button that takes it.
    EXPECT_EQ(ClickTargetAt(kMiddle), Ref(Named("Button")));
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    Press(kMiddle);
    MoveTo({149, 249});  // Still inside, however far it is squashed.
    Step(20);
    Release();
    EXPECT_EQ(clicks, 2);

    // Ends 90 above the centre, past the button's upper edge at 50, so the release must not click.
    Drag(30, 3);
    Release();

    // The opposite case: a press that began outside does not become a click by sliding onto the
    // button.
    Press({5, 5});
    MoveTo(kMiddle);
    Release();

    // Hiding the button ends the press for good, even though it is back under the finger at the
    // release.
    Press(kMiddle);
    Named("Button").SetActive(false);
    Step();
    Named("Button").SetActive(true);
    Release();

    Get<Button>("Button").SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 2);

    // The button is gone before the finger lifts, so the release must cope with a press whose
    // target no longer exists.
    Press(kMiddle);
    Destroy(Named("Button"));
    Step(2);
    Release();
}

TEST_F(GuiPointerTest, AReleaseThatHidesItsButtonIsStillOverTheInterface) {
    ShowButton();
    // The handler hides the canvas during the release itself. For the rest of that frame the
    // pointer still counts as over the interface, so the same tap does not fall through to the
    // world behind; the next Step clears it.
    Get<Button>("Button").onClick.Subscribe([this] { canvas->SetActive(false); });
    Tap(kMiddle);
    EXPECT_TRUE(IsPointerOverInterface());
    Step();
    EXPECT_FALSE(IsPointerOverInterface());
}

TEST_F(GuiPointerTest, AToggleFlipsAndTellsItsBindings) {
    // The switch starts off. Its binding passes the new value to Lamp's SetActive, while Off shows
    // the opposite state.
    Show(R"("Lamp": {"active": false}, "Off": {}, "Switch": {"components": {"Toggle": {
        "shownWhenOff": "Off", "onValueChanged": {"call": "SetActive", "target": "Lamp"}}}})");
    for (const bool isOn : {true, false}) {
        Tap(kMiddle);
        EXPECT_EQ(Get<Toggle>("Switch").IsOn(), isOn);
        EXPECT_EQ(Named("Lamp").IsActive(), isOn);
        EXPECT_EQ(Named("Off").IsActive(), !isOn);
    }
}

TEST_F(GuiPointerTest, ADragScrollsInsteadOfClickingAndAFlingGlides) {
    // With the game's clock stopped, dragging and gliding must still work, as in a paused game.
    time::SetScale(0);
    const ScrollView& view = ShowList(2000);
    // The content reaches far below the window, but outside y = 100 to 300 it is clipped and
    // cannot be hit.
    EXPECT_EQ(NameAt({100, 50}), "nothing");
    Drag(1, 2);  // A shaky tap.
    Release();
    EXPECT_EQ(clicks, 1);

    Drag(10, 6);
    // Holding still lets the finger's speed fade, so the release starts no glide. The finger moved
    // 60, but the first 10 went into starting the drag, which leaves 50.
    Step(40);
    Release();
    Step(30);
    EXPECT_NEAR(Scrolled(), 50, 0.1f) << "it follows from where the drag began, and stays when let go at rest";

    // Released while moving this time. The drag alone would bring the offset to about 100, so
    // anything beyond 250 comes from the glide.
    Drag(10, 6);
    Release();
    ASSERT_TRUE(RunUntil([&] { return !view.IsMoving(); }));
    EXPECT_GT(Scrolled(), 250);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiPointerTest, ContentResistsBeyondItsEndsAndSpringsBack) {
    // The offset runs from 0 to the content's height less the window's 200: up to 100 for a height
    // of 300, and no range at all for 50. The finger travels 300, yet the content may go less than
    // 80 past its end.
    for (const auto& [height, step, rest] : {std::tuple(300, -30, 0), {300, 30, 100}, {50, 30, 0}}) {
        const ScrollView& view = ShowList(height);
        Drag(step, 10);
        EXPECT_GT(std::abs(Scrolled() - rest), 10);
        EXPECT_LT(std::abs(Scrolled() - rest), 80);
        Release();
        ASSERT_TRUE(RunUntil([&] { return !view.IsMoving(); }));
        EXPECT_NEAR(Scrolled(), rest, 0.1f);
    }

    ScrollView& view = ShowList(600);
    // Position 1 is the top and 0 the bottom. The range is 600 - 200 = 400, so 0.25 gives 0.75 *
    // 400 = 300, and -3 is clamped to 0, which is the full 400.
    view.SetNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Scrolled(), 300);
    view.SetNormalizedPosition(-3);
    EXPECT_FLOAT_EQ(Scrolled(), 400);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0);
}

}  // namespace
}  // namespace engine
