#pragma once

#include "core/framework/singletons/singleton_component.h"

namespace game {

/// The white glow of things on the table. It needs a mesh renderer on the object itself, and leaves shadows alone.
class CollisionFx : public SingletonCreate<CollisionFx> {
public:
    /// One flash with a vibration, for a finished step, after which the materials are as they were; or with
    /// `useBlink` a pulse that lasts until StopBlink.
    static void AddFlash(engine::Object& go, bool useBlink);
    /// Takes off the last material, if there is more than one.
    static void StopBlink(engine::Object& go);
};

}  // namespace game
