#include <fmt/format.h>

#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/assets/scenes.h"
#include "tests/level/stations/station_test.h"
#include "ui/screens/ingame/ui_ingame.h"

using namespace engine;
using namespace game;

namespace {

class HandOffTest : public StationTest {
protected:
    /// Up to the moment when the level has put its first group on the table.
    void Begin(std::string_view setups, bool isFasterFlow) {
        AddFile("Levels/Trial.json", fmt::format(R"({{ "extends": "LevelBases/Lips", "components": {{ "Level": {{
            "ingredientSetups": [{}], "ingredientGroupSettings": [{{ "liquidLevel": 0.5 }}] }} }} }})",
                                                 setups));
        AddFile(
            "Funnels/Default.json",
            fmt::format(R"({{ "type": "LevelFunnel", "levels": [{{ "obj": "@Levels/Trial" }}], "fasterFlow": {} }})",
                        isFasterFlow));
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
    for (const Case& trial : {Case{"Cucumber", false, true, true}, Case{"Beeswax", false, false, false},
                              Case{"Beeswax", true, true, false}, Case{"Yoghurt", false, false, false}}) {
        SCOPED_TRACE(fmt::format("{}, faster flow {}", trial.first, trial.isFasterFlow));
        Begin(fmt::format(R"({{ "ingredientType": "{}" }})", trial.first), trial.isFasterFlow);

        EXPECT_EQ(level().touchedIngredient == First(), trial.isTakenAtOnce);
        EXPECT_EQ(Level::snappedToControllerOnStart(), trial.holdsTheCamera);
        RunFor(2.5f);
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
        RunFor(0.9f);
        EXPECT_FALSE(First()->IsSteppingAnimation());
        RunFor(0.2f);
        EXPECT_EQ(First()->IsSteppingAnimation(), !picks);
        EXPECT_EQ(level().touchedIngredient, level().currentIngredients.at(picks ? 1 : 0));
        Release();
    }
}

}  // namespace
