#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace game {

/// The surface of what has melted in the spoon, which is its parent.
class SpoonLiquid : public engine::Component {
public:
    static void Describe(engine::Schema<SpoonLiquid>& schema);

    float level = 0;  ///< 1 is a full spoon.

private:
    void OnLateFrame() override { Show(); }
    void OnFieldsChanged() override { Show(); }

    void Show();

    std::shared_ptr<engine::Material> crayonMat;
    bool filled = false;
};

}  // namespace game
