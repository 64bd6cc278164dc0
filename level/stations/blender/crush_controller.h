#pragma once

#include "engine/scene/component.h"

namespace game {

class Ingredient;

/// Takes an ingredient and does nothing with it, nor ever hands it back. So no level or list has one to be crushed.
class CrushController : public engine::Component {
public:
    void StartCrush(Ingredient&) { isCrushing = true; }

    bool isCrushing = false;
};

}  // namespace game
