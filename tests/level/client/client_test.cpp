/*
 * Looks at the client characters through a camera and reads the pixels at chosen points of the
 * face. Invite brings in a client from a template and looks up the parts that the tests use, so it
 * comes before anything that touches the head, the tool or the animator. The tests trigger poses
 * and check that the product appears, that the tool comes and goes, and that the paint maps have
 * the size the data gives. The two map tests spawn their own rigs and don't use Invite.
 */
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "tests/support/drawing_test.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

/// No skin, lip or tool has this colour of its own.
constexpr engine::Color kProduct = engine::Color::Hex(0x00FF00);

class ClientTest : public DrawingTest {
protected:
    ClientTest() {
        engine::screen::SetSize({240, 300});
        camera = Spawn(R"({"position": [0, 0, -12], "components": {"Camera": {"fieldOfView": 16}}})")
                     ->GetComponent<engine::Camera>();
    }

    // The previous client is switched off and not destroyed, so that she is out of the picture
    // when the next one stands in her place. The final step lets the new one start before a test
    // uses her.
    void Invite(const std::string& name) {
        if (client) client->SetActive(false);
        client = engine::Instantiate(*engine::resources::LoadTemplate("Clients/" + name));
        animator = client->GetComponent<engine::Animator>();
        head = client->FindDescendant("head")->GetComponent<engine::Renderer>();
        tool = client->FindDescendant("ToolPosition");
        Step();
    }

    /// What is drawn at a point of her face.
    engine::Pixel At(const Vec3& facePoint) const {
        // The point is in the head's own space, so it stays on the same spot of the face while the
        // head moves. Each call captures a new picture, and the screen position is cut to whole
        // pixels.
        const Vec3 onScreen = camera->WorldToScreen(head->transform().ToWorld(facePoint));
        return Capture().At(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
    }
    bool IsMadeUp(const Vec3& facePoint) const {
        const engine::Pixel pixel = At(facePoint);
        // The product is pure green, while the bare spots tested here show at least as much red as
        // green.
        return pixel.g > pixel.r;
    }

    Ref<engine::Camera> camera;
    Ref<Object> client;
    Ref<engine::Animator> animator;
    Ref<engine::Renderer> head;
    Ref<Object> tool;
};

TEST_F(ClientTest, EachPosePutsTheProductOnUnderTheToolAndItStays) {
    struct Case {
        std::string client, trigger, mask;
        Vec3 spot;  ///< Of the region, on the resting face.
    };
    const Case cases[] = {{"Rosie", "PoseLips", "lips", {0, -0.83f, -0.93f}},
                          {"Daisy", "ApplyEyeShadow", "eyes", {-0.5f, 0.15f, -0.76f}},
                          {"Zuri", "ApplyFaceMask", "face", {0.5f, -0.44f, -0.82f}},
                          {"Luna", "Pose", "cheeks", {-0.56f, -0.44f, -0.8f}}};
    for (const Case& pose : cases) {
        SCOPED_TRACE(pose.trigger);
        Invite(pose.client);
        head->OwnMaterial()->SetTexture("_MaskTex",
                                        engine::resources::Load<engine::Texture>("clients/masks/" + pose.mask));
        head->OwnMaterial()->SetColor("_AfterColor", kProduct);
        EXPECT_FALSE(tool->IsActive());

        animator->SetTrigger(pose.trigger);
        // Measured in the head's own space and without depth, so the tool may hover in front of
        // the spot and still count as near.
        const auto isToolNear = [&] {
            return engine::Distance(Vec2(head->transform().ToLocal(tool->transform().Position())), Vec2(pose.spot)) <
                   0.3f;
        };
        RunFor(1.5f);
        EXPECT_FALSE(IsMadeUp(pose.spot)) << "the tool has not been there yet";
        // Steps four frames on each poll, so that a picture is not captured for every single
        // frame.
        const auto hasArrived = [&] {
            Step(4);
            return IsMadeUp(pose.spot);
        };
        // The spot was bare at 1.5 s and has to change within the short limit given here, which
        // ties the product to the tool's visit. The tool is then checked at that same moment.
        ASSERT_TRUE(RunUntil(hasArrived, 0.4f));
        EXPECT_TRUE(isToolNear());

        // Long enough for the pose to finish: the tool is put away, but the product must stay, and
        // must stay within its mask.
        RunFor(10);
        EXPECT_EQ(animator->CurrentState(), "Happy");
        EXPECT_FALSE(tool->IsActive());
        EXPECT_TRUE(IsMadeUp(pose.spot));
        EXPECT_FALSE(IsMadeUp({0, -1.5f, -0.3f})) << "the neck";
    }
}

TEST_F(ClientTest, AfterThePlayersOwnBrushSheGoesStraightToDelight) {
    Invite("Rosie");
    // With this flag set, the "Pose" trigger that brings out the tool for Luna above leads
    // directly to "Delight".
    animator->SetBool("IsApplyMakeUp", true);
    RunFor(1);
    animator->SetTrigger("Pose");
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Delight");
    EXPECT_FALSE(tool->IsActive());
}

TEST_F(ClientTest, SheKeepsHerOwnEyesAndStillBlinksWithAnotherMaterial) {
    const Vec3 iris(0.42f, -0.18f, -0.8f);
    Invite("Daisy");
    head->SetMaterial(engine::Material::WithShader("Face"));
    Step();
    // The iris must be clearly bluer than red, which shows that the eyes survive the change to a
    // plain "Face" material.
    const engine::Pixel open = At(iris);
    EXPECT_GT(open.b, open.r + 40);

    const Vec3 pupil(0.44f, -0.07f, -0.8f);
    EXPECT_LT(At(pupil).r, 60);
    // The pupil is dark at first, and at this moment the lighter lid covers it. The wait is tied
    // to the timing of the blink, so a change there moves the right moment.
    RunFor(1.37f);
    EXPECT_GT(At(pupil).r, 180) << "her lid";
}

TEST_F(ClientTest, HerFaceIsPaintedOnAMapOfTheSizeHerDataGives) {
    const struct {
        const char* json;
        engine::IVec2 size;
    } cases[] = {{R"({"extends": "Clients/Rosie"})", {512, 512}},
                 {R"({"extends": "Clients/Rosie",
                      "components": {"MakeupApplication": {"splatMapper": {"splatMapSize": [256, 128]}}}})",
                  {256, 128}}};
    for (const auto& rig : cases) {
        SCOPED_TRACE(rig.json);
        const Ref<Object> face = Spawn(rig.json);
        // The map is looked up after a step, once the rig has started. The first rig shows the
        // size it inherits, 512 by 512, and the second overrides it.
        Step();
        const auto splat =
            face->FindDescendant("head")->GetComponent<engine::Renderer>()->OwnMaterial()->GetTexture("_Splat");
        ASSERT_NE(splat, nullptr);
        EXPECT_EQ(splat->Size(), rig.size);
    }
}

