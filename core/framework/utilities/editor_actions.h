#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"

/// Steps that an authoring tool would have to time differently. In play, objects go at the end of the frame.
namespace game::EditorActions {

inline void DestroyImmidiate(engine::Ref<engine::Object> go) {
    engine::Destroy(go);
}

inline void DestroyImmidiate(engine::Ref<engine::Component> component) {
    engine::DestroyComponent(component);
}

inline void DelayedEditorDestroy(engine::Ref<engine::Object> go) {
    engine::Destroy(go);
}

inline void DelayedEditorDestroy(engine::Ref<engine::Component> component) {
    engine::DestroyComponent(component);
}

inline void DelayedEditorAction(const engine::Action& onDelayed) {
    if (onDelayed) onDelayed();
}

}  // namespace game::EditorActions
