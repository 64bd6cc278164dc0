#pragma once

#include "core/framework/splat/splat_mapper.h"
#include "engine/scene/component.h"

namespace game {

/// A probe for the lip mask: a press that hits it is logged and stamped, and every press starts a blank map.
class test : public engine::Component {
private:
    void OnStart() override;
    void OnFrame() override;

    const std::shared_ptr<engine::Material>& OwnMaterial() const;

    SplatMapper splatMapper;
};

}  // namespace game
