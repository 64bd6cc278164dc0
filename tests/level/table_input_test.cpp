/*
 * Drives the table with a simulated finger, from adding ingredients through mixing to pouring into
 * a container. Most tests start a level from a piece of JSON, act through helpers such as Grab,
 * Add and Stir, let time run, and then read the level state, the positions, the sounds or the
 * liquid's material. Each Start sets up the level anew, so places and references are taken after
 * it. Times matter throughout, as many checks bracket the moment at which something happens.
 */
#include <cmath>

#include "core/game/audio/sound_manager.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/audio/audio_source.h"
#include "engine/device/screen.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "level/bowl/ingredient_material.h"
#include "level/container/ingredient_container.h"
#include "tests/level/table_test.h"
#include "ui/framework/widgets/next_btn_controller.h"
#include "ui/screens/ingame/ui_ingame.h"

using namespace engine;
using namespace game;

namespace {

// The first two entries are joined to the next, so all three form one group. Index 0 goes in with
// a tap, 1 is shaken and 2 is held over the bowl.
constexpr std::string_view kThreeWays = R"("ingredientGroupSettings": [{ "mixStepCount": 2, "liquidLevel": 0.8 }],
    "ingredientSetups": [{ "ingredientType": "Soot", "groupWithNextIngredient": true },
        { "ingredientType": "Oil", "groupWithNextIngredient": true }, { "ingredientType": "Syrup" }])";
constexpr std::string_view kOneBerry = R"("ingredientSetups": [{ "ingredientType": "Berry" }])";

class TableInputTest : public TableTest {
protected:
    // An empty result means that no verdict is showing, whatever text the label still has.
    static std::string Verdict() {
        const Ref<Object> word = UI_Ingame::Panel().object().FindDescendant("Word");
        return word->IsActiveInTree() ? word->GetComponent<Label>()->Text() : "";
    }
    static Material& Liquid() { return *bowl().liquidMr->SharedMaterial(); }
};

TEST_F(TableInputTest, ATapDropsAnIngredientInButNeitherShakesNorHolds) {
    Start(kThreeWays);
    for (int index = 0; index < 3; ++index) {
        Grab(index);
        Release();
        EXPECT_EQ(ingredient(index).isCompleted(), index == 0);
    }
    RunFor(0.3f);
    EXPECT_TRUE(IsNear(ingredient(0).transform().Position(), level().BowlPlace() + kUp * 2.0f));
    // Two of the group's three ingredients are still missing, so mixing must not begin.
    EXPECT_EQ(State(), LevelState::AddIngredients);
}

TEST_F(TableInputTest, WhatIsLetGoOutsideTheBowlFliesBack) {
    Start(kThreeWays);
    const Vec3 home = ingredient().transform().Position();
    Grab();
    MoveTo(OnScreen(level().BowlPlace() + kRight * 1.5f));
    RunFor(0.5f);
    EXPECT_GT(ingredient().transform().Position().y, 1.5f);
    Release();
    RunFor(0.25f);
    EXPECT_FALSE(ingredient().isCompleted());
    // Only x and z are taken from the noted place; the height expected after the flight is 0.
    EXPECT_TRUE(IsNear(ingredient().transform().Position(), {home.x, 0, home.z})) << "on the table";
}

TEST_F(TableInputTest, ShakingReachesTwiceAsFarAsHoldingAndKeepsItsProgress) {
    Start(kThreeWays);
    // This spot is outside the reach of holding but inside that of shaking, so the Syrup does
    // nothing here while the Oil pours.
    const Vec2 besideBowl = OnScreen(level().BowlPlace() + kRight * 1.5f);
    for (const int index : {2, 1}) {
        Grab(index);
        MoveTo(besideBowl);
        RunFor(0.5f);
        EXPECT_EQ(IsPlaying("Pour"), index == 1);
        Release();
    }
    EXPECT_FALSE(IsPlaying("Pour"));
    EXPECT_EQ(ingredient(2).completionProgress, 0);
    EXPECT_NEAR(ingredient(1).completionProgress, 0.5f, 0.04f);
    // Half the progress gives half of the group's liquid level: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(bowl().LiquidLevel(), 0.4f, 0.04f);

    RunFor(0.3f);
    CarryToBowl(1);
    // Filling takes about a second, so finishing within 0.55 shows that the first half was kept.
    EXPECT_TRUE(RunUntil([] { return ingredient(1).isCompleted(); }, 0.55f));
    EXPECT_FLOAT_EQ(bowl().LiquidLevel(), 0.8f);
    EXPECT_EQ(Verdict(), "");
}