// The brush binds its own map as it is made, before the rig binds hers at its start.
TEST_F(ClientTest, HerBrushPaintsOnAMapOfTheSizeItsDataGives) {
    const Ref<Object> face = Spawn(R"({"extends": "Clients/Rosie", "children": {"Hips": {"children": {"Chest": {
        "children": {"Neck": {"children": {"HeadBone": {
            "components": {"ApplyMakeup": {"splatMapper": {"splatMapSize": [128, 64]}}}}}}}}}}}})");
    // Read without a step in between, so the rig has not started and the 128 by 64 map is the
    // brush's.
    const auto splat =
        face->FindDescendant("head")->GetComponent<engine::Renderer>()->OwnMaterial()->GetTexture("_Splat");
    ASSERT_NE(splat, nullptr);
    EXPECT_EQ(splat->Size(), engine::IVec2(128, 64));
}

TEST_F(ClientTest, TheToolTakesTheProductsColourAndTheContainerShrinksToHerHand) {
    Invite("Rosie");
    const Ref<Object> lipstick = engine::Instantiate(*engine::resources::LoadTemplate("props/tool_lipstick"), tool);
    Object& container = Object::Create("Container");
    // The container is put under the client before the pose begins, and one second into it the
    // scale must have fallen below a half.
    container.SetParent(client->FindChild("ContainerPosition"));
    head->OwnMaterial()->SetColor("_AfterColor", kProduct);
    animator->SetTrigger("PoseLips");
    RunFor(1);
    EXPECT_EQ(lipstick->FindChild("Tip")->GetComponent<engine::Renderer>()->SharedMaterial()->MainColor(), kProduct);
    EXPECT_LT(container.transform().Scale().x, 0.5f);
}

}  // namespace
