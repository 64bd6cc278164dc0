/*
 * Drives the blender and the cutting board through whole levels with a simulated finger, and
 * checks timing, fill, colours, sounds and where the pieces land. A typical test calls Play, waits
 * for a stage, carries pieces, a bottle or a cup to the jar's opening, holds the finger down to
 * blend, then waits for the next ingredient group. Fruit for the knife is chopped first and
 * arrives at the blender afterwards. The helpers share one finger, and several leave it down, so
 * the tests release it themselves where a lift matters. Two tests at the end play nothing and
 * check the ingredient and level data instead.
 */
#include <fstream>
#include <regex>

#include "app/game_types.h"
#include "app/resource_folders.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/animation/animator.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/blender/blender_ingredient.h"
#include "level/stations/blender/inside_blender.h"
#include "level/stations/cutting/knife.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "level/stations/slicer/sliceable.h"
#include "tests/level/stations/station_test.h"
#include "ui/screens/ingame/drag_hint.h"
#include "ui/screens/ingame/ui_ingame.h"

using namespace engine;
using namespace game;

namespace {

class BlenderTest : public StationTest {
protected:
    using Stage = BlenderController::Step;

    static BlenderController& blender() { return *level().blenderController; }
    static InsideBlender& jar() { return *blender().insideBlender; }
    static PlayerControllerCutting& board() { return *level().cutController; }
    static Vec3 Opening() { return blender().ingredientDropInPosition->transform().Position(); }
    // The centre of the collider's bounds, which need not be the object's origin. Fingers are
    // aimed here so that the press meets the collider.
    static Vec3 MiddleOf(const Object& object) {
        return object.GetComponentInChildren<Collider>()->WorldBounds().Center();
    }

    // Counts the pieces under the blender whose middle lies within an upright cylinder of radius
    // 2, between 2.8 and 7.6 above the jar's origin. A piece that lies on the lid, beside the jar
    // or below it is left out, although it is still a child of the blender.
    static int PiecesInJar() {
        return std::ranges::count_if(blender().object().GetComponentsInChildren<BlenderIngredient>(), [](auto piece) {
            const Vec3 place = MiddleOf(piece->object()) - jar().transform().Position();
            return place.y > 2.8f && place.y < 7.6f && Length(Vec2(place.x, place.z)) < 2;
        });
    }

    /// Until that stage has come, and the camera and the ingredient have settled.
    void Await(Stage stage) {
        // The lambda copies the stage, and the wait gives up after 20 instead of hanging. A failed
        // ASSERT leaves only this helper, so the calling test carries on.
        ASSERT_TRUE(RunUntil([=] { return blender().CurrentStep() == stage; }, 20));
        RunFor(1);
    }

    /// Leaves the finger down.
    void Carry(const Object& object, Vec3 way, int frames = 12) {
        const Vec3 from = MiddleOf(object);
        Press(OnScreen(from));
        // Moves in equal parts and ends exactly at the target: with 12 frames the third is a
        // quarter of the way. Fewer frames make a faster hand, since the distance stays the same.
        for (int i = 1; i <= frames; ++i) MoveTo(OnScreen(from + way * (float(i) / frames)));
    }
    // The way is measured from the object's origin while the finger takes hold at its middle. An
    // object that follows the finger thus brings its origin to the opening and keeps its offset
    // from the finger.
    void CarryToOpening(const Object& object) { Carry(object, Opening() - object.transform().Position()); }

    void DragAllIn() {
        Await(Stage::Drag);
        while (!blender().objsToBlend.empty()) {
            const std::size_t before = blender().objsToBlend.size();
            CarryToOpening(blender().objsToBlend.back()->object());
            Release();
            RunFor(0.3f);
            // Each turn must remove exactly one piece. If one is not accepted, the ASSERT returns
            // from here, which also keeps the loop from going on for ever.
            ASSERT_EQ(blender().objsToBlend.size(), before - 1);
        }
    }

    /// Seconds of holding the finger down until the blend is over, or the fill has been reached.
    float Hold(float untilFill = 99) {
        // Measured in game time, which includes the time the blades need to get up to speed. The
        // finger is still down on return, so a caller that wants a lift must call Release.
        const double start = time::Now();
        Press(OnScreen(jar().transform().Position() + kUp * 2.0f));
        // The default of 99 is far above the fills these tests reach, so without an argument only
        // the end of the blend stage stops the wait.
        EXPECT_TRUE(RunUntil([=] { return blender().CurrentStep() != Stage::Blend || blender().Fill() >= untilFill; }));
        return static_cast<float>(time::Now() - start);
    }