// Only where the finger meets the table counts, also behind the bowl, where its far wall stands in the way.
TEST_F(TableInputTest, TheBowlIsReachedWhereTheFingerMeetsTheTable) {
    // The distances lie just inside and just outside each limit: 0.9 and 1.1 radii around the
    // limit of 1 for holding, 1.9 and 2.1 around the limit of 2 for shaking.
    const struct {
        int index;
        Vec3 way;  ///< From the bowl's foot, in its radii.
        bool reaches;
    } cases[] = {{2, kForward * 0.9f, true}, {2, kForward * 1.1f, false}, {2, -kForward * 1.1f, false},
                 {1, kForward * 1.9f, true}, {1, kForward * 2.1f, false}, {1, kRight * 2.1f, false}};

    for (const auto& [index, way, reaches] : cases) {
        SCOPED_TRACE(testing::Message() << index << " at (" << way.x << ", " << way.z << ")");
        Start(kThreeWays);
        const Vec3 foot = level().BowlPlace();
        Grab(index);
        // The height is set to 0 to aim at the table itself, not at the height of the bowl's
        // place.
        MoveTo(OnScreen(Vec3(foot.x, 0, foot.z) + way * bowl().bowlRadius));
        RunFor(0.5f);
        EXPECT_EQ(ingredient(index).IsHolding() || ingredient(index).IsShaking(), reaches);
        Release();
    }
}

TEST_F(TableInputTest, HandBacksShareOneClickOfNextAndFindTheirOwnWayHome) {
    Start(kThreeWays);
    const Vec3 home = ingredient(2).transform().Position();
    Add(1);
    // Put far from its place, so the flight has to end at the ingredient's own start and not where
    // it was last seen.
    ingredient(2).transform().SetPosition({9, 9, 9});
    level().CompleteIngredientAndLerpItBackToStartPos(ingredient(2));
    RunFor(0.25f);
    EXPECT_TRUE(IsNear(ingredient(2).transform().Position(), {home.x, 0, home.z}));

    ClickNext();
    // Two ingredients were handed back, but the single click is answered once and hides the
    // button.
    EXPECT_EQ(Logged("CompleteIngredientAndLerpItBackToStartPos"), 1);
    EXPECT_FALSE(IsNextShown());

    const Ref<Ingredient> finished = ingredient(1);
    Add(0);
    EXPECT_EQ(State(), LevelState::Mix);
    RunFor(2.1f);
    // The reference turns false once the object is destroyed, so this shows that the finished
    // ingredient is gone soon after mixing begins.
    EXPECT_FALSE(finished);
}

TEST_F(TableInputTest, AGamifiedLevelJudgesTheMomentOfLettingGo) {
    // The fill is in seconds from the first progress. At 0.5 the player is told to carry on, 1.1
    // is too early, 1.5 is perfect for shaking and holding alike, and 2.3 is too much.
    const struct {
        int index;
        float fill;
        const char* verdict;
    } cases[] = {{1, 0.5f, "继续"}, {1, 1.1f, "太早了"}, {1, 1.5f, "完美！"}, {2, 1.5f, "完美！"}, {2, 2.3f, "太多了"}};

    for (const auto& [index, fill, verdict] : cases) {
        SCOPED_TRACE(fill);
        Start(kThreeWays, R"("gamifiedLevels": true)");
        CarryToBowl(index);
        // Waits for the pour to begin, so that the time taken to reach the bowl is not counted as
        // filling.
        ASSERT_TRUE(RunUntil([index] { return ingredient(index).completionProgress > 0; }));
        RunFor(fill);
        // Past 2 seconds the ingredient completes under the finger. Between 1 and 2 it takes the
        // release to complete it, and below 1 it stays unfinished.
        EXPECT_EQ(ingredient(index).isCompleted(), fill > 2);
        Release();
        EXPECT_EQ(Verdict(), verdict);
        EXPECT_EQ(ingredient(index).isCompleted(), fill > 1);
    }

    // Without the bar there was no moment to choose.
    const int verdicts = Logged("Feedback!");
    // The log already holds the verdicts of the cases above, so the count is compared with the
    // earlier one and not with zero.
    Start(kThreeWays);
    for (const int index : {1, 2}) Add(index);
    EXPECT_EQ(Logged("Feedback!"), verdicts);
}

