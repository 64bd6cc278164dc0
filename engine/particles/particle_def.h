#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"

// What a particle system's data says. Lengths are in its object's units, times in seconds, and a Vec2 that is not
// called anything else is a range to draw from.
namespace engine {

class Material;
class Texture;
template <class T>
class Schema;

/// Where particles start, and how.
struct ParticleBirth {
    enum class Shape { Ball, Box, Ring };

    static void Describe(Schema<ParticleBirth>& schema);

    Shape shape = Shape::Ball;
    Vec3 extent;              ///< Half the shape's size. A ring lies in the plane of the two axes that are not 0.
    Vec3 direction{0, 1, 0};  ///< Zero is away from the middle.
    float spread = 0;         ///< Degrees from `direction`, at most.
    Vec2 speed;
    Vec2 lifetime{1};
    Vec2 size{0.2f};
    Vec2 angle;
    Vec2 spin;                  ///< Degrees per second.
    std::vector<Color> colors;  ///< Each particle takes one, times its system's start colour.
};

struct ParticleLook {
    enum class Facing { Camera, Up };

    static void Describe(Schema<ParticleLook>& schema);

    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    Facing facing = Facing::Camera;
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    float stretch = 0;  ///< Lies along its path, longer by what it covers in this many seconds.
    float flutter = 0;  ///< Turns per second about its upright axis, as paper or a coin does.
    int order = 0;      ///< Among a camera's transparent things.
};

}  // namespace engine
