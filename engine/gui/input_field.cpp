/*
 * Edits a line of text at its end and shows it through a label. Focus is held by the Keyboard
 * service, which refers to one field at a time, so activating a field takes focus from another.
 * Each late frame settles focus, applies the keystrokes and then refreshes the label, in that
 * order.
 */
#include "engine/gui/input_field.h"

#include <cmath>

#include "engine/assets/describe.h"
#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/device/keyboard.h"
#include "engine/gui/label.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

// Works on UTF-8, where the bytes after a letter's first have the form 10xxxxxx. For the bytes C3
// A9, the loop drops A9 and the next line C3. Empty text stays empty.
std::string WithoutLastLetter(std::string text) {
    const auto continuesLetter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && continuesLetter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
    schema.Base<Control>();
    schema.Field("text", &InputField::text);
    schema.Field("label", &InputField::label);
    schema.Field("onValueChanged", &InputField::onValueChanged);
}

void InputField::SetText(std::string text) {
    // The new text is in place before the event is raised, so listeners that call Text() see it.
    if (std::exchange(this->text, text) != text) onValueChanged.Raise(text);
}

bool InputField::IsFocused() const {
    return Service<Keyboard>().focus.Get() == this;
}

void InputField::Activate() {
    Service<Keyboard>().focus = this;
}

void InputField::LoseFocus() {
    if (IsFocused()) Service<Keyboard>().focus = nullptr;
}

void InputField::OnLateFrame() {
    const bool isPressedElsewhere =
        input::PointerWentDown() && !rectTransform().ContainsScreenPoint(input::PointerPosition());
    if (isPressedElsewhere || !IsInteractable()) LoseFocus();
    TakeKeys();

    // The caret keeps its room while it is dark, so that the text stands still.
    const bool isCaretLit = std::fmod(time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2;
    // Lit for the first half of each second: at 7.3 s it shows, at 7.6 s it is transparent.
    label->SetText(!IsFocused() ? text : text + (isCaretLit ? "|" : "<color=#00000000>|</color>"));
}

void InputField::TakeKeys() {
    for (const Keyboard::Stroke& stroke : Keyboard::Strokes()) {
        // Tested for each stroke, as Enter may end the focus midway and later strokes must not be
        // typed.
        if (!IsFocused()) return;
        if (!stroke.text.empty()) {
            SetText(text + stroke.text);
        } else if (stroke.key == Key::Backspace) {
            SetText(WithoutLastLetter(text));
        } else if (stroke.key == Key::Enter) {
            LoseFocus();
        }
    }
}

}  // namespace engine
