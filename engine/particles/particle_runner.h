#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/particles/particle_system.h"

namespace engine {

class Camera;
class SceneTriangles;

/// The service that advances the enabled particle systems and hands them to cameras.
class ParticleRunner : public Tracked {
public:
    ParticleRunner();

    std::vector<Ref<ParticleSystem>> systems;

private:
    void Advance();
    void Draw(const Camera& camera, SceneTriangles& triangles);
};

}  // namespace engine
