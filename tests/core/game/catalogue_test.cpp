/*
 * Checks how the game's lists of funnels, levels, ranks, colours, hair and ingredients answer a
 * lookup, above all one that finds nothing. The tests overwrite the lists of the shared
 * LevelAssets and MeshAssets instances, or supply a JSON file, and then ask through the same calls
 * the game uses. Some answers also depend on saved player data or on the remote value, so those
 * are changed between two reads of the same list.
 */
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets_utility.h"
#include "core/game/catalogue/mesh_data.h"
#include "core/game/player/player_data.h"
#include "core/game/settings/color_styles.h"
#include "core/game/settings/game_settings.h"
#include "engine/base/strings.h"
#include "engine/physics/mesh_collider.h"
#include "sdk/local/local_sdk.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

using CatalogueTest = WorldTest;

TEST_F(CatalogueTest, TheRemoteValueChoosesTheFunnelOnEveryRead) {
    LevelAssets& assets = LevelAssets::Instance();
    assets.funnelDataList = {{"zero"}, {"one"}, {"two"}};
    // An empty value selects index 0 and "true" counts as 1. With three funnels, 5, 6 and 22 lie
    // out of range and fall back to the first.
    const std::pair<const char*, const char*> cases[] = {{"", "zero"},  {"true", "one"}, {"1", "one"},  {"2", "two"},
                                                         {"5", "zero"}, {"6", "zero"},   {"22", "zero"}};
    for (const auto& [value, funnel] : cases) {
        sdk::LocalRemote().Set("abTest", value);
        EXPECT_EQ(assets.CurrentLevelFunnelData()->funnelName, funnel) << value;
    }
    EXPECT_EQ(Logged("Trying to load funnel with invalid idx: 5"), 1);

    // With no funnels at all a lookup gives no level and the count is 0.
    assets.funnelDataList.clear();
    EXPECT_FALSE(LevelAssets::GetLevel(0));
    EXPECT_EQ(LevelAssets::GetAmountOfLevels(), 0);
}

TEST_F(CatalogueTest, UnlockSearchesSkipWhatIsNoneOrOwned) {
    LevelFunnel funnel;
    for (const char* name : {"", "None", "A", "none", "B"})
        funnel.levels.push_back({.ingredientToUnlockWithLevel = name});

    // "None" at index 1 is skipped, so "A" at 2 is found. Once "A" is owned the search passes it
    // and "none" at 3, because case is ignored, and reaches "B" at 4. The starting index itself
    // does not count, so from 4 the answer is -1.
    EXPECT_EQ(funnel.GetNextUnlockLevelIdx(0), 2);
    PlayerData::UnlockIngredient("A");
    EXPECT_EQ(funnel.GetNextUnlockLevelIdx(0), 4);
    EXPECT_EQ(funnel.GetNextUnlockLevelIdx(4), -1);
    // Backwards, an owned ingredient still counts: from 3 the answer is "A" at 2. From 1 it is 0,
    // although that level unlocks nothing, and 99 is taken as past the end, which gives "B" at 4.
    for (const auto& [from, previous] : {std::pair{0, -1}, {1, 0}, {3, 2}, {99, 4}}) {
        EXPECT_EQ(funnel.GetPreviousUnlockLevelIdx(from), previous) << from;
    }
    EXPECT_EQ(funnel.GetLevelUnlockIngredient(99), "");  // The total index outgrows the funnel.
}

TEST_F(CatalogueTest, TheLadderEndsAtItsLastRank) {
    MeshAssets& assets = MeshAssets::Instance();
    assets.playerRankData = {{"First"}, {"Last"}};
    EXPECT_EQ(assets.GetPreviousRank(), nullptr);
    EXPECT_EQ(assets.GetNextPlayerRank()->rankTitle, "Last");
    // Index 1 is the last of the two ranks and 7 lies beyond them; both must read as the last,
    // with no next rank.
    for (const int saved : {1, 7}) {
        PlayerData::SetPlayerRankIdx(saved);
        EXPECT_EQ(assets.GetPlayerRank().rankTitle, "Last");
        EXPECT_EQ(assets.GetNextPlayerRank(), nullptr);
    }
}

TEST_F(CatalogueTest, WhatIsNotListedFallsBack) {
    AddFile("ColorStyles.json", R"({"colorStyles": [{"colorType": "Blue", "color": "#0000FF"}]})");
    // Purple is not in the file, so the only listed style, Blue, is returned and the miss is
    // logged.
    EXPECT_EQ(ColorStyles::GetColorStyle(ColorType::Purple).colorType, ColorType::Blue);
    EXPECT_EQ(Logged("No colorStyle for type: Purple"), 1);
    EXPECT_EQ(ColorStyles::GetIngredientTexture("Any"), nullptr);

    const GameSettings::InGameSettings settings{.defaultTransitionDuration = 3,
                                                .camSettings = {{CameraPositions::Mix, 1}}};
    EXPECT_EQ(settings.GetCamSetting(CameraPositions::Mix).transitionDuration, 1);
    // Start has no entry of its own and takes defaultTransitionDuration, 3, while Mix keeps its 1.
    EXPECT_EQ(settings.GetCamSetting(CameraPositions::Start).transitionDuration, 3);

    // An empty list still gives a value to read, with an empty name. In a filled list the match is
    // case-sensitive: "bob" misses "Bob" and gets the first entry, "Bun".
    MeshAssets::Instance().makeOverHair = {};
    EXPECT_EQ(MeshAssets::GetMakeOverHair("Bob").name, "");
    MeshAssets::Instance().makeOverHair = {{"Bun"}, {"Bob"}};
    EXPECT_EQ(MeshAssets::GetMakeOverHair("Bob").name, "Bob");
    EXPECT_EQ(MeshAssets::GetMakeOverHair("bob").name, "Bun");
}

TEST_F(CatalogueTest, GeneratedChildrenFollowTheirMeshLists) {
    Object& root = Object::Create("Thing");
    MeshAssets::Utility::EnsureMeshes(root, {.meshes = {nullptr, nullptr, nullptr}}, nullptr);
    // The second call has to shrink what the first one made: three mesh children become one, and
    // the root keeps a single Meshes beside the new Colliders.
    MeshAssets::Utility::EnsureMeshes(root, {.meshes = {nullptr}, .colliderMeshes = {nullptr}}, nullptr);
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.FindChild("Meshes")->ChildCount(), 1);
    EXPECT_TRUE(root.FindChild("Colliders/MeshCollider")->GetComponent<MeshCollider>());
}

TEST_F(CatalogueTest, TemplatesAreFoundByNameAndByWhatTheySuit) {
    const std::vector<std::string> names = MeshAssets::GetIngredientNames();
    EXPECT_EQ(MeshAssets::GetIngredientData("Crayon")->name, "Crayon");
    // An unknown name gives the ingredient whose name sorts first when case is ignored.
    EXPECT_EQ(MeshAssets::GetIngredientData("Nothing")->name, std::ranges::min(names, {}, ToLower));

    const std::size_t all = MeshAssets::Instance().containers.size();
    EXPECT_LT(MeshAssets::GetCompatibleContainers(MakeupApplicationType::Lips).size(), all);
    EXPECT_EQ(MeshAssets::GetCompatibleContainers(MakeupApplicationType::None).size(), all);
}
