/*
 * Hands a group's fade and pointer setting down through Inherited.
 */
#include "engine/gui/canvas_group.h"

#include "engine/assets/describe.h"

namespace engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("catchesPointer", &CanvasGroup::catchesPointer);
}

void CanvasGroup::Affect(Inherited& inherited) const {
    // Nested groups multiply: 0.5 within 0.5 gives 0.25. The clamp is for values the schema writes
    // without SetAlpha.
    inherited.alpha *= Clamp01(alpha);
    inherited.catchesPointer &= catchesPointer;
}

}  // namespace engine
