#pragma once

#include "engine/scene/object.h"

namespace game {

class PooledObject : public engine::Component {
public:
    /// When it is handed out.
    virtual void OnInitPoolObj() { object().SetActive(true); }
    virtual void OnReturnedPoolObj() { object().SetActive(false); }
};

}  // namespace game
