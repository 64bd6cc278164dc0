/*
 * Checks visual feedback on one small object tree by counting the materials on its renderers: a
 * running flash adds one, and its end must bring the count back to one. Flashes started through
 * FeedbackManager and through CollisionFx are covered, along with scale pops, and the renderer
 * with the Shadow shader must stay untouched.
 */
#include "core/framework/feedback/collision_fx.h"
#include "core/framework/feedback/feedback_manager.h"
#include "core/framework/feedback/flash_effect.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

struct FeedbackTest : WorldTest {
    // Members are initialised in this order, so the object has to come before the renderers taken
    // from it. The scale of 2 tells a return to the object's own size from a reset to 1.
    const Ref<Object> thing = Spawn(R"({"scale": 2, "components": {"MeshRenderer": {"material": {"shader": "Toy"}}},
        "children": {"Lid": {"components": {"MeshRenderer": {"material": {"shader": "Toy"}}}},
                     "Shadow": {"components": {"MeshRenderer": {"material": {"shader": "Shadow"}}}}}})");
    const Ref<Renderer> body = thing->GetComponent<Renderer>();
    const Ref<Renderer> lid = thing->Child(0).GetComponent<Renderer>();
    const Ref<Renderer> shadow = thing->Child(1).GetComponent<Renderer>();
};

TEST_F(FeedbackTest, AFlashRestartsOnOneMaterialAndLeavesNothingBehind) {
    FeedbackManager::Flash(*thing, true);
    RunFor(0.3f);
    // Started while the first flash is still running; a count of 2 below means the second did not
    // stack another material on top.
    FeedbackManager::Flash(*thing, true);
    RunFor(0.3f);
    ASSERT_EQ(body->MaterialCount(), 2);
    EXPECT_GT(body->MaterialAt(1)->GetFloat("_Fade"), 0);
    EXPECT_EQ(lid->MaterialCount(), 2);
    EXPECT_EQ(shadow->MaterialCount(), 1);

    // Deactivating the lid must drop its flash at once, while the body's runs on to its normal
    // end.
    lid->object().SetActive(false);
    EXPECT_EQ(lid->MaterialCount(), 1);
    RunFor(0.3f);
    EXPECT_EQ(body->MaterialCount(), 1);
    RunFor(2);
    EXPECT_FALSE(thing->GetComponent<FlashEffect>());
}

// A setup authored without a material is as good as none, rather than a flash with nothing to draw.
TEST_F(FeedbackTest, TheLastCustomFlashOfANameWins) {
    FeedbackManager::Flash(*thing, "Glow");
    FeedbackManager::Instace()->customFlashSetups.push_back({"Bare"});
    // Glow has no setup yet and Bare has no material, so each of the two calls logs the same
    // message.
    FeedbackManager::Flash(*thing, "Bare");
    EXPECT_EQ(Logged("Can't find custom flash"), 2);
    EXPECT_EQ(body->MaterialCount(), 1);
    for (const Color color : {kBlack, kWhite}) {
        FeedbackManager::Instace()->customFlashSetups.push_back({"Glow", {}, Material::WithShader("Flash"), color, 1});
    }
    FeedbackManager::Flash(*thing, "Glow");
    EXPECT_EQ(body->MaterialAt(1)->MainColor(), kWhite);
}

TEST_F(FeedbackTest, EveryPopEndsOnTheObjectsOwnSizeOrOnNothing) {
    using Pop = FeedbackManager::ScaleAnimations;
    for (const Pop pop : EnumValues<Pop>()) {
        FeedbackManager::Scale(*thing, pop, 0.3f, 1);
        RunFor(0.1f);
        EXPECT_NE(thing->transform().LocalScale().x, 2) << EnumName(pop);
        RunFor(0.3f);
        // By now 0.4 s have passed for a pop of 0.3 s. The same object goes through all kinds, so
        // a size left behind by one would show in the next.
        EXPECT_EQ(thing->transform().LocalScale().x, pop == Pop::ScaleOut ? 0 : 2) << EnumName(pop);
    }
}

// The shadow under a thing is a decal: a glow drawn over it would light up its whole square on the table.
TEST_F(FeedbackTest, ABlinkLastsUntilStoppedAndAFlashPutsTheMaterialsBack) {
    CollisionFx::AddFlash(shadow->object(), true);
    EXPECT_EQ(shadow->MaterialCount(), 1);

    const std::shared_ptr<Material> own = body->MaterialAt(0);
    CollisionFx::AddFlash(*thing, true);
    RunFor(1);
    ASSERT_EQ(body->MaterialCount(), 2);
    EXPECT_EQ(body->MaterialAt(1)->GetFloat("_Wave"), 1);
    CollisionFx::StopBlink(*thing);
    // The second stop finds nothing to remove and must not take the object's own material.
    CollisionFx::StopBlink(*thing);
    ASSERT_EQ(body->MaterialCount(), 1);
    EXPECT_EQ(body->MaterialAt(0), own);

    CollisionFx::AddFlash(*thing, false);
    EXPECT_EQ(Logged("Vibrate 300 ms"), 1);
    RunFor(0.3f);
    EXPECT_EQ(body->MaterialCount(), 2);
    RunFor(0.2f);
    ASSERT_EQ(body->MaterialCount(), 1);
    EXPECT_EQ(body->MaterialAt(0), own);

    CollisionFx::AddFlash(lid->object(), false);
    // The lid goes while its flash is running; letting time pass its end shows that nothing still
    // reaches for the destroyed renderer.
    Destroy(lid->object());
    RunFor(0.5f);
}
