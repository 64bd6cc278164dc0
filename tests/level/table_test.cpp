/*
 * Puts a small catalogue and one test level into JSON files, loads the real main scene with them
 * and plays the level by pointer gestures. Loading comes first, starting adds the launch and the
 * camera's move, and the gestures then act on whichever level is current. World points become
 * screen points through the main camera at the moment of the gesture. Waits step the game until a
 * condition holds, so a helper mostly returns in a state that the next one can build on.
 */
#include "tests/level/table_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/assets/scenes.h"
#include "engine/gui/button.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/camera.h"
#include "tests/support/listening.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/widgets/next_btn_controller.h"
#include "ui/screens/pickers/ui_bonus_level_select.h"

using namespace engine;
using namespace game;

namespace {

// Pairs of a file's path without ".json" and its text. A name after "@" refers to another entry,
// as "@Bare/Berry" does to "Bare/Berry", so renaming one means changing both. The containers'
// names matter to the helpers too: "Jar" is the level's containerName and the default of Pour.
const std::pair<const char*, const char*> kContent[] = {
    {"MeshAssets", R"({ "type": "MeshAssets", "extends": ["Catalogue/Clients", "Catalogue/Ranks", "Catalogue/Sales"],
        "ingredients": [{ "template": "@Bare/Berry" }, { "template": "@Bare/Soot" }, { "template": "@Bare/Salt" },
                        { "template": "@Bare/Oil" }, { "template": "@Bare/Syrup" }],
        "ingredientGroups": [{ "groupName": "Any", "ingredients": ["@Bare/Salt", "@Bare/Soot"] }],
        "bowls": ["@Bare/Bowl", "@Bare/Mortar"],
        "containers": [{ "template": "@Bare/Jar" }, { "template": "@Bare/Tin" }] })"},
    {"ColorStyles", R"({ "type": "ColorStyles", "ingredientContentMaterial": { "shader": "Unlit" },
        "normalBGMaterial": "Materials/Wall", "sponsorLevelMaterial": "Materials/Wall",
        "avatarBgs": ["interface/backdrop_pink"],
        "ingredientTextures": [{ "name": "Plain", "diffuse": "#0000FF" }, { "name": "Red", "diffuse": "#FF0000" },
                               { "name": "Sparkly", "diffuse": "#FFFF00", "glitter": true }] })"},
    {"LevelAssets", R"({ "type": "LevelAssets", "gameController": "@GameController",
        "flasher": { "shader": "Flasher" }, "bowlRTSplashSolid": "@Bare/Splash",
        "funnelDataList": [{ "funnelName": "Bare", "funnel": "Bare/Funnel" }] })"},
    {"Bare/Splash", "{}"},
    {"Bare/Ingredient",
     R"({ "scale": 2, "components": { "Ingredient": {}, "BoxCollider": { "center": [0, 0.5, 0] } } })"},
    {"Bare/Berry", R"({ "extends": "Bare/Ingredient", "tag": "ToDestroy",
        "components": { "Ingredient": { "textureName": "Red" },
            "IngredientMaterialDropper": { "rbs": ["Piece"] }, "IngredientAnimator": { "OnDroppedIn": "DropMaterial" } },
        "children": { "Piece": { "active": false, "position": [0, 2, 3],
            "components": { "RigidBody": {}, "SphereCollider": { "radius": 0.2 }, "IngredientMaterial": {} } } } })"},
    {"Bare/Soot", R"({ "extends": "Bare/Ingredient",
        "components": { "Ingredient": { "darkensColorBlend": true, "blendFactor": 0.5 } } })"},
    {"Bare/Salt", R"({ "extends": "Bare/Ingredient",
        "components": { "Ingredient": { "bowlAction": "Shake", "textureName": "Sparkly", "ptToUnparent": "Dust" } },
        "children": { "Dust": { "components": { "ParticleSystem": {} } } } })"},
    {"Bare/Oil", R"({ "extends": "Bare/Ingredient",
        "components": { "Ingredient": { "bowlAction": "Shake", "substanceType": "Liquid" } } })"},
    {"Bare/Syrup", R"({ "extends": "Bare/Ingredient", "components": { "Ingredient": { "bowlAction": "Hold" } } })"},
    {"Bare/Surface", R"({ "components": { "MeshRenderer": { "material": { "shader": "Unlit" } } } })"},
    {"Bare/Bowl", R"({ "layer": "Bowl", "components": { "Animator": {}, "BoxCollider": { "size": [4, 0.5, 4] },
            "IngredientBowl": { "liquidMr": "Liquid", "pourRenderer": "Stream", "bowlLiftCurve": "linear" },
            "FreeStir": { "spoon": "Spoon", "spoonRotationOffset": "Spoon", "oldStirTool": "Tool" } },
        "children": { "Liquid": { "extends": "Bare/Surface" }, "Stream": { "extends": "Bare/Surface" },
                      "Spoon": {}, "Tool": {} } })"},
    {"Bare/Mortar", R"({ "extends": "Bare/Bowl", "components": { "IngredientBowl": { "mixType": "Tap" } } })"},
    {"Bare/Jar", R"({ "components": { "IngredientContainer": {
            "pourPos": [0, 0], "fluidLevels": [0.1, 1.5], "fluidMaxScale": 1 } },
        "children": { "BowlPivot": { "position": [0, 2, 0] }, "FluidJar": { "extends": "Bare/Surface" }, "JarLid": {} } })"},
    {"Bare/Tin", R"({ "extends": "Bare/Jar" })"},
};

}  // namespace

