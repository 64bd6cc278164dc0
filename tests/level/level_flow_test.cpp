/*
 * Plays levels from start to finish with simulated input and checks the states, the bowl, the
 * progress dots and the saved product along the way. A test loads or starts a level from a piece
 * of JSON, then adds, stirs and pours with the helpers of the table fixture, which also give
 * access to the current level and bowl. The order of these calls follows the game: a group is
 * added before it is mixed, and the container is chosen after the last group. Several checks
 * depend on time, as trips to the microwave take seconds during which the table is held.
 */
#include <gmock/gmock.h>

#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/render/material.h"
#include "level/bowl/ingredient_material.h"
#include "level/client/makeup_application.h"
#include "level/container/ingredient_container.h"
#include "tests/level/table_test.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/ingame/ui_progress_dots.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;
using enum LevelState;

namespace {

class LevelFlowTest : public TableTest {
protected:
    // A trip counts as arrived when the bowl hangs under the microwave's place, not when it is
    // merely close to it.
    static bool IsBowlInMicrowave() { return bowl().object().Parent() == GameManager::Instance()->microwaveBowlPos; }

    static std::vector<bool> Dots() {
        std::vector<bool> complete;
        for (const auto& dot : UI_Ingame::ProgressDots().dots) complete.push_back(dot->isComplete);
        return complete;
    }
};

TEST_F(LevelFlowTest, ValidationMatchesTheSettingsToTheGroupsAndBuildsTheTable) {
    // Berry and Salt form the first group, Oil the second and Syrup the third; Syrup's wish to
    // join the next ingredient has no effect at the end of the list. One setting is given for
    // three groups, so validation must add two.
    Load(R"("ingredientGroupSettings": [{ "mixStepCount": 7 }], "ingredientSetups": [
        { "ingredientType": "Berry", "groupWithNextIngredient": true }, { "ingredientType": "Salt" },
        { "ingredientType": "Oil" }, { "ingredientType": "Syrup", "groupWithNextIngredient": true }])");

    const auto groups = level().ingredientDataFull();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_THAT(groups[0].ingredients, ElementsAre("Berry", "Salt"));
    EXPECT_THAT(groups[2].ingredients, ElementsAre("Syrup"));
    EXPECT_EQ(groups[0].groupSetting.mixStepCount, 7);
    // An added setting asks for 2 mixing steps, while the one that was given keeps its 7.
    EXPECT_EQ(groups[2].groupSetting.mixStepCount, 2);
    EXPECT_TRUE(IsNear(level().ingredientBowlOffsidePosition->transform().Position(), {-14, 0, 0}));
    EXPECT_EQ(level().container->lid->Name(), "Lid");

    const Ref<IngredientBowl> first = level().bowl;
    // Two setups leave just the Berry and Salt group, so the surplus settings go. The bowl's name
    // is unchanged, and so the bowl must be the same object as before.
    level().ingredientSetups.resize(2);
    level().OnValueChanged();
    EXPECT_EQ(level().ingredientGroupSettings.size(), 1);
    EXPECT_EQ(level().bowl, first);

    level().bowlName = "Mortar";
    level().OnValueChanged();
    // The old bowl is gone after a step, so the reference to it is tested afterwards.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(bowl().mixType, IngredientBowl::MixType::Tap);
}

TEST_F(LevelFlowTest, ALevelAwayFromTheTableHasNoBowlAndCanDoWithoutAFace) {
    Load(R"("levelType": "MakeOver", "face": null, "makeupApplication": null)");
    EXPECT_FALSE(level().bowl);
    // Both calls must cope with a level whose face is null.
    level().SetTextureResult();
    level().InitInfluencer();
    EXPECT_FALSE(level().currentInfluencer());
}

