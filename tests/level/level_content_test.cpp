/*
 * Reads the shipped level data and checks that its names, groups and ingredient choices agree with
 * the catalogues and with what the game flow can carry out. Nothing is played: the tests walk over
 * the level templates and compare fields. Most of them use the mixing levels together with four
 * bonus templates, which the fixture gathers into one list. A failure is a fault in the data or a
 * changed rule, so the traces name the level.
 */
#include <gmock/gmock.h>

#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/settings/game_settings.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "tests/support/world_test.h"

using namespace game;
using testing::Contains;

namespace {

class LevelContentTest : public WorldTest {
protected:
    static std::vector<engine::Ref<Level>> MixingLevels() {
        // Works on a copy, so dropping the other levels from it leaves the catalogue as it was.
        std::vector<engine::Ref<Level>> levels = LevelAssets::Instance().levels;
        std::erase_if(levels, [](const engine::Ref<Level>& level) { return !level->levelTypeMixing(); });
        // Checked before the bonus templates join, since they would hide that no ordinary level
        // was found and the loops had little to test.
        EXPECT_FALSE(levels.empty());
        std::ranges::copy(BonusTemplates(), std::back_inserter(levels));
        return levels;
    }

    static std::vector<engine::Ref<Level>> BonusTemplates() {
        const LevelAssets& assets = LevelAssets::Instance();
        return {assets.lipstickLevel, assets.eyeshadowLevel, assets.blushLevel, assets.faceMaskLevel};
    }
};

// The catalogues would hide a misspelt name behind their first entry.
TEST_F(LevelContentTest, EveryNameInALevelIsInItsCatalogue) {
    for (const engine::Ref<Level>& level : MixingLevels()) {
        SCOPED_TRACE(level->object().Name());
        EXPECT_THAT(MeshAssets::bowlNames(), Contains(level->bowlName));
        EXPECT_THAT(MeshAssets::containerNames(), Contains(level->containerName));
        EXPECT_THAT(MeshAssets::applyToolsNames(), Contains(level->applyToolName));
        for (const Level::IngredientSetup& setup : level->ingredientSetups) {
            EXPECT_THAT(MeshAssets::GetIngredientNames(), Contains(setup.ingredientType));
            // The group name matters where the player picks from a group. Fixed ingredients don't
            // use it, and bonus levels take their offers from the compatible ingredients instead.
            if (!setup.playerSelectsIngredient || level->levelType == LevelType::Bonus) continue;
            EXPECT_THAT(MeshAssets::ingredientGroupNames(), Contains(setup.selectionGroupName));
        }
        for (const Level::IngredientGroupSetting& group : level->ingredientGroupSettings) {
            EXPECT_THAT(ColorStyles::ingredientTextureNames(), Contains(group.textureName));
        }
    }
}

TEST_F(LevelContentTest, AnApplyMakeupLevelHasAFaceAKindAndOneGroupSetting) {
    // A set, so several levels of one kind count once; what matters is that each of the four kinds
    // has at least one level.
    std::set<MakeupApplicationType> kinds;
    for (const engine::Ref<Level>& level : LevelAssets::Instance().levels) {
        if (level->levelType != LevelType::ApplyMakeUp) continue;
        EXPECT_TRUE(level->face);
        EXPECT_EQ(level->ingredientGroupSettings.size(), 1);
        kinds.insert(level->makeupApplicationType);
    }
    using enum MakeupApplicationType;
    EXPECT_THAT(kinds, testing::UnorderedElementsAre(Lips, Eyes, Cheeks, Face));
}

TEST_F(LevelContentTest, EveryRecipeIsOneThatTheFlowCanFinish) {
    EXPECT_GE(GameSettings::InGame().GetCamSetting(CameraPositions::AddIngredients).transitionDuration, 2);

    for (const engine::Ref<Level>& level : MixingLevels()) {
        SCOPED_TRACE(level->object().Name());
        const auto groups = level->ingredientSetupGroups();
        EXPECT_EQ(level->ingredientGroupSettings.size(), groups.size());
        for (const auto& group : groups) {
            const bool isChosen = std::ranges::any_of(group, &Level::IngredientSetup::playerSelectsIngredient);
            // An ingredient that the player chooses must be alone in its group. Fixed ones may
            // share a group as long as there is a position for each.
            EXPECT_LE(group.size(), isChosen ? 1 : level->ingredientPositions.size());
        }

        const auto& setups = level->ingredientSetups;
        // A chosen third ingredient can be declined, which drops its group. It must therefore be
        // the last setup, and none of the three may share a group.
        if (setups.size() > 2 && setups[2].playerSelectsIngredient) {
            EXPECT_EQ(setups.size(), 3);
            EXPECT_EQ(groups.size(), 3);
        }

        // The melting station is good for one ingredient: its spoon is put away after the pour.
        int melts = 0;
        for (int step = 0; step < std::ssize(setups); ++step) {
            // Starts from the fixed ingredient and is replaced where the player has a choice. The
            // lookup runs in either case, so ingredientType must name a known ingredient even for
            // a chosen step.
            std::vector<engine::Ref<Ingredient>> could = {
                MeshAssets::GetIngredientData(setups[step].ingredientType)->template_};
            if (level->levelType == LevelType::Bonus) {
                could = MeshAssets::Instance().GetCompatibleIngredients(level->makeupApplicationType, step);
            } else if (setups[step].playerSelectsIngredient) {
                could = MeshAssets::Instance().GetIngredientGroup(setups[step].selectionGroupName)->ingredients;
            }
            // Counts steps and not ingredients: a step with three melting choices adds one, since
            // the player takes one of them. Two such steps could lead to two melts, even if a
            // given game would not.
            melts += std::ranges::any_of(could, [](const auto& one) { return one->bowlAction == BowlAction::Melt; });
        }
        EXPECT_LE(melts, 1);
    }
}

TEST_F(LevelContentTest, EveryStepOfABonusLevelOffersSomethingFree) {
    for (const engine::Ref<Level>& level : BonusTemplates()) {
        SCOPED_TRACE(level->object().Name());
        EXPECT_EQ(level->levelType, LevelType::Bonus);
        EXPECT_FALSE(level->ingredientSetups.at(0).playerSelectsIngredient) << "it would be asked for twice";
        // As many groups as setups means that each step stands alone, which lets the loop below
        // use a step's index for either.
        ASSERT_EQ(level->ingredientSetupGroups().size(), level->ingredientSetups.size());
        for (int step = 0; step < std::ssize(level->ingredientSetups); ++step) {
            const auto offered = MeshAssets::Instance().GetCompatibleIngredients(level->makeupApplicationType, step);
            // An offer may contain other ingredients too, but one without the isRVIngredient flag
            // has to be among them.
            EXPECT_TRUE(std::ranges::any_of(offered, [](const auto& choice) { return !choice->isRVIngredient; }));
        }
    }
}

TEST_F(LevelContentTest, WhatAClientRequestsIsOnOffer) {
    for (const engine::Ref<Level>& level : MixingLevels()) {
        for (const Level::IngredientSetup& setup : level->ingredientSetups) {
            // The requested name is filled in for steps that use it; elsewhere it has no bearing
            // on the offer.
            if (!setup.useRequestedSelection) continue;
            // The two lookups meet at the template: the ingredient found by its requested name
            // must be one of those that the selection group lists.
            EXPECT_THAT(MeshAssets::Instance().GetIngredientGroup(setup.selectionGroupName)->ingredients,
                        Contains(MeshAssets::GetIngredientData(setup.requestedSelection)->template_))
                << level->object().Name();
        }
    }
}

}  // namespace
