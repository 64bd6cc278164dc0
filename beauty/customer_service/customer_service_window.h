#pragma once

#include "engine/scene/component.h"

namespace engine {
class Picture;
}

namespace game {

/// Shows who is first in the queue of the loaded level.
class CustomerServiceWindow : public engine::Component {
public:
    static void Describe(engine::Schema<CustomerServiceWindow>& schema);

private:
    void OnEnabled() override;

    engine::Ref<engine::Picture> clientFace;
};

}  // namespace game
