/*
 * Plays the melting spoon and the grater with a simulated finger and checks how far each has got,
 * what can be heard, and what reaches the bowl. For melting, the tests wait for the spoon, drag it
 * to the flame until it is full, then drag it again to pour. For grating, they wait for a bar, rub
 * it in small strokes to and fro, and lift. Both are also played gamified, where the lift of the
 * finger decides when the work ends and draws a verdict. One test between them reads only the
 * ingredient catalogue.
 */
#include <set>

#include "core/game/catalogue/mesh_assets.h"
#include "core/game/player/player_data.h"
#include "engine/device/screen.h"
#include "engine/gui/label.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/stations/grating/grating.h"
#include "level/stations/grating/grating_controller.h"
#include "level/stations/melting/melt_controller.h"
#include "level/stations/melting/spoon_liquid.h"
#include "level/stations/station.h"
#include "tests/level/stations/station_test.h"
#include "ui/screens/ingame/ui_ingame.h"

using namespace engine;
using namespace game;

namespace {

class MeltingTest : public StationTest {
protected:
    static MeltController& melter() { return *level().meltController; }
    static Vec3 Spoon() { return melter().meltingObjPivot->transform().Position(); }

    // Two more seconds let the spoon come to rest. The fill must still be 0 then, so later checks
    // measure only what the test itself melts.
    void AwaitSpoon() {
        ASSERT_TRUE(RunUntil([] { return melter().isMelting; }));
        RunFor(2);
        ASSERT_EQ(melter().Fill(), 0) << "it waits above the heat";
    }

    /// Whether the whole of the spoon's bowl, where the melt lies, is on the screen.
    static bool SpoonBowlIsOnScreen() {
        const Bounds bowl =
            melter().meltingObjPivot->FindChild("Model/Spoon/Lining")->GetComponent<Renderer>()->WorldBounds();
        // The three bits of the number choose the largest or smallest value on each axis: 5,
        // binary 101, is the corner with the largest x, the smallest y and the largest z. A single
        // corner off the screen is enough to fail.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point((corner & 1) ? bowl.max.x : bowl.min.x, (corner & 2) ? bowl.max.y : bowl.min.y,
                             (corner & 4) ? bowl.max.z : bowl.min.z);
            if (!Rect::FromCorners({}, Vec2(screen::Size())).Contains(OnScreen(point))) return false;
        }
        return true;
    }

    /// Leaves the finger down.
    void DragSpoon(const Vec3& way) {
        // The target is worked out from the spoon's place after the press, and the finger goes
        // there in a single move. The spoon may need further frames to follow.
        Press(OnScreen(Spoon()));
        MoveTo(OnScreen(Spoon() + way));
    }
};

TEST_F(MeltingTest, TheSpoonIsFilledOverTheFlameThenPouredAndPutAway) {
    Play({"CoralCrayon"});
    ASSERT_TRUE(RunUntil([] { return melter().meltingObjPivot->IsActive(); }));
    const Ref<Ingredient> wax = ingredient();
    const Vec3 start = wax->transform().Position();
    RunFor(0.9f);
    EXPECT_LT(Distance(wax->transform().Position(), start), 0.01f) << "it waits for the spoon";
    RunFor(0.6f);
    EXPECT_GT(Distance(wax->transform().Position(), start), 0.5f) << "then flies onto it";
    AwaitSpoon();
    DragSpoon(kUp * -3.0f);
    Release();
    RunFor(1.5f);
    EXPECT_NEAR(melter().Fill(), 0.5f, 0.02f);
    EXPECT_NEAR(station::OwnMaterialOf(*wax)->GetFloat("_Amount"), 1.25f, 0.05f);
    EXPECT_TRUE(IsPlaying("Melting"));

    ASSERT_TRUE(RunUntil([] { return melter().isFlameOut; }));
    EXPECT_FALSE(IsPlaying("Melting"));
    // Taken before pouring, so that the check at the end sees only what this spoon has added.
    const float before = bowl().LiquidLevel();
    DragSpoon(kUp * -3.0f);
    ASSERT_TRUE(RunUntil([] { return IsPlaying("SlimePour"); }));
    // Lifting the spoon must interrupt the pour, and lowering it again below must finish it.
    MoveTo(OnScreen(Spoon() + kUp * 3.0f));
    ASSERT_TRUE(RunUntil([] { return !IsPlaying("SlimePour"); }, 2)) << "it pours only at the height of the pour";
    EXPECT_EQ(Logged("Stopping"), 1);
    MoveTo(OnScreen(Spoon() - kUp * 3.0f));
    ASSERT_TRUE(RunUntil([=] { return wax->isCompleted(); }));
    Release();
    EXPECT_FALSE(IsPlaying("SlimePour"));
    EXPECT_FALSE(melter().meltingObjPivot->IsActive());
    // Most of the way but not yet all: starting from 0, the level must lie between 0.35 and 0.5 at
    // this moment.
    EXPECT_GT(bowl().LiquidLevel(), Lerp(before, 0.5f, 0.7f));
    EXPECT_LT(bowl().LiquidLevel(), 0.5f);
}

