/*
 * Plays single-ingredient levels through simulated touches and reads back where the mix surface,
 * the loose pieces and the spoon end up, then checks the game's asset catalogue as plain data. The
 * fixture starts a level from a small piece of JSON, and the tests act on that level, stepping
 * frames between finger moves and checks. The last test needs no level: it walks the catalogue and
 * checks that its entries fit together.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/game/catalogue/mesh_assets.h"
#include "level/bowl/ingredient_material.h"
#include "level/container/ingredient_container.h"
#include "level/presentation/mix_surface.h"
#include "tests/level/table_test.h"

using namespace engine;
using namespace game;

namespace {

constexpr float kFloorY = 1.04f;
constexpr float kFullY = 2.32f;
constexpr float kInnerRadius = 2.8f;

class PresentationTest : public TableTest {
protected:
    // The text goes through fmt, so each doubled brace comes out as a single one and only the lone
    // pair takes the name. The catalogue flag is set before Start.
    void StartWith(std::string_view name) {
        usesGameCatalogue = true;
        Start(fmt::format(R"("ingredientSetups": [{{ "ingredientType": "{}" }}],
            "ingredientGroupSettings": [{{ "mixStepCount": 2, "liquidLevel": 1 }}])",
                          name));
    }

    static float MixHeight() { return MixSurface::Current()->WorldHeight(); }
    // Multiplying by (1, 0, 1) drops the height, so this is the distance from the bowl's vertical
    // axis: an offset of (1.5, 4, 2) gives 2.5.
    static float FromAxis(const Object& object) {
        return Length((object.transform().Position() - level().BowlPlace()) * Vec3(1, 0, 1));
    }
};

TEST_F(PresentationTest, EachKindOfIngredientWaitsForTheMouthAndThenFillsTheBowlWithoutAJump) {
    for (const char* name : {"Strawberry", "Glitter", "RoseWater", "Honey"}) {
        SCOPED_TRACE(name);
        StartWith(name);
        const Ref<Ingredient> added = ingredient();
        Press(OnScreen(added->transform().Position() + kUp * 1.8f));
        RunFor(0.5f);
        ASSERT_EQ(level().touchedIngredient, added);
        EXPECT_EQ(added->completionProgress, 0);
        EXPECT_NEAR(MixHeight(), kFloorY, 0.001f);

        MoveTo(OnScreen(level().BowlPlace() + kUp * 2.4f));  // The middle of the mouth.
        float largestRise = 0;
        for (int frame = 0; frame < 300; ++frame) {
            const float before = MixHeight();
            Step();
            // The absolute value makes a sudden fall count as well as a rise. Going from floor to
            // full is 1.28, so a mix that appeared in a single frame would far exceed the 0.06
            // allowed below.
            largestRise = std::max(largestRise, std::abs(MixHeight() - before));
        }
        // The reference turns false once the ingredient has been destroyed, which counts as
        // finished too.
        EXPECT_TRUE(!added || added->isCompleted());
        EXPECT_NEAR(MixHeight(), kFullY, 0.01f);
        EXPECT_LT(largestRise, 0.06f);
        for (const auto& piece : level().object().GetComponentsInChildren<IngredientMaterial>()) {
            EXPECT_LT(FromAxis(piece->object()), kInnerRadius);
        }
    }
}

TEST_F(PresentationTest, TheSpoonStaysInsideTheBowlAndTheMixStaysUntilItIsPoured) {
    StartWith("Crayon");
    Add();
    RunFor(1.5f);
    Press({0, 0});
    MoveTo(OnScreen(level().BowlPlace() + Vec3(3, 0, 0)));
    EXPECT_NEAR(FromAxis(*bowl().object().FindDescendant("Tilt")), 1.64f, 0.04f);
    Release();
    Step(2);
    Stir();

    ChooseContainer("LipstickTube");
    bowl().SetFillContainerProgress(0);
    Step(2);
    const Ref<MixSurface> mix = MixSurface::Current();
    ASSERT_TRUE(mix);
    // Measured from the surface's own origin instead of in world height, so the check holds
    // wherever the mix now stands: 2.32 - 1.04 = 1.28.
    EXPECT_NEAR(mix->WorldHeight() - mix->transform().Position().y, kFullY - kFloorY, 0.01f);
    EXPECT_NEAR(mix->Blend(), 1, 0.01f);
}

TEST_F(WorldTest, EveryPickerHasAFreeChoiceAndEveryBowlReachesEveryContainer) {
    const MeshAssets& catalogue = MeshAssets::Instance();
    const auto hasFree = [](const MeshAssets::Ingredients& list) {
        return std::ranges::any_of(list, [](const Ref<Ingredient>& one) { return !one->isRVIngredient; });
    };
    for (const auto& group : catalogue.ingredientGroups) EXPECT_TRUE(hasFree(group.ingredients)) << group.groupName;
    for (const auto& kind : catalogue.ingredientCompatability) {
        for (const auto& step : kind.steps) EXPECT_TRUE(hasFree(step.compatible));
        const auto containers = MeshAssets::GetCompatibleContainers(kind.makeupApplicationType);
        // Counts the containers whose flag is false, so at least one must be free.
        EXPECT_GT(std::ranges::count(containers, false, &MeshAssets::MakeUpContainerData::isRVContainer), 0);
    }
    for (const auto& ingredient : catalogue.ingredients) {
        EXPECT_EQ(ingredient.template_->GetSelectedTexture()->name, ingredient.template_->textureName);
    }
    for (const auto& container : catalogue.containers) {
        for (const auto& bowl : catalogue.bowls) EXPECT_LT(Length(container.template_->pourPos), bowl->pourMaxDistance);
    }
}

}  // namespace