    /// Before Play: the level's cutting station gets these overrides.
    void AlterBoard(const std::string& overrides) {
        // The altered station extends the normal one and changes just what the overrides name.
        // Nothing would use it by itself, so the level assets are copied as well, with their
        // references to the cutting station pointed at the altered one.
        AddFile("Stations/Altered.json", R"({ "extends": "Stations/Cutting", )" + overrides + "}");
        std::ifstream file(ResourceFolders().front() + "/LevelAssets.json");
        const std::string assets(std::istreambuf_iterator<char>(file), {});
        AddFile("LevelAssets.json", std::regex_replace(assets, std::regex("Stations/Cutting"), "Stations/Altered"));
    }

    void AwaitGroup(int index) {
        ASSERT_TRUE(RunUntil([=] { return level().currentIngredientSetupGroupIdx == index; }));
    }

    /// Sweeps the knife to and fro until there are that many cuts, and leaves the finger down.
    void Chop(int cuts) {
        // The count is the board's running total, not the cuts made by this call: Chop(12) after
        // Chop(9) adds three. A number the board never reaches, such as 99, means chopping until
        // the board itself ends the cutting, and 1200 frames is the limit if it does not.
        ASSERT_TRUE(RunUntil([] { return board().IsCutting(); }));
        // The finger's place follows from the clock: x swings between -1.6 and 1.6, and one sweep
        // there and back takes 2π / 1.3, about 4.8 seconds. A second Chop therefore starts
        // wherever the swing is by then.
        const auto finger = [] { return OnScreen({std::cos(time::Now() * 1.3) * 1.6, 2, -4}); };
        Press(finger());
        for (int frame = 0; frame < 1200 && board().IsCutting() && board().CutCount() < cuts; ++frame) MoveTo(finger());
    }
};

TEST_F(BlenderTest, DraggedPiecesAreBlendedPouredAndHandedBack) {
    Play({"Cherries"});
    Await(Stage::Drag);
    EXPECT_EQ(UI_Ingame::Panel().tutorialMode, UI_Ingame::TutorialMode::Swipe);
    const Object& piece = blender().objsToBlend.back()->object();
    const Vec3 place = MiddleOf(piece);
    // Let go short of the opening, the piece has to return to where it lay.
    Carry(piece, {0.6f, 1, 0});
    Release();
    RunFor(0.3f);
    EXPECT_TRUE(IsNear(MiddleOf(piece), place, 0.01f));

    DragAllIn();
    Await(Stage::Blend);
    EXPECT_EQ(PiecesInJar(), 3);
    EXPECT_NEAR(Hold(), 3.35f, 0.1f);  // Three seconds, once the blades are up to speed.
    AwaitGroup(1);
    EXPECT_NEAR(bowl().LiquidLevel(), 0.5f, 1e-4);
    EXPECT_EQ(jar().level, 0);
    EXPECT_LT(jar().mixing, 0);
    EXPECT_FALSE(IsPlaying("Blending"));
    // The jar leaves by sliding sideways, and 16 is where it comes to rest. This is waited for
    // because the next group begins before the slide is over.
    EXPECT_TRUE(RunUntil([] { return jar().transform().LocalPosition().x == 16; }));
}

TEST_F(BlenderTest, AShortTapLeavesNoMotorRunningAndAPauseBlendsNothing) {
    Play({"Cherries"});
    DragAllIn();
    Await(Stage::Blend);
    // A fill of 0 is already reached, so this is a bare tap that ends before the blades have
    // blended anything.
    Hold(0);
    Release();
    RunFor(0.5f);
    EXPECT_TRUE(IsPlaying("BlendEnd"));
    EXPECT_FALSE(IsPlaying("Blending"));

    time::SetScale(0);
    Step();
    // The press is made while time stands still, and the finger stays down when time runs again.
    // Such a press must not start a blend, so the fill is still 0 a second later.
    Press(OnScreen(Opening()));
    Step(5);
    time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(blender().Fill(), 0);
}

TEST_F(BlenderTest, GamifiedBlendsResumeEndOnReleaseOrByThemselvesAndStartAfresh) {
    Play({"Apricots", "Banana"}, kGamified);
    DragAllIn();
    Await(Stage::Blend);
    // Let go at half, the blend stays open and keeps its fill. The second hold goes on from there,
    // and a lift at 1.5, past full, ends the stage at once without another frame.
    Hold(0.5f);
    Release();
    RunFor(1);
    EXPECT_NEAR(blender().Fill(), 0.5f, 0.02f);
    Hold(1.5f);
    Release();
    EXPECT_EQ(blender().CurrentStep(), Stage::None);

    // It is called back while it is still sliding out.
    AwaitGroup(1);
    DragAllIn();
    EXPECT_TRUE(IsNear(jar().transform().LocalPosition(), Vec3()));
    Await(Stage::Blend);
    EXPECT_EQ(blender().Fill(), 0);
    // This time nobody lets go: the hold lasts until the blend ends by itself, which takes about
    // two seconds longer than the 3.35 of a normal blend.
    EXPECT_NEAR(Hold(), 5.35f, 0.1f);
}

TEST_F(BlenderTest, ABottlePoursOnlyOverTheJarAndLettingGoOfItIsNoVerdict) {
    Play({"GrapeJuice"}, kGamified);
    Await(Stage::Pour);
    // One unit to the right is too short a way to reach the jar, so the bottle is held for a while
    // and nothing may flow.
    Carry(ingredient().object(), kRight * 1.0f);
    RunFor(0.3f);
    EXPECT_EQ(jar().level, 0);
    Release();
    RunFor(0.3f);

    CarryToOpening(ingredient().object());
    RunFor(0.8f);
    Release();
    // Read right after the lift and compared exactly half a second later: no drop may follow once
    // the bottle is let go.
    const float poured = jar().level;
    RunFor(0.5f);
    EXPECT_GT(poured, 0.4f);
    EXPECT_EQ(jar().level, poured);

    CarryToOpening(ingredient().object());
    ASSERT_TRUE(RunUntil([] { return blender().CurrentStep() == Stage::Blend; }));
    // The finger that poured is still down when the stage changes. Its lift belongs to the pouring
    // and must not be taken for the end of the blend, although the jar is already full.
    Step(2);
    Release();
    Step(2);
    EXPECT_EQ(blender().CurrentStep(), Stage::Blend);
    EXPECT_NEAR(Hold(), 2.4f, 0.1f);  // Poured, it is full: the blades come up to speed, and it overshoots.
}

TEST_F(BlenderTest, APouredLiquidIsBlendedOnceTheBladesAreUpToSpeedAndTheyThenStandStill) {
    Play({"GrapeJuice"});
    Await(Stage::Pour);
    CarryToOpening(ingredient().object());
    ASSERT_TRUE(RunUntil([] { return blender().CurrentStep() == Stage::Blend; }));
    Release();
    RunFor(1.5f);
    EXPECT_NEAR(Hold(), 0.4f, 0.05f);
    Release();
    RunFor(1);
    EXPECT_LT(jar().mixing, 0);
}

TEST_F(BlenderTest, ACupTipsAsItNearsTheJarAndEveryBerryLandsInTheJarHoweverFastItIsBroughtThere) {
    // The same way in 14, 30 and 150 frames, from a quick flick to a slow carry. Each round plays
    // the level anew, so no berries are left over from the one before.
    for (const int frames : {14, 30, 150}) {
        Play({"Raspberries"});
        Await(Stage::Tip);
        EXPECT_EQ(UI_Ingame::Panel().tutorialMode, UI_Ingame::TutorialMode::Swipe);
        // The hand goes from the cup to the jar, to the right.
        const auto arrow = [] { return FindComponents<DragHint>().at(0)->object().FindChild("Arrow"); };
        // The remainder brings an angle into the range from -180 to 180, so 350 counts as -10 and
        // passes as nearly level. Compared directly with 0, it would fail.
        EXPECT_NEAR(std::remainder(ToEuler(arrow()->transform().Rotation()).z, 360.0f), 0, 20);
        const auto tilt = [] { return std::remainder(ToEuler(ingredient().transform().Rotation()).z, 360.0f); };
        // An empty way presses on the cup and holds it in place for two frames, which shows its
        // tilt when held but not yet moved.
        Carry(ingredient().object(), Vec3(), 2);
        EXPECT_NEAR(tilt(), 0, 2) << "a unit away it stands upright";
        Carry(ingredient().object(), kRight * 4.0f, frames);
        Release();
        Await(Stage::Blend);
        // Overturned, the cup would catch those that fall late, and carry them off or drop them on the lid.
        EXPECT_EQ(PiecesInJar(), 10) << frames;
    }
}

// It turns by its distance from the jar, at once and only while held: let go short of the jar, it stays as it is.
TEST_F(BlenderTest, TheCupMovesAndTurnsOnlyUnderTheFingerAlsoOnceItEmpties) {
    Play({"Raspberries"});
    Await(Stage::Tip);
    const Transform& cup = ingredient().transform();
    const auto tilt = [&] { return std::remainder(ToEuler(cup.Rotation()).z, 360.0f); };
    Carry(ingredient().object(), kRight * 1.4f, 9);
    const Vec3 place = cup.Position();
    const float tipped = tilt();
    // Negative is a tilt to the right, towards the jar.
    EXPECT_LT(tipped, -45);
    Step(30);
    EXPECT_NEAR(tilt(), tipped, 0.01f) << "a finger held still turns it no further";
    Release();
    RunFor(1);
    EXPECT_TRUE(IsNear(cup.Position(), place, 1e-4f));
    EXPECT_NEAR(tilt(), tipped, 0.01f);

    Carry(ingredient().object(), Opening() - cup.Position(), 60);
    // Waits for the first berry to become a child of the blender, the moment the cup begins to
    // empty. What follows has to happen while berries are still falling.
    ASSERT_TRUE(
        RunUntil([] { return !blender().object().GetComponentsInChildren<BlenderIngredient>().empty(); }, 0.5f));
    const float emptying = cup.Position().x;
    const Vec2 finger = input::PointerPosition();
    // Each step is counted from the same starting point, so after five frames the finger is 0.05
    // screen heights to the left, not the sum of all the steps.
    for (int frame = 1; frame <= 5; ++frame) MoveTo(finger - Vec2(frame * 0.01f * float(screen::Height()), 0));
    EXPECT_LT(cup.Position().x, emptying - 0.2f) << "it still follows the finger as its pieces fall";
    Release();
}

TEST_F(BlenderTest, ASecondIngredientGoesOnTopOfAnUnblendedOneAndAThirdFindsTheJarEmptyEvenWithoutSound) {
    Play({"AlmondMilk+", "Cherries", "Apricots"});
    PlayerData::SetSoundEnabled(false);
    Await(Stage::Pour);
    CarryToOpening(ingredient().object());
    ASSERT_TRUE(RunUntil([] { return blender().CurrentStep() == Stage::Blend; }));
    // Kept now, because the cherries' colour takes its place in the jar's material before the two
    // are blended.
    const Color milk = jar().blenderMat->GetColor("_ResultColor");
    AwaitGroup(1);
    Release();
    // The milk's swipe hint is not taken back by anything before the next start, so clear it to see what that does.
    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::None);

