#pragma once

#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

namespace game {

/// Dips the tool below its object in the product: the tool's "Tip" takes the colour that is going onto the face.
class ToolTint final : public engine::Component {
public:
    static void Describe(engine::Schema<ToolTint>& schema);

private:
    void OnLateFrame() override;

    engine::Ref<engine::Renderer> face;
};

}  // namespace game