TEST_F(MeltingTest, AnIngredientTakenByHandKeepsItsNameShownOnTheSpoon) {
    Play({"CoralCrayon"}, kByHand);
    RunFor(2.5f);
    const Ref<Ingredient> wax = ingredient();
    Grab();
    Release();
    AwaitSpoon();
    const Label& name = *UI_Ingame::Panel().object().FindDescendant("IngredientName")->GetComponent<Label>();
    EXPECT_EQ(name.Text(), wax->DisplayName());
}

TEST_F(MeltingTest, AwayFromTheFlameOrInAPauseNothingMelts) {
    Play({"RubyChocolate"});
    AwaitSpoon();
    DragSpoon(kUp * -3.0f);
    RunFor(1);
    MoveTo(OnScreen(Spoon() + kRight * 2.0f));
    RunFor(0.5f);
    // Read half a second after the spoon has left the flame, to give it time to get away. From
    // here the fill must not change at all.
    const float melted = melter().Fill();
    RunFor(1);
    EXPECT_EQ(melter().Fill(), melted);
    EXPECT_FALSE(IsPlaying("Melting"));

    const float height = Spoon().y;
    // Far beyond the edge on purpose, to show that the spoon stops at 3.5. The way back is twice
    // as long because it is counted from there and has to pass -3.5 on the other side.
    MoveTo(OnScreen(Spoon() + kRight * 20.0f));
    RunFor(1);
    EXPECT_FLOAT_EQ(Spoon().x, 3.5f);
    EXPECT_NEAR(Spoon().y, height, 0.01f);
    EXPECT_TRUE(SpoonBowlIsOnScreen()) << "the table is laid out wide enough for the spoon's whole range";
    MoveTo(OnScreen(Spoon() - kRight * 40.0f));
    RunFor(1);
    EXPECT_FLOAT_EQ(Spoon().x, -3.5f);
    EXPECT_TRUE(SpoonBowlIsOnScreen());
    MoveTo(OnScreen(Spoon() + kUp * 5.0f));
    RunFor(1);
    EXPECT_NEAR(Spoon().y, melter().object().FindChild("MeltPosition")->transform().Position().y + 3.6f, 0.01f)
        << "it stays below the top of the screen";

    // One frame passes with time stopped before the place is noted, and the finger moves only
    // after that, so any change would come from the pause being ignored.
    time::SetScale(0);
    Step();
    const Vec3 place = Spoon();
    MoveTo(OnScreen(place - kRight * 2.0f));
    Step(30);
    EXPECT_EQ(Spoon(), place);
}

