#pragma once

#include "engine/gui/widget.h"

namespace engine {

/// The root of an interface. It fills the screen, scaled so that the whole of its reference size fits: on a taller
/// screen it has more units from top to bottom. Canvases do not nest.
class Canvas final : public Widget {
public:
    static void Describe(Schema<Canvas>& schema);

    /// A higher one is drawn over a lower one, and is pressed first.
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }

    float PixelsPerUnit() const;
    /// In its own units.
    Vec2 Size() const;

    void FitScreen();

private:
    void OnCreated() override { FitScreen(); }
    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 referenceSize{1080, 1920};
    int sortOrder = 0;
};

}  // namespace engine
