/*
 * Plays the make-up brush with a simulated finger and looks at what it leaves: paint in the skin's
 * "_Splat" texture, colours on the screen, progress and the won level. A test starts a level,
 * holds the finger down until the brush is armed, and then steers the cursor over the face. The
 * coverage measure and the choice of brush type are also tested without any strokes.
 */
#include "tests/beauty/brush/brush_test.h"

#include "beauty/brush/held_tool.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/device.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "tests/support/drawing_test.h"

using namespace engine;
using namespace game;

namespace {

const Color kBlue = Color::Hex(0x0040FF);

class PaintingTest : public BrushTest {
protected:
    PaintingTest() { DrawingTest::StartDrawing(); }

    void TakeHold(float seconds = 0.5f) {
        // Stores the finger's place, because later moves are steps from it. Half a second is
        // enough to arm the brush, and shorter holds test that it isn't armed yet.
        Press(finger = Vec2(screen::Size()) / 2.0f);
        RunFor(seconds);
    }

    /// Steers the cursor to a point of her face, measured from the middle of her head.
    void StrokeTo(Vec2 point) {
        const Vec2 goal(Camera::Main()->WorldToScreen(CurrentLevel().face->transform().ToWorld({point, -0.85f})));
        // Ends within 2 pixels of the goal, or as soon as the brush is no longer armed. With an
        // unarmed brush nothing moves at all, so a hold must come first.
        while (Brush().IsArmed() && Distance(goal, Brush().ObjectScreenPos()) > 2) {
            // The finger isn't where the cursor is, so it is steered by the cursor's remaining
            // error: half of it, at most 6 pixels a step. With 40 pixels to go it moves 6, with 8
            // to go it moves 4.
            MoveTo(finger += MoveTowards(Vec2(), (goal - Brush().ObjectScreenPos()) / 2.0f, 6));
        }
    }

    /// Row by row over a box of the face, until the brush finishes.
    void Scribble(Vec2 low, Vec2 high, int rows) {
        for (int row = 0; row < rows; ++row) {
            // Runs from the top row to the bottom one with both included, so there must be at
            // least two rows.
            const float y = Lerp(high.y, low.y, static_cast<float>(row) / static_cast<float>(rows - 1));
            StrokeTo({row % 2 ? high.x : low.x, y});
            StrokeTo({row % 2 ? low.x : high.x, y});
        }
    }

    static int PaintedPixels() {
        // A pixel counts as painted once any channel differs from the cleared state.
        const Image map = Skin().GetTexture("_Splat")->ReadPixels();
        return static_cast<int>(std::ranges::count_if(map.Pixels(), [](Pixel pixel) { return pixel != Pixel(); }));
    }

    static Pixel ShownAt(Vec2 point) {
        // Uses the same depth as StrokeTo, so equal points mean the same spot on the face.
        const Vec3 place = Camera::Main()->WorldToScreen(CurrentLevel().face->transform().ToWorld({point, -0.85f}));
        return Service<RenderDevice>().CaptureScreen().At(static_cast<int>(place.x), static_cast<int>(place.y));
    }

    Vec2 finger;
};

// One kind of make-up: the level to start, the box to scribble over, the mask channel expected
// after the finish and the skin property that takes its colour.
struct Kind {
    const char* name;
    Vec2 low, high;  ///< Round its region.
    Color channel;
    const char* colorProperty;
};

// GoogleTest finds this by its name and shows the kind's name in messages instead of raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

class EachKindTest : public PaintingTest, public testing::WithParamInterface<Kind> {};

}  // namespace

TEST(BrushCoverageTest, IsThePaintOverTheWeightOfEveryEighthPixelInTheRegion) {
    std::vector<Pixel> paint(32, {255, 0, 0, 0}), mask(32);
    // Only pixels 0, 8, 16 and 24 are looked at, so the unpainted pixel 1 must not lower the
    // result.
    mask[0] = mask[1] = {0, 0, 0, 200};
    mask[8] = {0, 0, 0, 100};
    mask[16] = {0, 0, 0, 25};  // Too faint to count.
    paint[0].a = 100;
    paint[8].a = 255;
    // Pixel 0 has 100 of 200, or 0.5, and pixel 8 is capped at 1, which averages 0.75. The full
    // red of the paint doesn't count, as only alpha is asked for.
    EXPECT_NEAR(ApplyMakeup::GetAverageMasked(paint, mask, {0, 0, 0, 1}), 0.75f, 1e-4f);
    EXPECT_EQ(ApplyMakeup::GetAverageMasked(paint, mask, {0, 1, 0, 0}), 1) << "an empty region is covered";
}

TEST_F(PaintingTest, PaintsOnlyAfterTheHoldAndOnlyWhereItStrokes) {
    StartBrushLevel("Face");
    Brush().SetBrushType("faceMask", kBlue, true);
    EXPECT_EQ(Skin().GetFloat("_UseGlitter"), 0);

    for (int tries = 0; tries < 3; ++tries) {  // Letting go starts the hold again.
        TakeHold(0.1f);
        // Does nothing unless the brush is armed, so it would leave paint only if the short holds
        // added up.
        StrokeTo({0.1f * static_cast<float>(tries), -0.3f});
        Release();
        Step(2);
    }
    EXPECT_EQ(PaintedPixels(), 0);
    TakeHold(2);

    StrokeTo({0.55f, -0.42f});
    StrokeTo({0.55f, 0.3f});
    const Pixel stroked = ShownAt({0.3f, -0.36f}), bare = ShownAt({-0.5f, -0.42f});
    EXPECT_GT(stroked.b, stroked.r + 60);
    EXPECT_GT(bare.r, bare.b);
}

