#pragma once

#include "engine/base/event.h"

namespace engine {

/// The moments of a frame at which the engine's own systems work, in order. See World::Step.
enum class Phase {
    Interface,  ///< The pointer has been read: hand it to buttons and scroll views.
    Physics,    ///< Once for each physics step: simulate and report contacts.
    Interpolation,
    Animation,
    LateAnimation,  ///< After OnLateFrame: pose what has been started since.
    Particles,
    Layout,
    Draw,  ///< Only in frames that are drawn; nothing here may change the game.
    Audio,
    Save,
};

/// A system subscribes when it is first needed, so a world pays only for what it uses.
Event<>& OnPhase(Phase phase);

}  // namespace engine
