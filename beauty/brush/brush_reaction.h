#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class ApplyMakeup;

/// How a client sits for the player's brush: she shuts her eyes for what goes on or round them, and otherwise watches
/// the tool.
class BrushReaction final : public engine::Component {
public:
    static void Describe(engine::Schema<BrushReaction>& schema);

private:
    void OnFrame() override;

    engine::Ref<ApplyMakeup> brush;
    engine::Ref<engine::Animator> animator;
    engine::Vec2 gaze;
};

}  // namespace game
