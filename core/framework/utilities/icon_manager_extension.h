#pragma once

#include "engine/assets/describe.h"

namespace engine {
class Texture;
}

/// The mark by which an authoring tool shows an object that draws nothing.
namespace game::IconManagerExtension {

enum class LabelIcon { None = -1, Gray, Blue, Green, Yellow, Orange, Red, Purple };

struct ObjectIcon : engine::Component {
    int index = 0;
    bool isLabel = false;  ///< Shown with the object's name.
};

/// An index of -1 changes nothing.
inline void SetIcon(engine::Object& go, int iconIndex, bool isLabel = false) {
    if (iconIndex == -1) return;
    ObjectIcon& icon = *go.GetOrAddComponent<ObjectIcon>();
    icon.index = iconIndex;
    icon.isLabel = isLabel;
}

inline void SetIcon(engine::Object& go, LabelIcon labelIcon) {
    SetIcon(go, static_cast<int>(labelIcon), true);
}

// These two have no effect outside the tool.
inline void SetIcon(engine::Object&, const engine::Texture&) {}
inline void RemoveIcon(engine::Object&) {}

}  // namespace game::IconManagerExtension
