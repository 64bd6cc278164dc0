/*
 * Opens a card from its template, keeps the input reserved for it, and takes it away in two steps.
 * Close starts the closing animation, and Remove, which the schema offers by name, destroys the
 * object afterwards.
 */
#include "sdk/local/card.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/scene/scene.h"

namespace sdk {

void Card::Describe(engine::Schema<Card>& schema) {
    schema.Operation("Close", &Card::Close);
    schema.Operation("Remove", &Card::Remove);
}

engine::Ref<Card> Card::Open(std::string_view name) {
    const engine::Ref<engine::Object> card =
        engine::Instantiate(*engine::resources::LoadTemplate("Sdk/" + std::string(name)));
    engine::KeepAcrossSceneLoads(*card);
    return card->GetComponent<Card>();
}

void Card::Close() {
    // The exchange lets the first call alone start the animation; a second back press would
    // otherwise play it again from a card already closing.
    if (!std::exchange(isClosing, true)) Play("Close");
}

void Card::Play(std::string_view state) const {
    object().GetComponent<engine::Animator>()->Play(state);
}

void Card::OnCreated() {
    engine::Service<engine::InputQueue>().Reserve(*this);
}

void Card::OnFrame() {
    if (engine::Service<engine::InputQueue>().Actual().backWasPressed) Close();
}

void Card::Remove() {
    engine::Destroy(object());
}

}  // namespace sdk
