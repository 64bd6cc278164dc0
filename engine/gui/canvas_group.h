#pragma once

#include "engine/gui/widget.h"

namespace engine {

/// Fades its object and all below it as one, or lets the pointer through them.
class CanvasGroup final : public Widget {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    /// What is faded out can still be pressed.
    float Alpha() const { return alpha; }
    void SetAlpha(float alpha) { this->alpha = Clamp01(alpha); }
    void SetCatchesPointer(bool catches) { catchesPointer = catches; }

    void Affect(Inherited& inherited) const override;

private:
    float alpha = 1;
    bool catchesPointer = true;
};

}  // namespace engine
