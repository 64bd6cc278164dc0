/*
 * Eases its object's scale towards heldScale while it has a child; at 70 frames per second each
 * frame covers a tenth of the remaining difference.
 */
#include "level/client/product_holder.h"

#include "engine/assets/describe.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kShrinkRate = 7;  ///< Per second.

}  // namespace

void ProductHolder::Describe(engine::Schema<ProductHolder>& schema) {
    schema.Field("heldScale", &ProductHolder::heldScale);
}

void ProductHolder::OnFrame() {
    // An empty holder keeps its scale.
    if (object().ChildCount() == 0) return;
    const float share = kShrinkRate * engine::time::FrameTime();
    transform().SetLocalScale(engine::Lerp(transform().LocalScale(), engine::Vec3(heldScale), share));
}

}  // namespace game