    // On top of the milk, the lid stays on and no hint is given.
    Await(Stage::Drag);
    EXPECT_EQ(jar().object().GetComponent<Animator>()->CurrentState(), "AddLid");
    EXPECT_EQ(UI_Ingame::Panel().tutorialMode, UI_Ingame::TutorialMode::None);
    DragAllIn();
    Await(Stage::Blend);
    const Color cherry = ingredient().blenderMaterial->GetColor("_ResultColor");
    // The milk has not gone to the bowl: it still waits in the jar beneath the cherries.
    EXPECT_EQ(bowl().LiquidLevel(), 0);
    EXPECT_EQ(PiecesInJar(), 3);
    // The level is the share of the jar's height that the new ingredient does not account for.
    // With a liquid level of 3 in a height of 5 it would be 1 - 3 / 5 = 0.4.
    EXPECT_NEAR(jar().level, 1 - ingredient().blenderLiquidLevel / jar().maxHeight, 1e-4);
    // The cherries' own colour, until the blades take it and the milk half way to each other.
    EXPECT_EQ(jar().blenderMat->GetColor("_ResultColor"), cherry);
    Hold();
    Release();
    // One channel is enough to show the mix: green must lie midway between the two colours.
    EXPECT_NEAR(jar().blenderMat->GetColor("_ResultColor").g, (milk.g + cherry.g) / 2, 0.02f);

