#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears: the one enabled last hears. Without one, sources play on unheard.
class AudioListener : public Component {
private:
    void OnEnabled() override;
};

}  // namespace engine