TEST_F(MeltingTest, GamifiedItMeltsOnlyUnderTheFingerAndEndsWhenThatLifts) {
    PlayerData::SetSoundEnabled(false);
    Play({"Beeswax"}, kGamified);
    ASSERT_TRUE(RunUntil([] { return level().meltController->meltingObjPivot->IsActive(); }));
    EXPECT_TRUE(UI_Ingame::Panel().object().FindDescendant("FillBar")->IsActive()) << "shown as the spoon comes";
    AwaitSpoon();
    DragSpoon(kUp * -1.0f);
    RunFor(1);
    Release();
    const float melted = melter().Fill();
    RunFor(1);
    // Let go before it is full, the spoon neither melts on nor loses anything, but the lift
    // already counts as one verdict.
    EXPECT_EQ(melter().Fill(), melted);
    EXPECT_EQ(Logged("Feedback!"), 1);

    DragSpoon(kUp * -1.0f);
    ASSERT_TRUE(RunUntil([] { return melter().Fill() > 1.5f; }));
    EXPECT_FALSE(melter().isFlameOut);
    Release();
    // Checked with no frame in between: the lift itself puts out the flame once the spoon is more
    // than full.
    EXPECT_TRUE(melter().isFlameOut);

    DragSpoon(kUp * -3.0f);
    ASSERT_TRUE(RunUntil([] { return melter().spoonLiquid->level < 0.5f; }));
    Release();
    // The count covers the whole test: one for each of the two lifts while melting, and none for
    // the lift while pouring.
    EXPECT_EQ(Logged("Feedback!"), 2) << "a half-poured spoon gets no verdict";
}

TEST_F(MeltingTest, GamifiedAFullSpoonMeltsOnAwayFromTheFlameUntilTheFingerLifts) {
    Play({"Beeswax"}, kGamified);
    AwaitSpoon();
    DragSpoon(kUp * -1.0f);
    ASSERT_TRUE(RunUntil([] { return melter().Fill() > 1.2f; }));
    // In normal play a move of 2 to the side stops the melting. Here the spoon is past full, so it
    // must go on although it is farther away, and the lift alone ends it.
    MoveTo(OnScreen(Spoon() + kRight * 2.5f));
    RunFor(0.5f);
    EXPECT_TRUE(IsPlaying("Melting"));
    EXPECT_FALSE(melter().isFlameOut);
    Release();
    Step();
    EXPECT_TRUE(melter().isFlameOut);
    EXPECT_FALSE(IsPlaying("Melting"));
}

TEST_F(MeltingTest, EveryIngredientHasWhatItsWayIntoTheBowlNeeds) {
    std::set<ScoopType> scoops;
    for (const std::string& name : MeshAssets::GetIngredientNames()) {
        SCOPED_TRACE(name);
        const Ingredient& made = *MeshAssets::GetIngredientData(name)->template_;
        if (made.bowlAction == BowlAction::Grate) {
            EXPECT_TRUE(made.grateSpeed > 0 && made.object().GetComponent<Grating>());
        } else if (made.bowlAction == BowlAction::Melt) {
            EXPECT_GT(made.meltCurve.Evaluate(made.meltAmount), 0);
        } else if (made.toolPivot) {
            // Collected over all ingredients that have a tool, to see below which scoops are in
            // use.
            scoops.insert(made.scoopType);
        }
    }
    EXPECT_FALSE(scoops.contains(ScoopType::NoScoop));
    // Every scoop type except NoScoop must be used by some ingredient, hence one less than the
    // number of values. A new type without an ingredient fails here.
    EXPECT_EQ(scoops.size(), EnumValues<ScoopType>().size() - 1);
}

class GratingTest : public StationTest {
protected:
    /// Leaves the finger down on the bar.
    void AwaitBar() {
        // The single equals sign is meant: it takes the controller's current bar, and only if
        // there is one asks whether it can be grated. Each call thus picks up the bar of the
        // current ingredient.
        ASSERT_TRUE(RunUntil([this] { return (bar = level().gratingController->grating) && bar->startGrating; }));
        RunFor(2);
        grip = OnScreen(bar->transform().Position());
        Press(grip);
    }