    AwaitGroup(2);
    Await(Stage::Drag);
    EXPECT_TRUE(IsNear(jar().transform().LocalPosition(), Vec3()));
    // With the jar empty again, the height is that of the third ingredient alone, with nothing
    // added for what came before.
    EXPECT_EQ(jar().maxHeight, ingredient().blenderLiquidLevel);
}

// A full container goes on to the client and leaves the blender as it is, in sight or not.
TEST_F(BlenderTest, TheFullContainerLeavesTheBlenderAsItIs) {
    Play({"Cherries"});
    Await(Stage::Drag);
    std::vector<Ref<Renderer>> shown = blender().object().GetComponentsInChildren<Renderer>();
    // Only the parts that are visible now matter, so those already hidden are dropped. The check
    // that some remain keeps the loop at the end from passing with nothing to look at.
    std::erase_if(shown, [](const Ref<Renderer>& part) { return !part->IsEnabled(); });
    ASSERT_FALSE(shown.empty());
    level().DebugSkipLevel();
    RunFor(1);
    for (const Ref<Renderer>& part : shown) EXPECT_TRUE(part->IsEnabled()) << part->object().Name();
}

TEST_F(BlenderTest, TenCutsOfEveryFruitAllEndUpInTheJar) {
    for (const char* fruit : {"Orange", "Lemon", "Watermelon", "Cucumber", "DragonFruit"}) {
        Play({fruit});
        Chop(99);
        EXPECT_EQ(board().CutCount(), 10) << fruit;
        Await(Stage::Blend);
        // Ten cuts through one fruit make eleven pieces, and none may be lost on the way from the
        // board to the jar.
        EXPECT_EQ(PiecesInJar(), 11) << fruit;
        EXPECT_TRUE(RunUntil([] { return bowl().transform().Position() == level().BowlPlace(); }));
    }
}

