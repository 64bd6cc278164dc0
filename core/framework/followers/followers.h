#pragma once

#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

// Small components that move their own object.
namespace game {

/// Trails one vertex of a mesh.
class ConstrainToVertex : public engine::Component {
public:
    static void Describe(engine::Schema<ConstrainToVertex>& schema);

    engine::Ref<engine::Renderer> mf;
    int vertixId = 0;
    float followRate = 0;  ///< The share of the distance closed per second.

private:
    void OnFrame() override;
};

/// Trails another object, in step with physics.
class FollowObject : public engine::Component {
public:
    static void Describe(engine::Schema<FollowObject>& schema);

    engine::Ref<engine::Object> target;

private:
    void OnPhysicsStep() override;
};

/// Spins its object about its own z axis.
class Rotater : public engine::Component {
public:
    static void Describe(engine::Schema<Rotater>& schema);

    float rotateSpeed = 0;  ///< Degrees per second.

private:
    void OnFrame() override;
};

}  // namespace game