void TableTest::Load(std::string_view fields, std::string_view flags) {
    for (const auto& [name, contents] : kContent) {
        // The names are plain char pointers, so the comparison goes through string_view to compare
        // text and not addresses.
        const bool isCatalogue = name == std::string_view("MeshAssets") || name == std::string_view("ColorStyles");
        // With usesGameCatalogue these two entries are left out, so that they don't take the place
        // of the game's own. The bare ingredients, bowls and containers are still added.
        if (!isCatalogue || !usesGameCatalogue) AddFile(std::string(name) + ".json", contents);
    }
    // Doubled braces are how fmt writes a single one. With the default flags the text becomes {
    // "levels": [{ "obj": "@Levels/Bare" }], "fasterFlow": false }. The comma before the flags
    // belongs to the template, so they must not bring their own.
    AddFile("Bare/Funnel.json", fmt::format(R"({{ "levels": [{{ "obj": "@Levels/Bare" }}], {} }})", flags));
    AddFile("Levels/Bare.json", fmt::format(R"({{ "extends": "LevelBases/Lips", "components": {{ "Level": {{
        "containerName": "Jar", {} }} }} }})",
                                            fields));

    // The files have to be in place before this, and the playthrough flag is set between the
    // restart and the scene's loading so that the scene already begins with it.
    Restart();
    PlayerData::SetFirstPlaythrough(false);
    scenes::Load("MainScene");
    Step(3);
}

void TableTest::Start(std::string_view fields, std::string_view flags) {
    Load(fields, flags);
    GameManager::Instance()->StartLevel(true);
    // Gestures aim through the camera as it stands, so one made during its opening move would miss
    // by the time it is handled.
    RunFor(2.5f);
}

Level& TableTest::level() {
    // Looked up afresh at each call, so it needs a level that has begun, and a reference kept
    // across another load would point to the old one.
    return *GameManager::CurrentLevel();
}

Vec2 TableTest::OnScreen(const Vec3& point) {
    return Camera::Main()->WorldToScreen(point);
}

bool TableTest::IsPlaying(std::string_view sound) {
    return std::ranges::count(PlayingSounds(), sound) > 0;
}

bool TableTest::IsPickerOpen() {
    return CanvasController::Instance()->GetPopup<UI_BonusLevelSelect>()->IsActiveAndEnabled();
}

bool TableTest::IsNextShown() {
    return NextBtnController::instance()->GetActivity();
}

void TableTest::Grab(int index) {
    // The bare ingredient's box is centred above its origin, so the point aimed at is raised a
    // little and brought forward along z.
    Press(OnScreen(ingredient(index).transform().Position() + Vec3(0, 0.1f, -0.4f)));
}

void TableTest::CarryToBowl(int index) {
    Grab(index);
    MoveTo(OnScreen(level().BowlPlace()));
}

void TableTest::Add(int index) {
    // Held before the gesture because the ingredient may be gone by the time it is done. A Ref
    // that has become empty then counts as completed, where reading isCompleted through it would
    // not be possible.
    const Ref<Ingredient> added = ingredient(index);
    CarryToBowl(index);
    // As in the other helpers, a failed ASSERT returns from this function alone: the finger stays
    // down and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return !added || added->isCompleted(); }));
    Release();
    Step(2);
}

void TableTest::Stir() {
    Press(OnScreen(level().BowlPlace()));
    // Strokes swing between 1 to the right of the bowl's place (stroke 0, 2, 4) and 1 to the left
    // (1, 3, 5). The limit of 100 keeps a level that won't finish mixing from hanging the test;
    // the check at the end then reports it.
    for (int stroke = 0; stroke < 100 && !Level::mixingCompleted(); ++stroke) {
        MoveTo(OnScreen(level().BowlPlace() + kRight * (stroke % 2 == 0 ? 1.0f : -1.0f)));
    }
    Release();
    Step(2);
    ASSERT_TRUE(Level::mixingCompleted());
}

void TableTest::ChooseIngredient(const std::vector<Level::OverwriteIngredient>& choice) {
    // Unlike ChooseContainer, this doesn't wait: the picker must be open already.
    ASSERT_TRUE(IsPickerOpen());
    CanvasController::Instance()->CloseAllPopups();
    level().SelectedCustomIngredients(choice);
    Step();
}

void TableTest::ChooseContainer(const std::string& name) {
    ASSERT_TRUE(RunUntil(IsPickerOpen));
    CanvasController::Instance()->CloseAllPopups();
    level().SetContainer(name);
    level().GoToContainer();
    // Both conditions matter to Pour, which presses on the bowl where it stands: it has to have
    // arrived, and the game must be running to feel the press.
    ASSERT_TRUE(RunUntil([] { return level().movedBowlToContainer && !Level::IsGamePaused(); }));
}

void TableTest::Pour(const std::string& container) {
    ChooseContainer(container);

    Press(OnScreen(bowl().transform().Position()));
    // Moves down in steps of 0.2 relative to the container's place: 1.8 above it at i = 1, level
    // with it at i = 10 and 4 below it at i = 30. The bare jar's pivot is 2 up, so the first move
    // is a small one.
    for (int i = 1; i <= 30; ++i) MoveTo(OnScreen(level().ContainerPlace() + kUp * (2 - i * 0.2f)));
    Release();
    ASSERT_TRUE(RunUntil([] { return level().fillOverToContainerProgress >= 1 && IsNextShown(); }));
}

void TableTest::ClickNext() {
    ASSERT_TRUE(RunUntil(IsNextShown));
    // The button's rectangle is read after this pause, so the tap goes to where the button is by
    // then and not to where it first appeared.
    RunFor(0.4f);
    const Ref<Button> button = NextBtnController::instance()->object().GetComponentInChildren<Button>();
    Tap(RectTransform::Of(button->object()).ScreenRect().Center());
}
