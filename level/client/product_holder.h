#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shrinks whatever is put under its object from the size it had on the table to one that suits a client's hand.
class ProductHolder final : public engine::Component {
public:
    static void Describe(engine::Schema<ProductHolder>& schema);

private:
    void OnFrame() override;

    float heldScale = 1;
};

}  // namespace game