// One stamp for each physics step, where the cursor is then: a quick flick leaves a row of dots.
TEST_F(PaintingTest, AFlickLeavesAStampForEachStep) {
    StartBrushLevel("Lips");
    TakeHold();
    // Four moves of 5.5% of the screen's width, too quick for the stamps to join up.
    for (int frame = 0; frame < 4; ++frame) MoveTo(finger += Vec2(screen::Size()) * Vec2(0.055f, 0));

    const Image map = Skin().GetTexture("_Splat")->ReadPixels();
    // Flattens the map into one row of text: a column gets a mark if green is strong anywhere in
    // it.
    std::string columns(map.Width(), ' ');
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            if (map.At(x, y).g > 200) columns[x] = '#';
        }
    }
    // Cut from the first mark to the last, so a space left inside is a real gap between stamps.
    // With no paint at all, substr throws.
    const std::string line = columns.substr(columns.find('#'), columns.rfind('#') - columns.find('#'));
    EXPECT_GT(line.size(), 60);
    EXPECT_NE(line.find(' '), std::string::npos) << line;
}

TEST_F(PaintingTest, TheRingGoesAfterTheCursorOnlyWhileTheFingerIsDown) {
    StartBrushLevel("Lips");
    const RectTransform& ring = RectTransform::Of(Find("ApplyMakeUpUI/Circle"));
    // Copied by value, because the reference above follows the ring as it moves.
    const Vec2 start = ring.AnchoredPosition();
    TakeHold(0.1f);
    for (int frame = 0; frame < 4; ++frame) MoveTo(finger += Vec2(screen::Size()) * Vec2(0.055f, 0));
    EXPECT_GT(ring.AnchoredPosition().x, start.x);
    Release();
    const Vec2 place = ring.AnchoredPosition();
    RunFor(0.5f);
    EXPECT_EQ(ring.AnchoredPosition(), place) << "short of the cursor, it stays where the finger left it";
}

TEST_P(EachKindTest, FinishesOnceItsRegionIsCoveredAndWinsTheLevel) {
    const Kind& kind = GetParam();
    StartBrushLevel(kind.name);
    EXPECT_EQ(Skin().GetColor(kind.colorProperty), Brush().BrushColor());
    EXPECT_TRUE(Brush().Outline()->IsActiveInTree());

    TakeHold();
    // A fifth of the way along both sides, so only 4% of the box: enough to leave paint, too
    // little to finish.
    const Vec2 corner = Lerp(kind.low, kind.high, 0.2f);
    Scribble(kind.low, corner, 6);
    RunFor(1);
    ASSERT_TRUE(Brush().IsArmed());

    // More rounds than may be needed do no harm, since StrokeTo returns at once after the brush
    // has finished.
    for (int round = 0; round < 3; ++round) Scribble(kind.low, kind.high, 7);
    ASSERT_FALSE(Brush().IsArmed()) << Brush().Progress();
    EXPECT_FALSE(FindComponent<HeldTool>()) << "the tool is put away at once";
    // On finishing, the painted map gives way to the whole mask, so spots the strokes missed are
    // filled too.
    EXPECT_EQ(Skin().GetTexture("_Splat"), Skin().GetTexture("_MaskTex"));
    EXPECT_EQ(Skin().GetColor("_SplatFilterColor"), kind.channel);
    EXPECT_FALSE(Brush().Outline()->IsActive());

    ASSERT_TRUE(RunUntil([] { return GameState::didWinLevel(); }));
    EXPECT_EQ(Brush().Progress(), 0) << "nothing is measured after the finish";
    // Exactly one, so the finish can't be set off again while the level is being won.
    EXPECT_EQ(Logged("ApplyMakeup:FinishTool"), 1);
}
INSTANTIATE_TEST_SUITE_P(Brush, EachKindTest,
                         testing::Values(Kind{"Lips", {-0.28f, -0.84f}, {0.28f, -0.62f}, {0, 1, 0, 0}, "_AfterColor2"},
                                         Kind{"Eyes", {-0.72f, -0.15f}, {0.72f, 0.18f}, {0, 0, 0, 1}, "_AfterColor4"},
                                         Kind{"Cheeks", {-0.7f, -0.6f}, {0.7f, -0.3f}, {0, 0, 1, 0}, "_AfterColor3"},
                                         // No higher than the lowest fringe.
                                         Kind{"Face", {-0.68f, -0.9f}, {0.68f, 0.35f}, {1, 0, 0, 0}, "_AfterColor"}));

TEST_F(BrushTest, TakesATypeByNameOrNumberAndElseTheLipstick) {
    using enum ApplyMakeup::BrushType;
    StartBrushLevel("Face");
    // Names are case-sensitive: "Blush" is unknown and falls back to the lipstick. Coming right
    // after "blush", it also shows that the old type isn't simply kept. "3" is read as a number
    // and logs nothing.
    for (const auto& [name, type] : {std::pair("blush", blush), {"Blush", lipStick}, {"3", eyeShadow}}) {
        Brush().SetBrushType(name, kBlue, true);
        EXPECT_EQ(Brush().brushType, type) << name;
    }
    EXPECT_EQ(Logged("Unknown brushType."), 1);

    Brush().SetBrushType("9", kBlue, true);
    // Held longer than arming takes, yet for "9" no outline may appear.
    Press({100, 100});
    RunFor(1);
    EXPECT_FALSE(Brush().Outline());
}
