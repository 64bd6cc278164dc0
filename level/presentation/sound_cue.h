#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Lets animations play any sound of the table by its name.
class SoundCue : public engine::Component {
public:
    static void Describe(engine::Schema<SoundCue>& schema);

private:
    void PlaySound(const std::string& clipName);
};

}  // namespace game
