/*
 * Peels a flat sheet and compares its vertices with those at rest, then checks that objects tied
 * to a vertex go where it goes. Each test sets `peel`, steps the world and reads the renderer's
 * pose. The nearest vertex has to be looked up while the sheet still lies flat.
 */
#include "beauty/peel_mask/jelly_mask.h"

#include "beauty/peel_mask/followers/attach_to_object_vertex.h"
#include "beauty/peel_mask/followers/follow_targets.h"
#include "beauty/peel_mask/followers/sprinkle_attach.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

struct JellyMaskTest : WorldTest {
    const std::vector<Vec3>& Vertices() const { return sheet->Pose().positions; }

    const Ref<Object> mask = Spawn(R"({
        "extends": ["clients/peel/mask_flat", "PeelMask/Sheet"], "position": [10, 0, 0],
        "components": {"AttachToObjectVertex": {"followMesh": "Jelly", "maskTransform": "Jelly", "followTransforms": ["Hair"]},
                       "FollowTargets": {"smr": "Jelly", "followTargets": ["Hair"]}},
        "children": {"Hair": {"position": [0, 0.5, 0.3], "components": {"SprinkleAttach": {"smr": "Jelly"}}}}
    })");
    // Members are initialised in the order they are declared, so this and `sheet` must stay below
    // `mask`.
    const Ref<JellyMask> jelly = mask->GetComponent<JellyMask>();
    const Ref<SkinnedMeshRenderer> sheet = mask->GetComponentInChildren<SkinnedMeshRenderer>();
};

TEST_F(JellyMaskTest, ThePeeledPartFoldsOverInFrontAndTheRestLiesStill) {
    // A copy, because Vertices hands out a reference and the peel is about to move the sheet.
    const std::vector<Vec3> rest = Vertices();
    jelly->peel = 0.5f;
    Step();
    ASSERT_TRUE(RunUntil([&] { return jelly->IsAtRest(); }));

    for (std::size_t i = 0; i < rest.size(); ++i) {
        // At half a peel the fold runs through the middle, so vertices from -0.6 to 0.6 are left
        // unchecked.
        if (rest[i].y < -0.6f) {
            ASSERT_TRUE(IsNear(Vertices()[i], rest[i]));
        } else if (rest[i].y > 0.6f) {
            ASSERT_LT(Vertices()[i].y, -0.3f);
            ASSERT_LT(Vertices()[i].z, -0.2f);
        }
    }
}

TEST_F(JellyMaskTest, AnAttachedObjectGoesWithItsVertexOnlyWhileFollowing) {
    const Ref<AttachToObjectVertex> attach = mask->GetComponent<AttachToObjectVertex>();
    const Ref<Object> hair = attach->followTransforms[0];
    attach->AttatchToNearestVertex();
    hair->GetComponent<SprinkleAttach>()->SetNearestVertID();
    const auto [vertex, offset] = attach->followObjects.at(0);
    // Both components search on their own and must settle on the same vertex.
    EXPECT_EQ(hair->GetComponent<SprinkleAttach>()->vertexID, vertex);
    EXPECT_TRUE(IsNear(offset, {0, 0, 0.28f}, 0.03f));

    jelly->peel = 0.5f;
    ASSERT_TRUE(RunUntil([&] { return jelly->IsAtRest(); }));
    // The sheet has moved, but following is still off, so the object stays.
    EXPECT_TRUE(IsNear(hair->transform().LocalPosition(), {0, 0.5f, 0.3f}));
    attach->followVertex = true;
    Step();
    // It lands on the vertex itself, without the offset it had.
    EXPECT_TRUE(IsNear(hair->transform().LocalPosition(), Vertices()[vertex]));
}

// An anchor is carried to its vertex, however the sheet bends there, and keeps its own turn.
TEST_F(JellyMaskTest, AnAnchorGoesToItsVertexLateInTheFrameWithoutTurning) {
    const Ref<Object> anchor = mask->FindChild("Hair");
    anchor->GetComponent<SprinkleAttach>()->SetNearestVertID();
    const int vertex = anchor->GetComponent<SprinkleAttach>()->vertexID;
    const Quat turn = FromEuler({10, 20, 30});
    anchor->transform().SetRotation(turn);

    mask->GetComponent<FollowTargets>()->followVertex = true;
    jelly->peel = 0.5f;
    Step();
    EXPECT_TRUE(IsNear(anchor->transform().LocalPosition(), Vertices()[vertex]));
    // The absolute value is taken because a quaternion and its negative are the same turn.
    EXPECT_GT(std::abs(glm::dot(anchor->transform().Rotation(), turn)), 0.9999f);
}