    /// One frame of rubbing, 0.02 screen heights long, that far to the side of where it was gripped.
    void Rub(float aside = 0) {
        // The side flips with each call, so the finger swings between 0.01 to the left and 0.01 to
        // the right of the grip, 0.02 in all. The first stroke after the press starts from the
        // middle and is half as long. Sideways moves are also scaled by the screen's height.
        side = -side;
        MoveTo(grip + Vec2((aside + side * 0.01f) * float(screen::Height()), 0));
    }

    int RubUntilDone() {
        int strokes = 0;
        // The limit ends the loop if the bar never wears down; the caller's check of the number
        // then fails.
        for (; bar->startGrating && strokes < 1000; ++strokes) Rub();
        return strokes;
    }

    Ref<Grating> bar;
    Vec2 grip;
    float side = 1;
};

TEST_F(GratingTest, EveryBarTakesTheSameRubbingAtAnyWindowSize) {
    Play({"RoseSoap", "VioletSoap"});
    for (const int height : {480, 1920}) {
        // Set before AwaitBar, because the grip is kept in pixels and would be wrong after a
        // change of size.
        screen::SetSize({height * 9 / 16, height});
        AwaitBar();
        const Ref<Ingredient> soap = ingredient();
        // Strokes times their length give the distance in screen heights. With a speed of 0.5 it
        // would be 0.4 / 0.5 = 0.8, or 40 strokes, and the tolerance allows two more or fewer.
        EXPECT_NEAR(RubUntilDone() * 0.02f, 0.4f / soap->grateSpeed, 0.04f);
        EXPECT_FLOAT_EQ(station::OwnMaterialOf(*soap)->GetFloat("_Level"), 0.8f);
        EXPECT_FALSE(IsPlaying("Grating_Short"));
        Release();
        ASSERT_TRUE(RunUntil([=] { return soap->isCompleted(); }));
    }
    EXPECT_FLOAT_EQ(bowl().LiquidLevel(), 0.8f);
}

TEST_F(GratingTest, RubbingBeyondTheEdgeOrInAPauseOrTappingWearsNextToNothing) {
    Play({"RoseSoap"});
    AwaitBar();
    // The way out to the edge is itself a rub, so it is made before the value is noted. After that
    // the bar is held at its limit of 1.7 and the finger's strokes beyond it hardly count.
    Rub(0.4f);
    const float before = bar->holder;
    for (int i = 0; i < 20; ++i) Rub(0.4f);
    EXPECT_LT(bar->holder - before, 0.03f);
    EXPECT_FLOAT_EQ(bar->transform().Position().x, 1.7f);

    time::SetScale(0);
    Step();
    const float paused = bar->holder;
    for (int i = 0; i < 20; ++i) Rub();
    EXPECT_EQ(bar->holder, paused);

    time::SetScale(1);
    Release();
    // The finger lands 0.3 screen heights from where it was lifted. That distance must not be
    // taken for a stroke.
    Press(grip - Vec2(0.3f * float(screen::Height()), 0));
    EXPECT_EQ(bar->holder, paused) << "a finger that lands elsewhere has rubbed nothing";
}

TEST_F(GratingTest, GamifiedItGoesOnUntilTheFingerLiftsOrTheBarIsFull) {
    PlayerData::SetSoundEnabled(false);
    Play({"RoseSoap", "VioletSoap"}, kGamified);
    AwaitBar();
    while (bar->startGrating && bar->Fill() < 1.1f) Rub();
    // The loop could also have ended because the bar was finished. This makes sure that it was the
    // fill of 1.1 and that only the lift ends the work.
    EXPECT_TRUE(bar->startGrating);
    Release();
    EXPECT_EQ(Logged("Released "), 1);
    EXPECT_EQ(Logged("Feedback!"), 1) << "one verdict for one lift";

    AwaitBar();
    RubUntilDone();
    // Without a lift the bar goes on to exactly 2, the most it can reach, and stops by itself.
    EXPECT_EQ(bar->Fill(), 2);
    EXPECT_EQ(Logged("Holding "), 1);
}

}  // namespace