TEST_F(BlenderTest, GamifiedCuttingEndsOnReleaseAfterTenOrAtFifteenAndStartsAfresh) {
    Play({"Orange", "Watermelon"}, kGamified);
    // Nine is one short of the ten that are needed, so the lift only interrupts the cutting.
    Chop(9);
    Release();
    RunFor(1);
    EXPECT_TRUE(board().IsCutting());
    Chop(12);
    // Ten cuts count as 1 and the five from there to fifteen as another 1, so twelve give 1 + 2 /
    // 5 = 1.4.
    EXPECT_FLOAT_EQ(board().knifeCutProgress(), 1.4f);
    Release();
    Step(2);
    EXPECT_FALSE(board().IsCutting());

    Await(Stage::Blend);
    Hold();
    Release();
    AwaitGroup(1);
    // The second fruit has to begin at 0: a total carried over from the first would already
    // satisfy Chop, and the count would not be 1.
    Chop(1);
    EXPECT_EQ(board().CutCount(), 1);
    Release();
    Chop(99);
    EXPECT_EQ(board().CutCount(), 15);
}

TEST_F(BlenderTest, TheFirstCutPutsTwoSlicesInPlaceOfTheWholeFruitLeavesAndAll) {
    Play({"Orange"});
    ASSERT_TRUE(RunUntil([] { return board().IsCutting(); }));
    // Looked up before the cut, while the garnish still hangs on the whole fruit. Afterwards it is
    // enough that it or a parent of it is inactive.
    const Ref<Object> leaves = ingredient().object().FindChild("Garnish");
    Chop(1);
    EXPECT_FALSE(leaves->IsActiveInTree());
    EXPECT_EQ(FindComponents<Sliceable>().size(), 2);
}

TEST_F(BlenderTest, AFixedKnifeMakesOneStrokeForAPressAndCutsNothing) {
    AlterBoard(R"("components": { "PlayerControllerCutting": { "controlType": "Fixed", "cutTime": 0.3 } })");
    Play({"Orange"});
    ASSERT_TRUE(RunUntil([] { return board().IsCutting(); }));
    const auto height = [] { return board().knife->transform().Position().y; };
    const float top = height();
    Press(OnScreen({0, 1, 0}));
    Step(3);
    Release();
    // The finger is up again after three frames, yet the knife must still go down by more than
    // 1.5: a stroke once begun runs to its end, then the knife returns to its starting height.
    EXPECT_TRUE(RunUntil([=] { return height() < top - 1.5f; }, 0.4f));
    RunFor(1);
    EXPECT_NEAR(height(), top, 1e-4);
    EXPECT_EQ(board().CutCount(), 0);
}

TEST_F(BlenderTest, AnUncountedCutLeavesTwoSlicesInPlaceOfTheFruit) {
    AlterBoard(R"("children": { "Knife": { "components": { "Knife": { "useAsyncCutting": false } } } })");
    Play({"Orange"});
    ASSERT_TRUE(RunUntil([] { return board().IsCutting(); }));
    const Ref<Object> fruit = ingredient().object();
    // The count stays at 0 with this knife, so asking for one cut does not end the loop early. It
    // runs until the board stops cutting or the frames are used up.
    Chop(1);
    // The reference turns false because the fruit has been destroyed, not merely hidden.
    EXPECT_FALSE(fruit);
    EXPECT_EQ(FindComponents<Sliceable>().size(), 2);
    EXPECT_EQ(board().CutCount(), 0);
}

