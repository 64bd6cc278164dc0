/*
 * Turns a list of ingredient names into a temporary level and funnel, then restarts the game and
 * starts that level for the station tests.
 */
#include "tests/level/stations/station_test.h"

#include <fmt/format.h>

#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/assets/scenes.h"

using namespace engine;
using namespace game;

void StationTest::Play(std::vector<std::string> names, Funnel funnel) {
    std::string setups;
    for (std::string& name : names) {
        // Erasing the plus also tells whether it was there: "Avocado+" becomes Avocado with
        // blendAndPutInBowl false.
        const bool waits = std::erase(name, '+') > 0;
        // Each entry ends in a comma because the fixed Honey entry always follows.
        setups += fmt::format(R"({{ "ingredientType": "{}", "blendAndPutInBowl": {} }},)", name, !waits);
    }
    AddFile("Levels/Trial.json", fmt::format(R"({{ "extends": "LevelBases/Lips", "components": {{ "Level": {{
        "ingredientSetups": [{} {{ "ingredientType": "Honey" }}],
        "ingredientGroupSettings": [{{ "liquidLevel": 0.5 }}, {{ "liquidLevel": 0.8 }}, {{}}, {{}}] }} }} }})",
                                             setups));
    // Both flags come from the one enum: kPlain and kGamified use the faster flow, and kByHand
    // turns it off.
    AddFile("Funnels/Default.json",
            fmt::format(R"({{ "type": "LevelFunnel", "levels": [{{ "obj": "@Levels/Trial" }}], "gamifiedLevels": {},
            "fasterFlow": {} }})",
                        funnel == kGamified, funnel != kByHand));
    Restart();
    PlayerData::SetFirstPlaythrough(false);
    scenes::Load("MainScene");
    Step(3);
    GameManager::Instance()->StartLevel(true);
}
