/*
 * Enters the component types of the interface in the type registry: rectangles and canvases,
 * graphics, controls, and layout.
 */
#include "engine/gui/gui_types.h"

#include "engine/assets/type_registry.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/input_field.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/content_fitter.h"
#include "engine/gui/layout/grid_layout.h"
#include "engine/gui/layout/line_layout.h"
#include "engine/gui/picture.h"
#include "engine/gui/raw_picture.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/sprite_list.h"
#include "engine/gui/toggle.h"

namespace engine {

// Graphic and LayoutGroup are abstract, so the types derived from them are listed instead. A type
// has to be complete here, hence the many headers.
void AddGuiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasGroup, ClipMask>();
    types.Add<Picture, RawPicture, Label, SpriteList>();
    types.Add<Button, Toggle, InputField, ScrollView>();
    types.Add<RowLayout, ColumnLayout, GridLayout, ContentFitter, IgnoreLayout>();
}

}  // namespace engine