TEST_F(TableInputTest, StirringCountsDistanceWhileThePiecesShrinkAway) {
    Start(kOneBerry);
    Add();
    RunFor(1.5f);
    const Ref<IngredientMaterial> piece = bowl().object().GetComponentInChildren<IngredientMaterial>();
    ASSERT_TRUE(piece);
    EXPECT_TRUE(level().object().FindChild("Splash"));

    const Vec2 left{screen::Width() * 0.25f, screen::Height() * 0.5f};
    const Vec2 right = left + Vec2(screen::Width() * 0.5f, 0);
    Press(left);
    // Four strokes of half a screen width make two widths and a progress of 0.8, or 0.2 a stroke.
    // The piece shrinks by the same share, to 0.2.
    for (const Vec2& end : {right, left, right, left}) MoveTo(end);
    Step();
    EXPECT_NEAR(Liquid().GetFloat("_Progress"), 0.8f, 1e-3f);
    EXPECT_NEAR(piece->transform().LocalScale().x, 0.2f, 1e-3f);
    EXPECT_NEAR(bowl().object().FindChild("Spoon")->transform().LocalPosition().x, -2, 1e-3f);
    EXPECT_TRUE(IsPlaying("Stirring"));

    // A fifth stroke would bring the progress to exactly 1; the 5 extra pixels keep rounding from
    // leaving it just short.
    MoveTo(right + Vec2(5, 0));
    EXPECT_EQ(State(), LevelState::Container);
    EXPECT_FALSE(piece->object().IsActive());
    EXPECT_FALSE(IsPlaying("Stirring"));
}

TEST_F(TableInputTest, AGroupThatIsMixedOnlyForItsTripTakesTheFirstStrokeWithoutDividingByNothing) {
    // The first group has no stirring of its own to do and is mixed only because the microwave
    // comes after it, so the distance needed is 0.
    Start(R"("ingredientSetups": [{ "ingredientType": "Berry" }, { "ingredientType": "Soot" }],
        "ingredientGroupSettings": [{ "afterMixAction": "Microwave" }, {}])");
    Add();
    Press(OnScreen(level().BowlPlace()));
    Step(2);
    EXPECT_FALSE(std::isnan(Liquid().GetFloat("_Progress"))) << "a finger held still has stirred 0 of 0";
    // With nothing to cover, the first real movement finishes the mix.
    MoveTo(OnScreen(level().BowlPlace() + kRight));
    EXPECT_TRUE(Level::mixingCompleted());
    Release();
}

TEST_F(TableInputTest, TheStirringToolComesWithoutAHintWhetherItStirsOrTaps) {
    for (const std::string bowlName : {"Bowl", "Mortar"}) {
        SCOPED_TRACE(bowlName);
        Start(R"("bowlName": ")" + bowlName + R"(", "ingredientSetups": [{ "ingredientType": "Berry" }])");
        Add();
        ASSERT_EQ(State(), LevelState::Mix);
        // Gives a hint time to appear while no finger touches the screen.
        RunFor(2);
        EXPECT_EQ(UI_Ingame::Panel().tutorialMode, UI_Ingame::TutorialMode::None);
    }
}

TEST_F(TableInputTest, TheMortarCountsTapsThatAreNotOnTheInterface) {
    Start(R"("bowlName": "Mortar", "ingredientSetups": [{ "ingredientType": "Syrup" }])");
    Add();
    // The mortar needs two taps. If this click counted as one, the next tap would already end the
    // mix.
    ClickNext();
    Tap(OnScreen(level().BowlPlace()));
    EXPECT_EQ(State(), LevelState::Mix);
    Tap(OnScreen(level().BowlPlace()));
    EXPECT_EQ(State(), LevelState::Container);
}

TEST_F(TableInputTest, TheFirstGroupMakesTheMixAndLaterOnesOnlyShadeIt) {
    Start(
        R"("ingredientSetups": [{ "ingredientType": "Salt" }, { "ingredientType": "Soot" }, { "ingredientType": "Berry" }])");
    // Fetched before the ingredient is added, because the dust then moves to the level and could
    // no longer be found under it.
    const Ref<Object> dust = ingredient().object().FindChild("Dust");
    const Vec4 results[] = {{1, 1, 0, 1}, {0.5f, 0.5f, 0, 1}, {0.6f, 0.6f, 0.2f, 1}};
    for (int group = 0; group < 3; ++group) {
        EXPECT_TRUE(IsNear(bowl().ResultColor().ToVector(), results[group]));
        // ResultColor already gives the colour that the current group leads to, while the liquid
        // still shows that of the group before. The first group has none before it, so the index
        // stops at 0 and both agree.
        EXPECT_TRUE(IsNear(Liquid().GetVector("_BaseColor"), results[std::max(group - 1, 0)]));
        EXPECT_EQ(bowl().ResultGlitters(), group == 0);
        EXPECT_FALSE(bowl().isSolid);
        Add();
        if (group == 0) {
            EXPECT_EQ(dust->Parent().Get(), &level().object());
        }
        Stir();
        EXPECT_FALSE(dust);
    }
}

