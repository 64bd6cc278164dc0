/*
 * Resets poses, walks child trees and blends one object between two others. GetAllChildren is
 * built on ActionOnChildren, so it lists objects in the same order.
 */
#include "core/framework/utilities/transform_extensions.h"

namespace game::TransformExtensions {

void ResetLocal(engine::Object& t, const engine::Vec3& pos) {
    t.transform().SetLocalPose(pos, {}, engine::Vec3(1));
}

void ResetWorld(engine::Object& t) {
    engine::Transform& pose = t.transform();
    pose.SetPositionAndRotation({}, {});
    pose.SetLocalScale(engine::Vec3(1));
    // With the local scale at 1, Scale() shows what the parents contribute: under a parent of
    // scale 2 the local scale becomes 0.5. Without the line before, the object's own old scale
    // would count too.
    pose.SetLocalScale(1.0f / pose.Scale());
}

void ActionOnChildren(const engine::Object& t, const std::function<void(engine::Object&)>& action, bool recursive) {
    // A copy, so the action may add or move children without upsetting either loop. With A and B
    // below `t`, C below A, E below C and D below B, the order is A, B, C, E, D.
    const std::vector<engine::Ref<engine::Object>> children = t.Children();
    for (const auto& child : children) action(*child);
    if (!recursive) return;
    for (const auto& child : children) ActionOnChildren(*child, action, true);
}

std::vector<engine::Ref<engine::Object>> GetAllChildren(const engine::Object& t, bool recursive) {
    std::vector<engine::Ref<engine::Object>> children;
    const auto collect = [&children](engine::Object& child) { children.emplace_back(child); };
    ActionOnChildren(t, collect, recursive);
    return children;
}

void Lerp(engine::Object& t, const engine::Object& fromTr, const engine::Object& toTr, float time, bool scale) {
    const engine::Transform& from = fromTr.transform();
    const engine::Transform& to = toTr.transform();
    t.transform().SetPositionAndRotation(engine::Lerp(from.Position(), to.Position(), time),
                                         engine::Lerp(from.Rotation(), to.Rotation(), time));
    if (scale) t.transform().SetLocalScale(engine::Lerp(from.LocalScale(), to.LocalScale(), time));
}

}  // namespace game::TransformExtensions
