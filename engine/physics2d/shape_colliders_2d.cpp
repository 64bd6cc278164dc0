/*
 * Lists the fields of the 2D shapes on top of those of Collider2D, and works out the box's outline
 * from its size.
 */
#include "engine/physics2d/shape_colliders_2d.h"

#include "engine/assets/describe.h"

namespace engine {

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("size", &BoxCollider2D::size);
}

Outline2D BoxCollider2D::LocalOutline() const {
    const Vec2 half = size * 0.5f;
    // Counter-clockwise from the lower left: a size of (2, 1) gives (-1, -0.5), (1, -0.5), (1,
    // 0.5), (-1, 0.5).
    return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

void CircleCollider2D::Describe(Schema<CircleCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("radius", &CircleCollider2D::radius);
}

void PolygonCollider2D::Describe(Schema<PolygonCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("path", &PolygonCollider2D::path);
}

}  // namespace engine
