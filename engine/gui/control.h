#pragma once

#include "engine/gui/pointer.h"
#include "engine/gui/widget.h"

namespace engine {

/// Something to press. It squashes under the finger and greys out while it is not interactable, on real time and
/// without touching the Transform, which stays free for animations.
class Control : public Widget, public PointerClickListener {
public:
    static void Describe(Schema<Control>& schema);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool interactable) { this->interactable = interactable; }

    void Affect(Inherited& inherited) const override;
    bool CatchesPointer() const override { return true; }
    void OnPointerClick(const PointerEvent&) override;
    void OnPressedChanged(bool isPressed) override { this->isPressed = isPressed; }

protected:
    virtual void Activate() = 0;

private:
    void OnDisabled() override;
    void OnFrame() override;
    float DueGreyness() const { return greysOut && !interactable ? 1 : 0; }

    bool interactable = true;
    bool greysOut = true;
    float pressDepth = 0.08f;  ///< The part of its size that it loses when pressed.

    bool isPressed = false;
    float squash = 0;  ///< 1 when fully pressed; it swings below 0 on release.
    float squashSpeed = 0;
    std::optional<float> greyness;  ///< Unset until its first frame on show, so that it appears as it is.
};

}  // namespace engine