TEST_F(LevelFlowTest, TheProductIsSavedAndWornInTheColourThatWasMixed) {
    Load(R"("ingredientSetups": [{ "ingredientType": "Berry" }, { "ingredientType": "Salt" }])");
    std::vector<LevelState> states;
    // Subscribed before the level starts, or the list would miss Initialize.
    Level::OnLevelStateChanged().Subscribe([&](LevelState, LevelState state) { states.push_back(state); });
    GameManager::Instance()->StartLevel();
    RunFor(2.5f);

    for (int group = 0; group < 2; ++group) {
        Add();
        Stir();
    }
    Pour("Tin");
    // One dot for each of the two groups, one for the container and one for putting the makeup on.
    EXPECT_THAT(Dots(), ElementsAre(true, true, false, false));
    ClickNext();  // The shaken salt's, which is still up.
    ClickNext();
    EXPECT_FALSE(IsPlaying("SlimePourLong"));
    ASSERT_TRUE(RunUntil(IsNextShown));

    const Color paleRed{1, 0.2f, 0.2f, 1};
    const auto saved = PlayerData::lispStickListGet().lipsticks;
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].containerName, "Tin");
    // The glitter comes with the salt: the level further down in which salt is declined saves its
    // lipstick without it.
    EXPECT_TRUE(saved[0].useGlitter);
    EXPECT_TRUE(IsNear(saved[0].makeUpColor.ToVector(), paleRed.ToVector()));
    // The face must wear the same colour that was saved, so both are compared with one value.
    EXPECT_TRUE(IsNear(level().face->FaceMaterial().GetVector("_AfterColor"), paleRed.ToVector()));
    EXPECT_EQ(level().face->FaceMaterial().GetFloat("_UseGlitter"), 1);
    EXPECT_EQ(level().container->object().Parent(), level().face->containerPosition);
    EXPECT_EQ(Logged("POSE!"), 1);
    EXPECT_TRUE(IsPlaying("Rumbling"));

    ClickNext();
    EXPECT_THAT(Dots(), ElementsAre(true, true, true, true));
    EXPECT_TRUE(RunUntil(GameState::didWinLevel, 1.1f));
    Step();
    EXPECT_FALSE(IsPlaying("Rumbling"));
    // The whole sequence is compared, so a state that is skipped, repeated or out of place fails
    // here.
    EXPECT_THAT(states, ElementsAre(Initialize, AddIngredients, Mix, AddIngredients, Mix, Container,
                                    LevelState::ApplyMakeup, LevelComplete));
}

TEST_F(LevelFlowTest, AReplayedLevelReplacesItsLipstickButAddsToOtherProducts) {
    // Each kind is played twice: the second lipstick takes the place of the first, while the two
    // eyeshadows are both kept.
    for (const std::string kind : {"Lips", "Lips", "Eyes", "Eyes"}) {
        Start(R"("ingredientSetups": [{ "ingredientType": "Soot" }], "makeupApplicationType": ")" + kind + '"');
        Add();
        Stir();
        Pour();
        ClickNext();
    }
    EXPECT_EQ(PlayerData::lispStickListGet().lipsticks.size(), 1);
    EXPECT_EQ(PlayerData::eyeShadowListGet().eyeshadows.size(), 2);
}

TEST_F(LevelFlowTest, GroupsWithoutMixingFollowAtOnceAndTheLastPausesForTheContainer) {
    // The settings are given but empty, which means no mixing. That differs from leaving them out,
    // where validation adds settings that ask for 2 steps.
    Start(R"("ingredientSetups": [{ "ingredientType": "Berry" }, { "ingredientType": "Soot" }],
        "ingredientGroupSettings": [{}, {}])");
    const Ref<Ingredient> dropped = ingredient();
    Add();
    // The state is AddIngredients again without a Mix to wait for, the next ingredient is ready,
    // and the dropped one is gone.
    EXPECT_EQ(State(), AddIngredients);
    EXPECT_EQ(ingredient().DisplayName(), "Soot");
    EXPECT_FALSE(dropped);

    Add();
    EXPECT_EQ(State(), Container);
    EXPECT_TRUE(Level::IsGamePaused());
    EXPECT_FALSE(IsPickerOpen());
    ChooseContainer("Jar");
}

TEST_F(LevelFlowTest, ATripBeforeMixingMeltsThePiecesAndHoldsTheTableUntilTheBowlIsBack) {
    Start(R"("ingredientSetups": [{ "ingredientType": "Berry" }],
        "ingredientGroupSettings": [{ "beforeMixAction": "Blend", "mixStepCount": 1, "liquidLevel": 0.6 }])");
    Add();
    ASSERT_TRUE(RunUntil(IsBowlInMicrowave, 3.1f));
    const Ref<IngredientMaterial> piece = bowl().object().GetComponentInChildren<IngredientMaterial>();
    ASSERT_TRUE(piece) << "the dropped berry goes along";
    EXPECT_LT(Distance(piece->transform().Position(), bowl().transform().Position()), 2);
    // On arrival the berry is still a piece and there is no liquid yet; 1.1 s later the level has
    // risen to the 0.6 of the setting.
    EXPECT_EQ(bowl().LiquidLevel(), 0);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(bowl().LiquidLevel(), 0.6f);
    // Presses where the bowl normally stands while it is away, which must not begin to stir.
    Press(OnScreen(level().BowlPlace()));
    EXPECT_FALSE(IsPlaying("Stirring"));
    Release();

    ASSERT_TRUE(RunUntil([] { return !Level::IsGamePaused(); }, 3));
    // The pause ends before the bowl's place is checked, and one more step lets the bowl settle
    // there.
    Step();
    EXPECT_TRUE(IsNear(bowl().transform().Position(), level().BowlPlace()));
    Stir();
    EXPECT_EQ(State(), Container);
}

