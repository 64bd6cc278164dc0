#pragma once

#include "core/framework/singletons/singleton_component.h"

namespace game {

/// The home of game-wide pools (see ObjectPoolOf). The game keeps none, so there is never anything to return.
class ObjectPool : public SingletonLoad<ObjectPool> {
public:
    void Init() override {}
    void ForceReturnAllIngameObjects() {}
    void ForceReturnAllObjects() {}
};

}  // namespace game
