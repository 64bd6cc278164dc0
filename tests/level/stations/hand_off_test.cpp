/*
 * Checks what happens between a group appearing on the table and its station taking over: whether
 * the first ingredient goes by itself, how long a scoop waits for the player, and how the cutting
 * board slides in. Begin writes a trial level and a funnel that contains just that level, then
 * starts the game from the main scene and stops as soon as ingredients may be added. From there
 * the tests run exact stretches of time and compare the state before and after.
 */
#include <fmt/format.h>

#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/assets/scenes.h"
#include "engine/physics/rigid_body.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "tests/level/stations/station_test.h"
#include "ui/screens/ingame/ui_ingame.h"

using namespace engine;
using namespace game;

namespace {

class HandOffTest : public StationTest {
protected:
    /// Up to the moment when the level has put its first group on the table.
    void Begin(std::string_view setups, bool isFasterFlow, std::string_view speedUps = "") {
        AddFile("Levels/Trial.json", fmt::format(R"({{ "extends": "LevelBases/Lips", "components": {{ "Level": {{
            "ingredientSetups": [{}], "ingredientGroupSettings": [{{ "liquidLevel": 0.5 }}] }} }} }})",
                                                 setups));
        AddFile(
            "Funnels/Default.json",
            fmt::format(R"({{ "type": "LevelFunnel", "levels": [{{ "obj": "@Levels/Trial" }}], "fasterFlow": {}{} }})",
                        isFasterFlow, speedUps));
        // Both files are added before the restart, and the first-playthrough flag is cleared
        // before the scene loads, so the game starts with all of them in place.
        Restart();
        PlayerData::SetFirstPlaythrough(false);
        scenes::Load("MainScene");
        Step(3);
        GameManager::Instance()->StartLevel(true);
        ASSERT_TRUE(RunUntil([] { return State() == LevelState::AddIngredients; }));
    }

    static Ref<Ingredient> First() { return level().currentIngredients.at(0); }
};

TEST_F(HandOffTest, AGroupsFirstIngredientGoesToItsStationByItselfOnlyWhereItsWayInAllows) {
    struct Case {
        std::string_view first;
        bool isFasterFlow;
        bool isTakenAtOnce;
        bool holdsTheCamera;  ///< Where its station has put it.
    };
    // Beeswax appears twice with only the pace changed, which shows that the faster flow alone
    // decides whether it is taken at once. The cucumber goes by itself even at the normal pace.
    for (const Case& trial : {Case{"Cucumber", false, true, true}, Case{"Beeswax", false, false, false},
                              Case{"Beeswax", true, true, false}, Case{"Yoghurt", false, false, false}}) {
        SCOPED_TRACE(fmt::format("{}, faster flow {}", trial.first, trial.isFasterFlow));
        Begin(fmt::format(R"({{ "ingredientType": "{}" }})", trial.first), trial.isFasterFlow);

        EXPECT_EQ(level().touchedIngredient == First(), trial.isTakenAtOnce);
        EXPECT_EQ(Level::snappedToControllerOnStart(), trial.holdsTheCamera);
        RunFor(2.5f);
        // The comparison is between two truths: the bowl must be at its place for all but the
        // cucumber, and must be away for that one.
        EXPECT_EQ(IsNear(bowl().transform().Position(), level().BowlPlace()), trial.first != "Cucumber")
            << "only the cutting board sends the bowl aside";
        if (!trial.isTakenAtOnce) {
            EXPECT_EQ(level().touchedIngredient, nullptr);
            EXPECT_EQ(UI_Ingame::Panel().tutorialMode, UI_Ingame::TutorialMode::None);
        }
    }
}

TEST_F(HandOffTest, AScoopInTheFasterFlowBeginsAfterASecondUnlessThePlayerHasPickedSomething) {
    for (const bool picks : {false, true}) {
        SCOPED_TRACE(picks ? "picks the berries" : "waits");
        Begin(
            R"({ "ingredientType": "Yoghurt", "groupWithNextIngredient": true }, { "ingredientType": "Blueberries" })",
            true);
        if (picks) Grab(1);
        // The two runs bracket one second: at 0.9 nothing has begun, and at 1.1 the scoop is under
        // way unless the other ingredient was picked.
        RunFor(0.9f);
        EXPECT_FALSE(First()->IsSteppingAnimation());
        RunFor(0.2f);
        EXPECT_EQ(First()->IsSteppingAnimation(), !picks);
        EXPECT_EQ(level().touchedIngredient, level().currentIngredients.at(picks ? 1 : 0));
        Release();
    }
}

TEST_F(HandOffTest, TheCuttingBoardSlidesToTheBowlsPlaceAsAKinematicBodyAtTheFunnelsPace) {
    Begin(R"({ "ingredientType": "Cucumber" })", false, R"(, "mainToCuttingSpeedup": 2)");
    const Object& board = level().cutController->object();
    const Vec3 start = board.transform().Position();
    ASSERT_TRUE(board.GetComponent<RigidBody>());
    EXPECT_TRUE(board.GetComponent<RigidBody>()->isKinematic);

    // The times add up from the start: still at rest at 0.18, on its way at 0.4, arrived at 0.65.
    // They depend on the speed-up of 2 given above, so another pace needs other times.
    RunFor(0.18f);
    EXPECT_EQ(board.transform().Position(), start);
    RunFor(0.22f);
    EXPECT_NE(board.transform().Position(), start);
    EXPECT_TRUE(board.GetComponent<RigidBody>()) << "still on its way";
    RunFor(0.25f);
    const Vec3 end = board.transform().Position();
    // The height is replaced by the starting one, so this compares just x and z with the bowl's
    // place.
    EXPECT_TRUE(IsNear(Vec3(end.x, start.y, end.z), level().BowlPlace() + kUp * start.y));
    EXPECT_FALSE(board.GetComponent<RigidBody>());
}

}  // namespace