TEST_F(TableInputTest, TheBowlPoursOncePushedToTheContainerAndThenNeedsNoFinger) {
    Start(kOneBerry, R"("fasterFlow": false, "pourBowlToContainerSpeedup": 2)");
    Add();
    Stir();
    ChooseContainer("Jar");
    const Object& content = level().container->contentRenderer->object();
    Press(OnScreen(bowl().transform().Position()));
    RunFor(1);
    // Holding the bowl for a second is not enough; it has to be brought to the container.
    EXPECT_EQ(level().fillOverToContainerProgress, 0);

    // Lowers the finger by 0.1 a frame, from 1.9 above the container, until the pour begins. The
    // limit on i keeps a pour that never starts from looping forever.
    for (int i = 1; level().fillOverToContainerProgress == 0 && i < 60; ++i) {
        MoveTo(OnScreen(level().ContainerPlace() + kUp * (2 - i * 0.1f)));
    }
    Release();
    RunFor(0.4f);
    EXPECT_FALSE(content.IsActive());
    // Counted while the pour is running, so a material made afresh each frame and left behind
    // would raise the later number.
    const int materials = Material::LiveCount();
    RunFor(1.5f);
    EXPECT_FALSE(IsNextShown());
    // Next appears between 1.9 and 2.4 seconds after the finger has let go, with nothing touching
    // the bowl.
    RunFor(0.5f);
    EXPECT_TRUE(IsNextShown());
    EXPECT_LE(Material::LiveCount(), materials);
    EXPECT_TRUE(IsNear(content.transform().LocalPosition(), {0, 1.5f, 0}));
    EXPECT_EQ(level().container->contentRenderer->SharedMaterial()->GetColor("_BaseColor"), bowl().ResultColor());
    // A second listener would make one click act twice.
    EXPECT_EQ(NextBtnController::instance()->object().GetComponentInChildren<Button>()->onClick.ListenerCount(), 1);

    GameManager::Instance()->LoadLevel();
    EXPECT_FALSE(IsPlaying("SlimePourLong"));
}

TEST_F(TableInputTest, InTheFasterFlowTheBowlPoursByItselfAndItsSoundRunsUntilNext) {
    Start(kOneBerry, R"("fasterFlow": true)");
    Add();
    Stir();
    ChooseContainer("Jar");
    RunFor(1);
    const Ref<AudioSource> pourSound =
        SoundManager::Instance()->object().FindChild("SlimePourLong")->GetComponent<AudioSource>();
    const float volume = pourSound->Volume();
    EXPECT_GT(volume, 0);
    EXPECT_TRUE(RunUntil(IsNextShown, 3.1f));
    // The volume is the same as early in the pour, so the sound has not begun to fade by the time
    // Next appears.
    EXPECT_EQ(pourSound->Volume(), volume);
    ClickNext();
    EXPECT_FALSE(IsPlaying("SlimePourLong"));
}

TEST_F(TableInputTest, AHandBacksNextStaysUntilClickedAndTheFullContainerThenOffersItsOwn) {
    Start(R"("ingredientSetups": [{ "ingredientType": "Syrup" }])");
    Add();
    ASSERT_TRUE(IsNextShown());
    Stir();
    // Mixing does not take the button away, because the handed-back Syrup still waits for its
    // click.
    EXPECT_TRUE(IsNextShown());

    Pour();
    ClickNext();
    EXPECT_EQ(Logged("CompleteIngredientAndLerpItBackToStartPos"), 1);
    // The first click settles the hand-back alone. The second belongs to the full container, and
    // only that one stores the lipstick.
    EXPECT_TRUE(PlayerData::lispStickListGet().lipsticks.empty());
    ClickNext();
    EXPECT_EQ(PlayerData::lispStickListGet().lipsticks.size(), 1);
}

}  // namespace
