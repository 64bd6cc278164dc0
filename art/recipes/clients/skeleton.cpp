/*
 * Builds the bones and binds vertices to them by index and weight.
 */
#include "art/recipes/clients/skeleton.h"

namespace art::clients {

Model Skeleton() {
    Model model;
    const auto add = [&](const std::string& name, const std::string& parent, const Vec3& joint) {
        model.Add(Node{name, parent, joint});
        // Bone names places in this list, so the calls below must keep its order: hips 0 to head
        // 3, left arm 4 to 6, right arm 7 to 9.
        model.bones.push_back(name);
    };
    add("Hips", {}, kHipsJoint);
    add("Chest", "Hips", kChestJoint);
    add("Neck", "Chest", kNeckJoint);
    add(kHeadBone, "Neck", kHeadJoint);
    for (const Side& side : kSides) {
        add("UpperArm" + side.name, "Chest", side.Of(kShoulderJoint));
        add("Forearm" + side.name, "UpperArm" + side.name, side.Of(kElbowJoint));
        add("Hand" + side.name, "Forearm" + side.name, side.Of(kWristJoint));
    }
    return model;
}

// `share` must lie in 0..1. A bone left without weight gets index 0.
void Bind(Vertex& vertex, int first, int second, float share) {
    vertex.bones = glm::u8vec4(share < 1 ? first : 0, share > 0 ? second : 0, 0, 0);
    vertex.weights = {1 - share, share, 0, 0};
}

Mesh BoundToSpine(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) {
        // The bands meet without a jump: at y = -3 both neighbours give everything to the chest,
        // and at -1.25 to the neck.
        const float y = vertex.position.y;
        if (y < -3) {
            Bind(vertex, kHips, kChest, SmoothStep(-4.5f, -3, y));
        } else if (y < -1.25f) {
            Bind(vertex, kChest, kNeck, SmoothStep(-1.75f, -1.25f, y));
        } else {
            Bind(vertex, kNeck, kHead, SmoothStep(-1.25f, -0.7f, y));
        }
    }
    return mesh;
}

}  // namespace art::clients