TEST_F(LevelFlowTest, ThePickerOpensAsATripAfterMixingSetsOutAndTheLastTripIsSkipped) {
    // The mortar is mixed by tapping, and here a single tap finishes the group and sends the bowl
    // off.
    Start(R"("bowlName": "Mortar", "ingredientSetups": [{ "ingredientType": "Soot" },
            { "ingredientType": "Salt", "playerSelectsIngredient": true, "selectionGroupName": "Any" }],
        "ingredientGroupSettings": [{ "afterMixAction": "Microwave" }, { "afterMixAction": "Microwave" }])");
    Add();
    Tap(OnScreen(level().BowlPlace()));
    EXPECT_TRUE(IsPickerOpen());
    // The choice replaces the Salt named in the setup, and it is made while the bowl is still on
    // its trip.
    ChooseIngredient({{1, "Soot"}});
    EXPECT_EQ(ingredient().DisplayName(), "Soot");
    // The state changes between 6.8 and 7.2 s after the choice, so picking early doesn't cut the
    // trip short.
    RunFor(6.8f);
    EXPECT_EQ(State(), Mix);
    RunFor(0.4f);
    EXPECT_EQ(State(), AddIngredients);

    Add();
    Tap(OnScreen(level().BowlPlace()));
    EXPECT_EQ(State(), Container);
    // Both groups ask for a trip after mixing, but one was logged: after the last group the level
    // goes directly to the container.
    EXPECT_EQ(Logged("Move Bowl To Microwave"), 1);
}

TEST_F(LevelFlowTest, DecliningTheThirdGroupDropsItAndItsDot) {
    Start(
        R"("ingredientSetups": [{ "ingredientType": "Soot", "playerSelectsIngredient": true, "selectionGroupName": "Any" },
        { "ingredientType": "Soot" }, { "ingredientType": "Salt", "playerSelectsIngredient": true, "selectionGroupName": "Any" }])");
    // No ingredient is laid out until the player has chosen one.
    EXPECT_TRUE(level().currentIngredients.empty());
    ChooseIngredient({{0, "Berry"}});
    // Five dots stand for three groups, the container and the makeup. The third group can still be
    // declined and shows a plus sign.
    EXPECT_THAT(Dots(), ElementsAre(false, false, true, false, false)) << "a plus sign looks complete";
    for (int group = 0; group < 2; ++group) {
        Add();
        Stir();
    }

    // An empty choice declines the group. The second group becomes the last one, the current setup
    // falls back to its Soot, and four dots remain.
    ChooseIngredient({});
    UI_Ingame::ProgressDots().RefreshIcons();
    EXPECT_EQ(State(), Container);
    EXPECT_TRUE(level().isLastGroup());
    EXPECT_EQ(level().currentIngredientSetup().ingredientType, "Soot");
    EXPECT_THAT(Dots(), ElementsAre(true, true, false, false));
    Pour();
    ClickNext();
    EXPECT_FALSE(PlayerData::lispStickListGet().lipsticks.at(0).useGlitter);
}

TEST_F(LevelFlowTest, UnloadingInTheMicrowaveLeavesNothingBehind) {
    Start(R"("ingredientSetups": [{ "ingredientType": "Syrup" }],
        "ingredientGroupSettings": [{ "beforeMixAction": "Microwave" }])");
    Add();
    ASSERT_TRUE(RunUntil(IsBowlInMicrowave));
    ASSERT_TRUE(IsNextShown());
    const Ref<IngredientBowl> cooked = level().bowl;

    // Loads a new level in the middle of a trip, so the pause and the next button that belong to
    // the old one must be cleared at once.
    GameManager::Instance()->LoadLevel();
    EXPECT_FALSE(Level::IsGamePaused());
    EXPECT_FALSE(IsNextShown());
    // Longer than the rest of the trip needs, so that a leftover timed step of the old level would
    // show up in the checks below.
    RunFor(6);
    EXPECT_FALSE(cooked);
    EXPECT_EQ(State(), None);
    // A listener left over from the old bowl or spoon would raise this count above two.
    EXPECT_EQ(Level::OnStartedMixing().ListenerCount(), 2) << "the new bowl and its spoon";
}

}  // namespace
