/*
 * Lets the player pick a tool and, the first time for each tool, a colour for it. SetBrush takes
 * the tool from the name of the clicked button and opens the palette if that tool has no colour
 * yet; SetBrushColor then stores the clicked swatch and readies the brush. Both go through
 * CurrentChoice, which finds the fields that belong to the current tool.
 */
#include "beauty/brush/screens/apply_makeup_ui.h"

#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/gui/picture.h"
#include "engine/gui/pointer.h"

namespace game {
namespace {

// Relies on something clickable being under the pointer, so it belongs in click handlers only.
engine::Object& ClickedObject() {
    return *engine::ClickTargetAt(engine::input::PointerPosition());
}

}  // namespace

void PaletteColor::Describe(engine::Schema<PaletteColor>& schema) {
    schema.Field("glitter", &PaletteColor::glitter);
}

// The swatch offers the colour it is drawn in, so recolouring the picture is enough to change the
// product.
void PaletteColor::OnStart() {
    color = object().GetComponent<engine::Picture>()->GetColor();
}

void ApplyMakeupUI::Describe(engine::Schema<ApplyMakeupUI>& schema) {
    schema.Field("makeupClient", &ApplyMakeupUI::makeupClient);
    schema.Field("colorPalette", &ApplyMakeupUI::colorPalette);
    schema.Operation("SetBrush", &ApplyMakeupUI::SetBrush);
    schema.Operation("SetBrushColor", &ApplyMakeupUI::SetBrushColor);
}

void ApplyMakeupUI::OnStart() {
    brush = makeupClient->GetComponentInChildren<ApplyMakeup>();
}

// A Choice holds references, so writing through it changes this object's own fields. The strings
// must match both the buttons' names and the type names that the brush accepts.
std::optional<ApplyMakeupUI::Choice> ApplyMakeupUI::CurrentChoice() {
    if (currentTool == "lipStick") return {{hasChoosenLipstickColor, lipstickColor, lipstickGlitter}};
    if (currentTool == "faceMask") return {{hasChoosenFaceMaskColor, facemaskColor, facemaskGlitter}};
    if (currentTool == "blush") return {{hasChoosenBlushColor, blushColor, blushGlitter}};
    if (currentTool == "eyeShadow") return {{hasChoosenEyeColor, eyeColor, eyeGlitter}};
    return std::nullopt;
}

void ApplyMakeupUI::SetBrush() {
    currentTool = ClickedObject().Name();
    const std::optional<Choice> choice = CurrentChoice();
    if (!choice) return;

    // Until a colour is picked the brush must not paint, for the call below still hands it the
    // default colour.
    if (!choice->hasChoosen) {
        OpenPalette();
        brush->SetDrawReady(false);
    }
    brush->SetBrushType(currentTool, choice->color, choice->glitter);
}

void ApplyMakeupUI::OpenPalette() const {
    colorPalette->SetActive(true);
    for (const engine::Ref<engine::Object>& swatch : colorPalette->Children()) {
        // Only the face mask loses its glittering swatches; any other tool gets all of them back,
        // even after a mask had hidden them.
        swatch->SetActive(currentTool != "faceMask" || !swatch->GetComponent<PaletteColor>()->glitter);
    }
}

void ApplyMakeupUI::SetBrushColor() {
    if (const std::optional<Choice> choice = CurrentChoice()) {
        // The exchange marks the tool as chosen and tells whether it was so before. Only the first
        // pick reads the swatch; later calls send the stored colour again.
        if (!std::exchange(choice->hasChoosen, true)) {
            const PaletteColor& swatch = *ClickedObject().GetComponent<PaletteColor>();
            choice->color = swatch.color;
            choice->glitter = swatch.glitter;
        }
        brush->SetBrushColor(choice->color, choice->glitter);
    }
    // Runs even when the current tool has no choice, so the palette cannot stay open.
    colorPalette->SetActive(false);
    brush->SetDrawReady(true);
}

}  // namespace game
