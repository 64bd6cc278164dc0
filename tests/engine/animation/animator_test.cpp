/*
 * Runs animators on a small tree of objects and compares the pose with values worked out by hand.
 * Build() wraps a controller written as JSON around a root with a Puppet, an Arm and a Hand, and
 * shows the frame at time 0; each Step() after that moves one sixtieth of a second. Puppet records
 * what the animator does to its component: fields changed and operations called. The tests cover
 * keys, events, fades, parameters, layers, switching off and faulty controllers.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/ease.h"
#include "engine/assets/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"
#include "tests/support/world_test.h"

using namespace engine;

namespace {

// A component for the animator to act on. Describe() makes tint available to tracks and Say to
// events. The two actions are empty unless a test sets them, and let it interfere in the middle of
// an event or late in a frame.
struct Puppet : Component {
    static void Describe(Schema<Puppet>& schema) {
        schema.Field("tint", &Puppet::tint);
        schema.Operation("Say", &Puppet::Say);
    }

    void Say(const std::string& word) {
        said += word;
        if (onSaid) onSaid();
    }
    void OnFieldsChanged() override { ++changes; }
    void OnLateFrame() override {
        if (onLateFrame) onLateFrame();
    }

    Color tint = kWhite;
    std::string said;
    int changes = 0;
    Action onSaid;
    Action onLateFrame;
};

class AnimatorTest : public WorldTest {
protected:
    // The type has to be registered before Build() spawns an object that names it.
    AnimatorTest() { Service<TypeRegistry>().Add<Puppet>(); }

    /// Also shows the first frame.
    void Build(std::string_view controller) {
        // Doubled braces are literal ones for fmt. The Arm rests at position 1, 2, 3 with scale 2,
        // and the expected values in the tests are worked out from that.
        root = Spawn(fmt::format(R"({{
            "components": {{"Puppet": {{}}, "Animator": {{"controller": {{ {} }} }} }},
            "children": {{"Arm": {{"position": [1, 2, 3], "scale": 2, "children": {{"Hand": {{}} }} }} }} }})",
                                 controller));
        animator = root->GetComponent<Animator>();
        puppet = root->GetComponent<Puppet>();
        Step();
    }

    Transform& Arm() const { return root->FindChild("Arm")->transform(); }

    Ref<Object> root;
    Ref<Animator> animator;
    Ref<Puppet> puppet;
};

TEST(EaseTest, EveryEaseButStepIsContinuousFromStartToEnd) {
    // Step is left out because it jumps. For the rest, a thousandth of the way may change the
    // value by at most 0.02.
    for (const Ease ease : {Ease::Smooth, Ease::In, Ease::Out, Ease::Windup, Ease::Back, Ease::Bounce, Ease::Elastic}) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f) << EnumName(ease) << i;
        }
    }
}

TEST_F(AnimatorTest, TracksKeyTransformsSwitchesAndFieldsThenItSleeps) {
    Build(R"("states": {"Idle": {"tracks": {
        "Arm": {"position.y+": [[0, 0], [1, 4, "linear"]], "scale*": [[0, 0], [1, "rest"]],
                "rotation.z": [[0, 0], [1, 540, "linear"]]},
        "Arm/Hand, Wing?": {"active": [[0, false], [0.75, true]]},
        ".": {"Puppet.tint": [[0, "#000000"], [1, "#FF0000"]]}}}})");
    EXPECT_TRUE(IsNear(Arm().LocalScale(), Vec3(0)));

    // Moves the Arm between frames to show what is keyed. After half a second x keeps its 7, as no
    // track drives it, while y is the rest value 2 plus half of 4, whatever was set here.
    Arm().SetLocalPosition({7, 0, 3});
    Step(30);
    EXPECT_TRUE(IsNear(Arm().LocalPosition(), {7, 4, 3}));
    // The factor is halfway between 0 and the rest value of 1, so the scale is 0.5 times 2.
    EXPECT_TRUE(IsNear(Arm().LocalScale(), Vec3(1)));
    // Half of 540 degrees is 270, which turns the right axis to point down. The angle runs through
    // as a number instead of taking the shortest way.
    EXPECT_TRUE(IsNear(Arm().Right(), {0, -1, 0}));
    EXPECT_TRUE(IsNear(puppet->tint.ToVector(), {0.5f, 0, 0, 1}));
    // A switch does not blend: it stays off until its key at 0.75. "Wing?" names no object in this
    // tree, and the question mark allows that.
    EXPECT_FALSE(root->FindDescendant("Hand")->IsActive());

    Step(30);
    EXPECT_TRUE(root->FindDescendant("Hand")->IsActive());
    EXPECT_FALSE(animator->IsAwake());
    Step(5);
    // One change for the first frame and one for each of the 60 after it. The last five steps add
    // none, because the finished animator sleeps.
    EXPECT_EQ(puppet->changes, 61);
}

TEST_F(AnimatorTest, KeysBlendShapesAndTheRenderersOwnMaterial) {
    const Ref<Object> face = Spawn(R"({"components": {
        "SkinnedMeshRenderer": {"material": {"shader": "Toy", "_Color": "#FFFFFF"}},
        "Animator": {"controller": {"states": {"Idle": {"tracks": {".": {
            "shape.Smile": 0.75, "material._Color.a*": 0.5, "material._Gloss": 0.25}}}}}}}})");
    const Ref<SkinnedMeshRenderer> renderer = face->GetComponent<SkinnedMeshRenderer>();
    Geometry geometry;
    geometry.blendShapes.emplace_back().name = "Smile";
    renderer->SetMesh(std::make_shared<Mesh>(geometry));
    // Must be taken before the first step. The animator writes to a material of the renderer's
    // own, so SharedMaterial() gives another one afterwards, while this one has to stay white for
    // others that use it.
    const std::shared_ptr<Material> shared = renderer->SharedMaterial();

    Step();
    EXPECT_EQ(renderer->BlendShapeWeight("Smile"), 0.75f);
    EXPECT_EQ(renderer->SharedMaterial()->MainColor(), kWhite.WithAlpha(0.5f));
    EXPECT_EQ(renderer->SharedMaterial()->GetFloat("_Gloss"), 0.25f);
    EXPECT_EQ(shared->MainColor(), kWhite);
}

TEST_F(AnimatorTest, SmoothKeysFlowThroughWithoutOvershooting) {
    Build(R"("states": {"Idle": {"tracks": {"Arm": {"position.x": [[0, 0], [0.5, 1], [0.7, 9], [2, 9]]}}}})");
    for (int frame = 1; frame <= 120; ++frame) {
        const float before = Arm().LocalPosition().x;
        Step();
        // Frame 30 arrives at the key at 0.5 seconds. The value must still be moving there instead
        // of easing to a halt, and it may neither fall back nor pass 9 on its way to the flat end.
        ASSERT_GE(Arm().LocalPosition().x - before, frame == 30 ? 0.04f : 0);
        ASSERT_LE(Arm().LocalPosition().x, 9);
    }
}

TEST_F(AnimatorTest, EventsComeOncePerTurnAndWhenScrubbedForwards) {
    Build(R"("states": {
        "Idle": {"loop": true, "length": 0.5, "events": [["end", "Say", "z"], [0, "Say", "a"]]},
        "Pour": {"speed": 0, "length": 1, "events": [[0.2, "Say", "1"], [0.4, "Say", "2"], [0.9, "Say", "3"]]}})");
    // One second holds two turns of 0.5: "a" at the start, then "z" and "a" at each turn, the end
    // of one before the start of the next.
    Step(60);
    EXPECT_EQ(std::exchange(puppet->said, ""), "azaza");

    // With speed 0 only Play() moves the time. Going from 0 to 0.5 passes 1 and 2; staying at 0.5
    // and going back to 0.3 give nothing; from 0.3 to 1.2 passes 2 again and then 3. Beyond the
    // length nothing more comes.
    for (const float time : {0.0f, 0.5f, 0.5f, 0.3f, 1.2f, 1.3f}) {
        animator->Play("Pour", time);
        Step(2);
    }
    EXPECT_EQ(std::exchange(puppet->said, ""), "1223");

    // The jump from 0 to 1 leaves all three events pending. The first one switches to Idle, so 2
    // and 3 must not follow.
    animator->Play("Pour", 0);
    animator->Play("Pour", 1);
    puppet->onSaid = [this] { animator->Play("Idle", 0.5f); };
    Step();
    EXPECT_EQ(puppet->said, "1") << "leaving a state drops its pending events";
}

TEST_F(AnimatorTest, UnkeyedPropertiesHoldUnlessTheStateRestoresThem) {
    Build(R"("states": {"Idle": {"tracks": {"Arm": {"position.x": 5, "rotation.y": 350}}},
                        "Wait": {}, "Home": {"restore": true, "length": 2}})");
    // Wait has no tracks, so x stays at the 5 that Idle left, not at its rest value 1.
    animator->Play("Wait");
    Step(5);
    EXPECT_EQ(Arm().LocalPosition().x, 5);

    for (int frame = 0; frame <= 30; ++frame) {
        // Asking again in every frame must not restart the fade. The first call begins it and 30
        // frames later it is half done: x is 3, between 5 and 1, and the angle is 355, going from
        // 350 the short way up to 360.
        animator->CrossFade("Home", 1);
        Step();
    }
    EXPECT_NEAR(Arm().LocalPosition().x, 3, 1e-3f);
    EXPECT_NEAR(ToEuler(Arm().LocalRotation()).y, 355, 1e-2f);
    Step(31);
    EXPECT_EQ(Arm().LocalPosition().x, 1);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndExitTimes) {
    Build(R"("parameters": {"Go": "trigger", "Locked": true, "Count": 0, "speed": 1},
        "transitions": {"to": "Wave", "when": ["Go", "!Locked"]},
        "states": {"Idle": {"transitions": {"to": "Done", "when": "Count >= 2"}}, "Done": {},
                   "Wave": {"length": 1, "speedParameter": "speed", "next": "Idle"}})");
    // An unknown state or parameter is ignored and leaves the current state alone.
    animator->Play("Missing");
    animator->SetFloat("missing", 1);
    // The trigger is set while Locked still blocks the transition. It has to stay set, because it
    // is not raised again once Locked is cleared.
    animator->SetTrigger("Go");
    Step(3);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetBool("Locked", false);
    // At double speed Wave, which is one second long, takes half a second. It is still current
    // after 30 frames and gives way to Idle on the next.
    animator->SetFloat("speed", 2);
    Step(30);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetInteger("Count", 2);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Done");
}

TEST_F(AnimatorTest, AnUpperLayerAddsToThePoseAndLetsGo) {
    // The clip keys ".", which the layer's state below points at the Arm.
    AddFile("Sway.json", R"({"type": "AnimationClip", "tracks": {".": {"position.x+": [[0, -1], [1, 1, "linear"]]}}})");
    Build(R"("parameters": {"X": 0}, "states": {"Idle": {"tracks": {"Arm": {"position.x": 10}}}},
        "layers": {"Lean": {"start": "Sway", "states": {"Still": {},
            "Sway": {"extends": "Sway", "on": "Arm", "timeParameter": "X", "timeRange": [-2, 2]}}}})");
    // 1 lies three quarters of the way from -2 to 2, so the clip is read at 0.75 and gives 0.5,
    // which is added to the 10 of the base layer.
    animator->SetFloat("X", 1);
    Step();
    EXPECT_FLOAT_EQ(Arm().LocalPosition().x, 10.5f);
    // Still belongs to the upper layer, so only that layer changes state and its share is gone in
    // the next frame.
    animator->Play("Still");
    Step();
    EXPECT_FLOAT_EQ(Arm().LocalPosition().x, 10);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingResets) {
    Build(R"("realTime": true, "states": {"Idle": {"tracks": {"Arm": {"position.x+": [[0, 4], [1, 10, "linear"]]}}}})");
    // With realTime the animator goes on although game time stands still. After half a second x is
    // the rest value 1 plus 7, halfway from 4 to 10; while disabled it keeps that pose.
    time::SetScale(0);
    Step(30);
    animator->SetEnabled(false);
    Step(10);
    EXPECT_NEAR(Arm().LocalPosition().x, 8, 1e-4f);

    root->SetActive(false);
    // Going inactive puts x back to the rest value 1 at once, without waiting for a frame.
    EXPECT_EQ(Arm().LocalPosition().x, 1);
    root->SetActive(true);
    // The animator is still disabled here and is enabled only after the usual update. The same
    // frame must already show the first key, 1 plus 4.
    puppet->onLateFrame = [this] { animator->SetEnabled(true); };
    Step();
    EXPECT_EQ(Arm().LocalPosition().x, 5) << "posed even when started late in the frame";
}

TEST_F(AnimatorTest, AnEventMayRestartItsOwnObject) {
    Build(R"("states": {"Idle": {"tracks": {"Arm": {"position.x": [[0, 4], [0.1, 9]]}},
                                 "events": [["end", "Say", "a"], ["end", "Say", "b"]]}})");
    // Switching the object off and on inside the first event starts Idle afresh. The second event
    // of the old run must not follow, and the pose shown is that of time 0, where x is 4.
    puppet->onSaid = [this] {
        root->SetActive(false);
        root->SetActive(true);
    };
    Step(6);
    EXPECT_EQ(puppet->said, "a");
    EXPECT_EQ(Arm().LocalPosition().x, 4);
}

TEST_F(AnimatorTest, MistakesAreReportedWhenTheTemplateLoads) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("tracks": {"Leg": {"scale": 1}})", "no object 'Leg'"},
        {R"("tracks": {"Arm": {"size": 1}})", "no 'size'"},
        {R"("tracks": {"Arm": {"Puppet.tint": 1}})", "has no Puppet"},
        {R"("tracks": {"Arm": {"position": [1, 2]}})", "3 channel"},
        {R"("tracks": {"Arm": {"scale": [[1, 1], [0, 2]]}})", "later than"},
        {R"("tracks": {"Arm": {"scale": [[1, 1, "wobbly"]]}})", "'wobbly'"},
        {R"("events": [[0, "Arm.Say", "a"]])", "can do 'Arm.Say'"},
        {R"("next": "Nap")", "no state 'Nap'"},
        {R"("speedParameter": "pace")", "no parameter 'pace'"},
    };
    // Each fragment becomes the body of Idle and must make Build() throw a DataError that names
    // both the mistake and its path. Any other exception is not caught and fails the test.
    for (const auto& [state, message] : cases) {
        try {
            Build(fmt::format(R"("states": {{"Idle": {{ {} }} }})", state));
            ADD_FAILURE() << state;
        } catch (const DataError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, message, error.what());
            EXPECT_PRED_FORMAT2(testing::IsSubstring, "/states/Idle/", error.what());
        }
    }
}

}  // namespace
