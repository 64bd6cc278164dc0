#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ComputeShader;
class Texture;
}  // namespace engine

namespace game {

/// A prototype: reads a picture's red through a compute kernel, and logs the share of it that has any.
class DownSample : public engine::Component {
public:
    static void Describe(engine::Schema<DownSample>& schema);

    std::vector<float> data;

private:
    void OnCreated() override;

    std::shared_ptr<engine::ComputeShader> cs;
    std::shared_ptr<engine::Texture> source;
};

}  // namespace game
