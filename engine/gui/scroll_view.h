#pragma once

#include "engine/gui/clip_mask.h"
#include "engine/gui/pointer.h"

namespace engine {

/// A window onto one of its children, which the finger drags and flings, and which springs back from beyond its
/// ends. Runs on real time. Content smaller than the window rests where its pivot says.
class ScrollView final : public ClipMask, public PointerDragListener {
public:
    static void Describe(Schema<ScrollView>& schema);

    Ref<RectTransform> Content() const { return content; }
    bool IsHorizontal() const { return horizontal; }

    /// 0 shows the content's bottom or left end, 1 its top or right end.
    float NormalizedPosition() const;
    /// Lays the content out first, and stops it.
    void SetNormalizedPosition(float position);
    bool IsMoving() const { return isGrabbed || speed != 0 || Overshoot(Offset()) != 0; }

    bool CatchesPointer() const override { return true; }
    void OnGrabbed() override;
    void OnDragged(const PointerEvent& event) override;
    void OnLetGo() override;

private:
    /// The offsets at which the content rests.
    struct Range {
        float low;
        float high;
    };

    void OnDisabled() override;
    void OnLateFrame() override;

    int Axis() const { return horizontal ? 0 : 1; }
    /// The content's place along the axis.
    float Offset() const;
    void SetOffset(float offset);
    Range RestingRange() const;
    float Overshoot(float offset) const;

    Ref<RectTransform> content;
    bool horizontal = false;

    bool isGrabbed = false;
    std::optional<float> grip;  ///< From the finger to the content's offset, once it is dragged.
    float speed = 0;            ///< Units per second.
};

}  // namespace engine
