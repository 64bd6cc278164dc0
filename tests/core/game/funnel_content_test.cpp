/*
 * Checks the shipped funnels, levels and ingredients themselves rather than the code that reads
 * them. Funnels() collects the funnels in list order; one test compares all of them with each
 * other, and another walks the first one level by level as a new player would meet it. The last
 * test compares the ingredient list with the groups. Most failures name the flag, level, station
 * or ingredient at fault, so a content change that breaks a rule can be traced to its entry.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "engine/base/names.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "tests/support/world_test.h"

using namespace game;
using testing::Contains;

namespace {

using FunnelContentTest = WorldTest;

// The pointers are borrowed from the handles in funnelDataList and stay valid only while that list
// holds its funnels. List order is kept, so index 0 is the first funnel.
std::vector<const LevelFunnel*> Funnels() {
    std::vector<const LevelFunnel*> funnels;
    for (const LevelAssets::LevelFunnelData& data : LevelAssets::Instance().funnelDataList)
        funnels.push_back(data.funnel.get());
    return funnels;
}

// A variant that no funnel switches on, or none leaves off, can never be compared with the other.
TEST_F(FunnelContentTest, EveryFeatureIsOnInOneFunnelAndOffInAnother) {
    const std::vector<const LevelFunnel*> funnels = Funnels();
    // The checks below compare the funnels with each other, so the test stops here if the number
    // is not the expected one.
    ASSERT_EQ(funnels.size(), 6);

    // Pointers to members let one loop read every flag from every funnel. A flag is checked only
    // if it stands in this table, so a new one has to be added here with its name.
    const std::pair<const char*, bool LevelFunnel::*> flags[] = {
        {"revengePeelIsRv", &LevelFunnel::revengePeelIsRv},
        {"shortRateusFlow", &LevelFunnel::shortRateusFlow},
        {"customRatus", &LevelFunnel::customRatus},
        {"requestIngredient", &LevelFunnel::requestIngredient},
        {"disableHapticsOnGP", &LevelFunnel::disableHapticsOnGP},
        {"showNativeCampaign", &LevelFunnel::showNativeCampaign},
        {"useWorldMap", &LevelFunnel::useWorldMap},
        {"gamifiedLevels", &LevelFunnel::gamifiedLevels},
        {"popItFidgetPeelmasks", &LevelFunnel::popItFidgetPeelmasks},
        {"ApplyMakeUpOnGameOver", &LevelFunnel::ApplyMakeUpOnGameOver},
        {"ApplyMakeUpOnGameOverRV", &LevelFunnel::ApplyMakeUpOnGameOverRV},
        {"ApplyMakeUPRVLevel", &LevelFunnel::ApplyMakeUPRVLevel},
        {"ChangeUI", &LevelFunnel::ChangeUI},
        {"noUnlockPopups", &LevelFunnel::noUnlockPopups},
        {"peelMaskIsRV", &LevelFunnel::peelMaskIsRV},
        {"moreInterstitialLocations", &LevelFunnel::moreInterstitialLocations},
        {"fasterFlow", &LevelFunnel::fasterFlow},
    };
    for (const auto& [name, flag] : flags) {
        // The set keeps each value once, so its size is 2 only when both true and false occur
        // among the funnels.
        std::set<bool> values;
        for (const LevelFunnel* funnel : funnels) values.insert(funnel->*flag);
        EXPECT_EQ(values.size(), 2) << name;
    }

    const std::pair<const char*, float LevelFunnel::*> factors[] = {
        {"overallSpeedup", &LevelFunnel::overallSpeedup},
        {"meltSpeedup", &LevelFunnel::meltSpeedup},
        {"mainToGratingSpeedup", &LevelFunnel::mainToGratingSpeedup},
        {"pourBowlToContainerSpeedup", &LevelFunnel::pourBowlToContainerSpeedup},
        {"cuttingToBlenderSpeedup", &LevelFunnel::cuttingToBlenderSpeedup},
        {"objectToToBlenderSpeedup", &LevelFunnel::objectToToBlenderSpeedup},
        {"blenderSpeedup", &LevelFunnel::blenderSpeedup},
        {"mainToCuttingSpeedup", &LevelFunnel::mainToCuttingSpeedup},
        {"camTransitionSpeedup", &LevelFunnel::camTransitionSpeedup},
    };
    for (const auto& [name, factor] : factors) {
        // Dividing by 1 changes nothing, so a factor that is 1 in every funnel would have no
        // effect anywhere; at least one funnel must differ.
        EXPECT_TRUE(std::ranges::any_of(funnels, [&](const LevelFunnel* funnel) { return funnel->*factor != 1; }))
            << name;
        // They divide durations.
        for (const LevelFunnel* funnel : funnels) EXPECT_GT(funnel->*factor, 0) << name;
    }
}

// What a new player gets shows every kind of level and every station early, and keeps giving.
TEST_F(FunnelContentTest, TheFirstFunnelShowsEverythingSoonAndNothingTwice) {
    const LevelFunnel& funnel = *Funnels().at(0);
    constexpr int kEarly = 16;
    ASSERT_GE(funnel.GetAmountOfLevels(), kEarly);

    std::set<std::string> names;
    for (const engine::Ref<Level>& level : funnel.LevelsObjects) {
        ASSERT_TRUE(level);
        // insert() reports false in second when the name is already there, which makes a level
        // listed twice fail under its own name.
        EXPECT_TRUE(names.insert(level->object().Name()).second) << level->object().Name() << " comes twice";
    }

    // One new station at a time: a level that brings two leaves the player to learn both at once.
    std::set<LevelType> types;
    std::set<BowlAction> actions;
    for (int i = 0; i < kEarly; ++i) {
        const Level& level = *funnel.GetLevel(i);
        types.insert(level.levelType);
        // A level without mixing still counts towards the types seen, but its ingredients
        // introduce no station.
        if (!level.levelTypeMixing()) continue;
        // Only stations unknown from earlier levels are collected, each once: two ingredients that
        // both need Cutting bring one station, while a new Cutting and a new Melt bring two and
        // fail. The merge into actions must wait until the whole level is checked, or its second
        // ingredient would be compared with its first.
        std::set<BowlAction> brought;
        for (const Level::IngredientSetup& setup : level.ingredientSetups) {
            const BowlAction action = MeshAssets::GetIngredientData(setup.ingredientType)->template_->bowlAction;
            if (!actions.contains(action)) brought.insert(action);
        }
        EXPECT_LE(brought.size(), 1) << level.object().Name() << " brings " << brought.size() << " stations";
        actions.insert(brought.begin(), brought.end());
    }
    // The first 16 levels together must show eight different level types, in whatever order they
    // come.
    EXPECT_EQ(types.size(), 8);
    using enum BowlAction;
    for (const BowlAction station : {Cutting, Blend, Melt, Grate, AnimationSteps, Shake, Hold, DropIn})
        EXPECT_THAT(actions, Contains(station)) << engine::EnumName(station);

    int sinceUnlock = 0;
    for (const LevelFunnel::LevelFnnelClass& entry : funnel.levels) {
        // An unlocking level sets the count back to 0 and each other level adds one. Five levels
        // in a row without an unlock pass; the sixth fails and is named.
        sinceUnlock = entry.UnlocksIngredient() ? 0 : sinceUnlock + 1;
        EXPECT_LE(sinceUnlock, 5) << "no unlock for long before " << entry.obj->Name();
    }

    int experience = 0;
    // Adds up what the first four levels give. Index 1 is the second entry of the rank list, the
    // first one a player has to earn.
    for (int i = 0; i < 4; ++i) experience += funnel.GetLevel(i)->clientRequestInfo.experienceGain;
    EXPECT_GE(experience, MeshAssets::Instance().PlayerRanks().at(1).requiredXP) << "the first rank comes by level 4";
}

// An ingredient that is in no group can be unlocked, but never chosen.
TEST_F(FunnelContentTest, EveryIngredientCanBeChosen) {
    // Membership is decided by the address of the template, not by its name, so a group must refer
    // to the same object as the ingredient list; a copy with an equal name would not count.
    std::set<const Ingredient*> grouped;
    for (const MeshAssets::IngredientGroup& group : MeshAssets::Instance().ingredientGroups) {
        for (const engine::Ref<Ingredient>& ingredient : group.ingredients) grouped.insert(ingredient.Get());
    }
    for (const MeshAssets::IngredientData& data : MeshAssets::Instance().ingredients)
        EXPECT_TRUE(grouped.contains(data.template_.Get())) << data.name;
}

}  // namespace
