#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace game::TransformExtensions {

void ResetLocal(engine::Object& t, const engine::Vec3& pos = {});
/// At the world's origin, unturned, and of world scale 1 whatever its parent's.
void ResetWorld(engine::Object& t);

/// The direct children first; then, if `recursive`, the same below each of them in turn.
void ActionOnChildren(const engine::Object& t, const std::function<void(engine::Object&)>& action, bool recursive);
std::vector<engine::Ref<engine::Object>> GetAllChildren(const engine::Object& t, bool recursive);

/// Puts `t` between the world poses of two objects and, with `scale`, between their local scales.
void Lerp(engine::Object& t, const engine::Object& fromTr, const engine::Object& toTr, float time, bool scale = false);

}  // namespace game::TransformExtensions
