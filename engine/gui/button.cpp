/*
 * Registers the button's one field after those it inherits from Control.
 */
#include "engine/gui/button.h"

#include "engine/assets/describe.h"

namespace engine {

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Control>();
    schema.Field("onClick", &Button::onClick);
}

}  // namespace engine
