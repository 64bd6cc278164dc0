#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Picture;
}  // namespace engine

namespace game {

/// The ring that fills round the cursor while the player holds, before the brush paints. It is anchored bottom left.
class ApplyMakeUpCircleProgress : public engine::Component {
public:
    static void Describe(engine::Schema<ApplyMakeUpCircleProgress>& schema);

    void SetCircleProgress(float progress);
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    /// No progress, and not to be seen.
    void Empty();

private:
    void OnEnabled() override;
    void OnFrame() override;

    engine::Ref<engine::Canvas> currentCanvas;
    engine::Vec2 offset;  ///< From the cursor, in viewport units.
    engine::Ref<engine::Picture> fill;
    float fadeSpeed = 0;  ///< Alpha per second.

    float alpha = 0;
    std::optional<engine::Vec2> startPos;
};

}  // namespace game
