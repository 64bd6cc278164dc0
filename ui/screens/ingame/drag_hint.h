#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace game {

class Ingredient;

/// Lays the dragging hand's route over the table: from the ingredient that is due to the bowl or to the blender's jar,
/// or from the bowl to where it pours. When the level wants none of these, the route is the authored one.
class DragHint : public engine::Component {
public:
    static void Describe(engine::Schema<DragHint>& schema);

    struct Route {
        engine::Vec3 from;
        engine::Vec3 to;
    };

private:
    void OnLateFrame() override;

    static std::optional<Route> RouteOnTable();
    static Route RouteOfStep(const Ingredient& ingredient);
    Route RouteOnScreen() const;

    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Object> arrow;  ///< Points along its x axis.
    engine::Ref<engine::Object> from;
    engine::Ref<engine::Object> to;
    float travel = 0;  ///< How far along the hand is, 0..1. For its animation.
};

}  // namespace game