TEST_F(BlenderTest, ThePrototypeKnifeFollowsTheFingerAtItsOwnHeight) {
    // The camera looks straight down from a height of 10 onto a thin plate at 0, while the knife
    // hangs at 2. The finger thus points at a place on the plate, and the knife must go there
    // without leaving its height.
    const Ref<Object> scene = Spawn(R"({ "children": {
        "Eye": { "position": [0, 10, 0], "rotation": [90, 0, 0], "components": { "Camera": {} } },
        "Area": { "layer": "CutArea", "components": { "BoxCollider": { "size": [20, 0.01, 20] } } },
        "Knife": { "position": [0, 2, 0], "components": { "KnifeFreeMoveTest": { "cam": "Eye" } } } } })");
    Press(OnScreen({1, 0, 0}));
    RunFor(0.5f);
    const Vec3 knife = scene->FindChild("Knife")->transform().Position();
    // The first two components are x and y: the finger's 1 and the knife's own height of 2. Along
    // z only the direction is checked.
    EXPECT_TRUE(IsNear(Vec2(knife), Vec2(1, 2), 0.01f));
    EXPECT_GT(knife.z, 0);
}

using StationContentTest = WorldTest;

TEST_F(StationContentTest, IngredientsSuitTheBlenderAndTheKnife) {
    for (const MeshAssets::IngredientData& entry : MeshAssets::Instance().ingredients) {
        const Ingredient& ingredient = *entry.template_;
        SCOPED_TRACE(ingredient.DisplayName());
        EXPECT_NE(ingredient.bowlAction, BowlAction::Crush);
        // The remaining checks concern just the ingredients that end up in the blender, whether
        // cut first or put in directly.
        if (ingredient.bowlAction != BowlAction::Cutting && ingredient.bowlAction != BowlAction::Blend) continue;

        EXPECT_GT(ingredient.blenderLiquidLevel, 0);
        EXPECT_TRUE(ingredient.blenderMaterial);
        if (ingredient.bowlAction == BowlAction::Cutting) {
            EXPECT_TRUE(ingredient.object().GetComponent<SphereCollider>());
            EXPECT_TRUE(ingredient.object().GetComponent<MeshCollider>());
        } else if (ingredient.substanceType == SubstanceType::Liquid) {
            EXPECT_TRUE(ingredient.blendingGOs.empty());
            EXPECT_TRUE(ingredient.pourInBlenderParticles);
        }
    }
}

TEST_F(StationContentTest, LevelsCutFirstBlendOneAtATimeAndLeaveNothingUnblended) {
    const auto actionOf = [](const Level::IngredientSetup& setup) {
        return MeshAssets::GetIngredientData(setup.ingredientType)->template_->bowlAction;
    };
    const auto blends = [&](const Level::IngredientSetup& setup) {
        return actionOf(setup) == BowlAction::Blend || actionOf(setup) == BowlAction::Cutting;
    };
    for (const Ref<Level>& level : LevelAssets::Instance().levels) {
        if (!level->levelTypeMixing()) continue;
        SCOPED_TRACE(level->object().Name());
        const auto groups = level->ingredientSetupGroups();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // Another's pieces could be grabbed while they wait on the table.
            EXPECT_LE(std::ranges::count_if(groups[i], blends), 1);
            // Starts at the second ingredient: one for the knife may only come first in its group.
            for (std::size_t k = 1; k < groups[i].size(); ++k) EXPECT_NE(actionOf(groups[i][k]), BowlAction::Cutting);
            // A group whose ingredients all go on to the bowl leaves nothing in the jar. Any other
            // must hold a single ingredient, ask for no stirring, and be followed by a group that
            // starts with something for the blender, or its contents would never be blended.
            if (std::ranges::all_of(groups[i], &Level::IngredientSetup::blendAndPutInBowl)) continue;

            EXPECT_EQ(groups[i].size(), 1);
            EXPECT_EQ(level->ingredientGroupSettings.at(i).mixStepCount, 0);
            // The bound is tested first, so the last group fails here instead of reading past the
            // end.
            EXPECT_TRUE(i + 1 < groups.size() && blends(groups[i + 1].front()));
        }
    }
}

}  // namespace
